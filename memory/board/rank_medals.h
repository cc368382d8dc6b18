#pragma once
// The medal of each finishing place on the board, first place first: on the players' panels at
// the end and on the podium's rows.

#include <array>

namespace meadow {

inline constexpr std::array<const char*, 4> kRankMedals = {"Frist_1", "Frist_2", "Frist_3", "Frist_4"};

}  // namespace meadow
