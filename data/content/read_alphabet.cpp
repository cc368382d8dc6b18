/*
 * Reads a letter and its words from JSON on demand, while visibility is kept apart from the
 * content in flags found by id. The word list is built on first use, so later calls share the same
 * Word objects, but the flags are looked up afresh each time. CheckContent makes the reads that
 * can throw without touching the kept list.
 */
#include "data/content/read_alphabet.h"

#include "data/content/cached_model_list.h"
#include "data/content/schema.h"
#include "data/content/visibility_flag.h"
#include "data/util/util.h"

namespace meadow {

using ReadAlphabetKeys = Schema::ReadAlphabets;
using WordKeys = Schema::ReadAlphabets::Word;

std::optional<std::string> ReadAlphabet::Word::Id() const { return GetString(WordKeys::Id); }
std::optional<std::string> ReadAlphabet::Word::WordName() const { return GetString(WordKeys::Name); }
std::optional<std::string> ReadAlphabet::Word::WordClipName() const { return GetString(WordKeys::ClipName); }
std::optional<std::string> ReadAlphabet::Word::ImageUrl() const { return GetString(WordKeys::ImageUrl); }
std::optional<std::string> ReadAlphabet::Word::ClipUrl() const { return GetString(WordKeys::ClipUrl); }
// The id is all that is passed, so a word and a letter with equal ids share one flag.
bool ReadAlphabet::Word::IsCanShow() const { return ReadVisibilityFlag(Id()); }
void ReadAlphabet::Word::IsCanShow(bool value) { WriteVisibilityFlag(Id(), value); }
void ReadAlphabet::Word::CheckContent() const { RequireFlagId(Id()); }

std::optional<std::string> ReadAlphabet::Id() const { return GetString(ReadAlphabetKeys::Id); }
std::int32_t ReadAlphabet::Sequence() const { return GetInt(ReadAlphabetKeys::Sequence); }
std::optional<std::string> ReadAlphabet::Name() const { return GetString(ReadAlphabetKeys::Name); }
std::optional<std::string> ReadAlphabet::Description() const { return GetString(ReadAlphabetKeys::Description); }
std::optional<std::string> ReadAlphabet::ClipName() const { return GetString(ReadAlphabetKeys::ClipName); }
bool ReadAlphabet::IsCanShow() const { return ReadVisibilityFlag(Id()); }
void ReadAlphabet::IsCanShow(bool value) { WriteVisibilityFlag(Id(), value); }

const ReadAlphabet::WordList& ReadAlphabet::Items() { return CachedModelList(_Items, *this, ReadAlphabetKeys::ArrayWord); }

void ReadAlphabet::CheckContent() const {
    RequireFlagId(Id());
    // The value is dropped; the read is made for the error it raises on a sequence that is no
    // whole number.
    Sequence();
    // These words are temporary, since a const method cannot fill _Items.
    const auto words = GetModelListFromArray<std::shared_ptr<Word>, JsonObjectRef>(ReadAlphabetKeys::ArrayWord, &MakeRecord<Word>);
    for (const auto& word : words.value_or(WordList{})) word->CheckContent();
}

// Not const, because Items() may have to build the list; the result shares its Word objects with
// the record.
ReadAlphabet::WordList ReadAlphabet::GetListWordsCanShow() {
    return Util::FilterList(Items(), [](const std::shared_ptr<Word>& word) { return word->IsCanShow(); });
}

}  // namespace meadow
