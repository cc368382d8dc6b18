#include "data/content/spell_alphabet.h"

#include "data/content/schema.h"
#include "data/content/visibility_flag.h"

namespace meadow {

using Keys = Schema::SpellAlphabets;

std::optional<std::string> SpellAlphabet::Id() const { return GetString(Keys::Id); }
std::optional<std::string> SpellAlphabet::CharClipName() const { return GetString(Keys::CharClipName); }
std::optional<std::string> SpellAlphabet::WordName() const { return GetString(Keys::WordName); }
std::optional<std::string> SpellAlphabet::WordClipName() const { return GetString(Keys::WordClipName); }
std::optional<std::string> SpellAlphabet::WordImageUrl() const { return GetString(Keys::WordImageUrl); }
std::optional<std::string> SpellAlphabet::WordClipUrl() const { return GetString(Keys::WordClipUrl); }
bool SpellAlphabet::IsLoadByUrl() const { return GetBool(Keys::IsLoadByUrl); }
bool SpellAlphabet::IsCanShow() const { return ReadVisibilityFlag(Id()); }
void SpellAlphabet::IsCanShow(bool value) { WriteVisibilityFlag(Id(), value); }

void SpellAlphabet::CheckContent() const {
    RequireFlagId(Id());
    IsLoadByUrl();
}

}  // namespace meadow
