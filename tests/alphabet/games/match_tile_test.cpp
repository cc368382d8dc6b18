// A tile's letter and the nudge of a lower-case letter towards the middle of the tile, as the
// matching game lays its tiles out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alphabet/games/match_object_item_script.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "tests/alphabet/games/match_game.h"

namespace meadow::testing {
namespace {

// One tile of a running game is given each letter in turn, so the offsets are checked on a real
// label without waiting for a deal that holds the letter.
TEST(MatchTile, LowerCaseLettersAreNudgedByHowTheyReachUpOrDown) {
    struct Case {
        std::string letter;
        // Expected anchor offsets, counted from 0: "g" ends at 28 and 4, while "t" and the
        // capitals stay at 0.
        float bottom, top;
    };
    const std::vector<Case> cases = {
        {"b", -2, -12}, {"d", -2, -12}, {"f", -2, -12}, {"h", -2, -12}, {"i", -2, -12}, {"k", -2, -12},
        {"l", -2, -12}, {"g", 28, 4},   {"p", 28, 4},   {"q", 28, 4},   {"y", 28, 4},   {"j", 20, -10},
        {"t", 0, 0},    {"a", 8, 4},    {"m", 8, 4},    {"z", 8, 4},    {"B", 0, 0},    {"G", 0, 0},
    };
    MatchGame game;
    game.AdvanceTo(kFirstLayout + kMatchSlack);
    GameObject* tile = game.d.Find(MatchGame::Tile(0));
    ASSERT_NE(tile, nullptr);
    auto* item = tile->GetComponent<MatchObjectItemScript>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        // Both anchors are reset so that nothing carries over: "t" expects 0 and 0 right after "j"
        // has left 20 and -10.
        item->lbl_Letter->bottomAnchor.absolute = 0;
        item->lbl_Letter->topAnchor.absolute = 0;
        item->SetValues(c.letter);
        EXPECT_EQ(item->lbl_Letter->text(), c.letter);
        EXPECT_FLOAT_EQ(item->lbl_Letter->bottomAnchor.absolute, c.bottom);
        EXPECT_FLOAT_EQ(item->lbl_Letter->topAnchor.absolute, c.top);
        // Searching at position 0 alone makes this a test of the prefix; the rest of the name is
        // free.
        EXPECT_EQ(item->spr_Sprite->spriteName().rfind("Letter_Button_Bg_", 0), 0u) << item->spr_Sprite->spriteName();
    }
}

}  // namespace
}  // namespace meadow::testing
