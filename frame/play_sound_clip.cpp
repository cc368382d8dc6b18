/*
 * Hands a clip path to the platform audio with a zero position.
 */
#include "frame/play_sound_clip.h"

#include "platform/audio/audio.h"

namespace meadow {

void PlaySoundClipFromResource(std::string_view pathWithName) { Audio::PlayClipAtPoint(pathWithName, Vec3{}); }

}  // namespace meadow
