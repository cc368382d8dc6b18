#pragma once
// The avatar a match shows for a player: the one chosen for their name at the set-up, else their
// seat's, so players who never chose one still look different.

#include <string>

namespace meadow {

std::string PlayerAvatarPicture(const std::string& name, int seat);

}  // namespace meadow
