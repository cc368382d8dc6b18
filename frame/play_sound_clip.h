#pragma once
// The alphabet suite's clips: played once at the world origin, on a channel of their own that
// nothing waits for, whatever the stored sound preferences say. A path that holds no clip plays
// nothing.
//
//   PlaySoundClipFromResource("Sounds/onec/ButtonTap");

#include <string_view>

namespace meadow {

void PlaySoundClipFromResource(std::string_view pathWithName);

}  // namespace meadow
