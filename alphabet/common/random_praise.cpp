/*
 * Maps a random draw to a praise clip and plays it.
 */
#include "alphabet/common/random_praise.h"

#include "frame/play_sound_clip.h"
#include "platform/core/random.h"

namespace meadow {

namespace {
constexpr int kDrawsTo = 101;
}  // namespace

std::string PraiseClipFor(int r) {
    // Tested first, so draws divisible by both, such as 0 and 15, give this clip.
    if (r % 3 == 0) return "Sounds/onec/CheerUp";
    if (r % 5 == 0) return "Sounds/onec/Great";
    return "Sounds/onec/well_done";
}

// The + 1 makes 101 itself a possible draw.
void PlayRandomPraise() { PlaySoundClipFromResource(PraiseClipFor(Random::Shared().Range(0, kDrawsTo + 1))); }

}  // namespace meadow
