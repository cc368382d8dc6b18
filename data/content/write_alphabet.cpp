/*
 * Gives typed access to one letter's JSON fields through the base getters, while visibility goes
 * to the flag store under the letter's id.
 */
#include "data/content/write_alphabet.h"

#include "data/content/schema.h"
#include "data/content/visibility_flag.h"

namespace meadow {

using Keys = Schema::WriteAlphabets;

std::optional<std::string> WriteAlphabet::Id() const { return GetString(Keys::Id); }
std::int32_t WriteAlphabet::Sequence() const { return GetInt(Keys::Sequence); }
std::optional<std::string> WriteAlphabet::Name() const { return GetString(Keys::Name); }
std::optional<std::string> WriteAlphabet::Description() const { return GetString(Keys::Description); }
std::optional<std::string> WriteAlphabet::ClipName() const { return GetString(Keys::ClipName); }
bool WriteAlphabet::IsCanShow() const { return ReadVisibilityFlag(Id()); }
void WriteAlphabet::IsCanShow(bool value) { WriteVisibilityFlag(Id(), value); }

void WriteAlphabet::CheckContent() const {
    RequireFlagId(Id());
    // The value is dropped; reading it makes a bad sequence fail during the check instead of at a
    // later use.
    Sequence();
}

}  // namespace meadow
