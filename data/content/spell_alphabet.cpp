/*
 * Reads one spell word from JSON on each call and keeps its visibility outside the JSON, in a flag
 * found by id.
 */
#include "data/content/spell_alphabet.h"

#include "data/content/schema.h"
#include "data/content/visibility_flag.h"

namespace meadow {

using SpellAlphabetKeys = Schema::SpellAlphabets;

std::optional<std::string> SpellAlphabet::Id() const { return GetString(SpellAlphabetKeys::Id); }
std::optional<std::string> SpellAlphabet::CharClipName() const { return GetString(SpellAlphabetKeys::CharClipName); }
std::optional<std::string> SpellAlphabet::WordName() const { return GetString(SpellAlphabetKeys::WordName); }
std::optional<std::string> SpellAlphabet::WordClipName() const { return GetString(SpellAlphabetKeys::WordClipName); }
std::optional<std::string> SpellAlphabet::WordImageUrl() const { return GetString(SpellAlphabetKeys::WordImageUrl); }
std::optional<std::string> SpellAlphabet::WordClipUrl() const { return GetString(SpellAlphabetKeys::WordClipUrl); }
bool SpellAlphabet::IsLoadByUrl() const { return GetBool(SpellAlphabetKeys::IsLoadByUrl); }
// Only the id is passed, so a letter or picture word with an equal id shares this flag.
bool SpellAlphabet::IsCanShow() const { return ReadVisibilityFlag(Id()); }
void SpellAlphabet::IsCanShow(bool value) { WriteVisibilityFlag(Id(), value); }

void SpellAlphabet::CheckContent() const {
    RequireFlagId(Id());
    // Called for its error alone, raised for a value that is not a boolean; an absent key passes.
    IsLoadByUrl();
}

}  // namespace meadow
