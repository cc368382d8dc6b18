/*
 * Checks the stored avatar index against the picture list and otherwise wraps the seat into range,
 * even a negative one.
 */
#include "memory/match/player_avatar.h"

#include "frame/settings.h"
#include "memory/common/avatars.h"

namespace meadow {

std::string PlayerAvatarPicture(const std::string& name, int seat) {
    const int count = static_cast<int>(kAvatarPictures.size());
    const int chosen = Settings::get().GetTextureId(name);
    return AvatarPicture(chosen >= 0 && chosen < count ? chosen : ((seat % count) + count) % count);
}

}  // namespace meadow
