#pragma once
// The players' avatar pictures of the memory suite, in one place for every memory screen: the
// set-up screen stores a player's choice as an index into this list (Settings::SetTextureId), and
// the board shows the picture stored for each player's name.

#include <array>
#include <string>
#include <string_view>

namespace meadow {

// Friendly animals from the picture set, by avatar index 0 to 3.
inline constexpr std::array<std::string_view, 4> kAvatarPictures = {"fox", "panda", "rabbit", "frog"};
// The computer player's picture.
inline constexpr std::string_view kComputerPicture = "robot";

// The picture of an avatar index; an index outside the list gives the first picture.
std::string AvatarPicture(int index);

// The avatar index of a stored player: the one chosen for `name` (Settings::GetTextureId), else
// the index of the first of "PLAYER1" to "PLAYER4" that holds the name, else 0.
int StoredAvatarIndex(std::string_view name);

}  // namespace meadow
