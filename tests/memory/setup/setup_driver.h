#pragma once
// Playing the match set-up in tests: its rows as a child sees them, typing a name, and the screen's
// controller for what the rows do not show (the shuffled order).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory/setup/game_mode_screen.h"
#include "memory/setup/user_select.h"
#include "tests/memory/memory_screens.h"

namespace meadow::testing {

// "PLAYER1" to "PLAYER4".
inline std::string RowPath(int row) { return "PLAYER" + std::to_string(row); }

inline bool Ticked(Driver& d, int row) {
    return d.SpriteName(RowPath(row) + "/CheckBox").value_or("") == "checked_checkbox";
}

inline int TickedCount(Driver& d) {
    int count = 0;
    for (int row = 1; row <= 4; ++row) count += Ticked(d, row) ? 1 : 0;
    return count;
}

inline std::string RowName(Driver& d, int row) { return d.Text(RowPath(row) + "/EditNameInput/lbl_Name").value_or("?"); }

inline GameModeScript& SetUpScreen(Driver& d) { return ControllerAt<GameModeScript>(d, "GameModeScreen"); }

// The names of the ticked rows, in the screen's shuffled order (the order of the match's players).
inline std::vector<std::string> TickedInPlayOrder(Driver& d) {
    std::vector<std::string> names;
    for (const UserSelectScript* row : SetUpScreen(d).arrUserSelect)
        if (row->bStats) names.push_back(row->Name());
    return names;
}

// Taps the row's name, types `text` as a keyboard does and taps the on-screen done key.
inline void TypeRowName(Driver& d, int row, const std::string& text) {
    ASSERT_TRUE(d.Tap(RowPath(row) + "/EditNameInput")) << d.lastError();
    ASSERT_TRUE(d.IsActive("NamePanel"));
    if (!text.empty()) {
        ASSERT_TRUE(d.Type(text)) << d.lastError();
    }
    ASSERT_TRUE(d.Tap("Key_Done")) << d.lastError();
}

}  // namespace meadow::testing
