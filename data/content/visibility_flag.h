#pragma once
// The visibility flag of a letter or word record: kept in the shared store under the record's bare
// id, so records of different catalogues with equal ids share one flag. A record is visible until
// its flag is written false; reading a flag that is not there yet stores it as true first.

#include <optional>
#include <string>

namespace meadow {

// A record without an id has no flag: ContentError.
void RequireFlagId(const std::optional<std::string>& id);
bool ReadVisibilityFlag(const std::optional<std::string>& id);
void WriteVisibilityFlag(const std::optional<std::string>& id, bool value);

}  // namespace meadow
