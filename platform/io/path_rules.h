#pragma once
// Checks for names that come from outside (resource paths, file names) before they touch the file system.

#include <string_view>

namespace meadow {

// A relative path of plain components ("Sounds/onec/ButtonTap"): not absolute, no "." or ".." component,
// no empty component, no backslash or NUL, so it cannot point outside the folder it is joined to.
bool IsContainedRelativePath(std::string_view path);

// A single file name ("ReadAlphabets.json"): one component of a contained relative path.
bool IsPlainFileName(std::string_view name);

}  // namespace meadow
