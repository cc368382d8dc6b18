#pragma once
// The game's version, as the build names it (the project version in CMakeLists.txt).

namespace meadow {

const char* AppVersionNumber();

}  // namespace meadow
