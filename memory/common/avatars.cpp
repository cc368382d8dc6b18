/*
 * Keeps avatar lookups inside the picture list, whatever index was stored.
 */
#include "memory/common/avatars.h"

#include "frame/settings.h"

namespace meadow {

std::string AvatarPicture(int index) {
    const bool known = index >= 0 && index < static_cast<int>(kAvatarPictures.size());
    return std::string(kAvatarPictures[known ? static_cast<std::size_t>(index) : 0]);
}

// The result is within 0 to 3. A name held only by the third player and with no valid choice gives
// 2, the rabbit; if two rows share a name, the lower one wins.
int StoredAvatarIndex(std::string_view name) {
    Settings& settings = Settings::get();
    const int chosen = settings.GetTextureId(name);
    if (chosen >= 0 && chosen < static_cast<int>(kAvatarPictures.size())) return chosen;
    const std::string rows[] = {settings.Player1(), settings.Player2(), settings.Player3(), settings.Player4()};
    for (int row = 0; row < 4; ++row)
        if (rows[row] == name) return row;
    return 0;
}

}  // namespace meadow
