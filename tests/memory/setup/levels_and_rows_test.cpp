/*
 * Plays the match set-up screen through its rows and level buttons: which bounds each level puts
 * on the number of ticked players, and what the tournament box shows. A tap on a level button goes
 * through the driver, and its effect is read back from the widgets, from the screen's controller
 * and from the local store. The clock is fixed before each tap on a row, so the random draws come
 * out the same on every run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "data/storage/local_storage.h"
#include "platform/core/clock.h"
#include "tests/memory/setup/setup_driver.h"

namespace meadow::testing {
namespace {

// What the screen must show after a tap on `button`. The marker has `anchor` as both its left and
// right anchor, and `stored` is the number kept under DIFFICULTY_LEVEL.
struct LevelCase {
    const char* button;
    float anchor;
    const char* selectPlayer;
    int iMin, iMax;
    int stored;
};

// The screen opens on medium, so in this order each tap changes the level, the first one included.
constexpr LevelCase kLevels[] = {
    {"EasyButton", 0.17f, "Select 2 player from list", 2, 2, 1},
    {"HardButton", 0.83f, "Select 2 or 3 or 4 player from list", 2, 4, 3},
    {"MediumButton", 0.5f, "Select 2 or 3 player from list", 2, 3, 2},
};

// The shuffles of the screen are seeded by the clock's millisecond.
void SetMillisecond(int millisecond) {
    // Only the millisecond differs from the driver's usual time, so the date and the hour stay as
    // they are.
    LocalDateTime when = kDriverNow;
    when.millisecond = millisecond;
    WallClock::SetFixed(when);
}

TEST(MatchSetUp, StartsAtMediumWithoutASoundAndEachLevelMovesTheMarkerAndTicksItsRows) {
    Driver d(MemoryScreenAt("GameModeScreen"));
    d.Frames(2);
    EXPECT_EQ(d.Text("SelectPlayer"), "Select 2 or 3 player from list");
    EXPECT_EQ(TickedCount(d), 3);
    EXPECT_EQ(LocalStorage::Instance().GetInt("DIFFICULTY_LEVEL"), 2);
    EXPECT_TRUE(d.HeardSince(0).empty());

    for (const LevelCase& level : kLevels) {
        // Taken before the tap, so that the count of sounds below covers this tap alone.
        const double before = d.Now();
        ASSERT_TRUE(d.Tap(level.button));
        d.Frames(1);
        const Widget& marker = *SetUpScreen(d).ArrowWidget;
        EXPECT_FLOAT_EQ(marker.leftAnchor.relative, level.anchor) << level.button;
        EXPECT_FLOAT_EQ(marker.rightAnchor.relative, level.anchor) << level.button;
        // Laid out, the marker is under its button.
        EXPECT_NEAR(d.UiPointOf("ArrowWidget")->x, d.UiPointOf(level.button)->x, 4) << level.button;
        EXPECT_EQ(d.Text("SelectPlayer"), level.selectPlayer);
        EXPECT_EQ(SetUpScreen(d).iMin, level.iMin);
        EXPECT_EQ(SetUpScreen(d).iMax, level.iMax);
        EXPECT_EQ(TickedCount(d), level.iMax) << level.button;
        EXPECT_EQ(LocalStorage::Instance().GetInt("DIFFICULTY_LEVEL"), level.stored);
        EXPECT_EQ(TimesHeard(d, kEffectTap, before), 1) << level.button;
    }
}

TEST(MatchSetUp, TickingKeepsThePlayersBetweenTheLevelsBoundsAndARandomRowMakesWay) {
    for (const LevelCase& level : kLevels) {
        Driver d(MemoryScreenAt("GameModeScreen"));
        d.Frames(2);
        ASSERT_TRUE(d.Tap(level.button));
        std::set<int> tookThePlace, gaveUpThePlace;
        for (int tap = 0; tap < 40; ++tap) {
            // The steps of 97 wrap at 1000 (tap 10 gives 970, tap 11 gives 67), and the forty taps
            // have forty different seeds.
            SetMillisecond((tap * 97) % 1000);
            const int row = tap % 4 + 1;
            std::vector<bool> before;
            for (int r = 1; r <= 4; ++r) before.push_back(Ticked(d, r));
            const int count = TickedCount(d);
            ASSERT_TRUE(d.Tap(RowPath(row) + "/CheckBox"));
            EXPECT_NE(Ticked(d, row), before[static_cast<std::size_t>(row - 1)]) << level.button << " tap " << tap;
            EXPECT_GE(TickedCount(d), level.iMin) << level.button << " tap " << tap;
            EXPECT_LE(TickedCount(d), level.iMax) << level.button << " tap " << tap;
            std::vector<int> others;
            for (int r = 1; r <= 4; ++r)
                if (r != row && Ticked(d, r) != before[static_cast<std::size_t>(r - 1)]) others.push_back(r);
            const bool unticking = before[static_cast<std::size_t>(row - 1)];
            // At the lower bound an unticked row needs another ticked for it, and at the upper
            // bound a newly ticked row needs another to go. On medium (2 to 3), ticking with three
            // on takes one of the others off.
            const bool makesWay = unticking ? count <= level.iMin : count >= level.iMax;
            // An assert and not an expect, because the next line reads the first element of
            // `others`.
            ASSERT_EQ(others.size(), makesWay ? 1u : 0u) << level.button << " tap " << tap;
            if (makesWay) (unticking ? tookThePlace : gaveUpThePlace).insert(others.front());
        }
        // The row that makes way is drawn at random, not always the same one.
        if (level.iMin == level.iMax) {
            // With bounds of 2 and 2 each of the forty taps moves a second row, which gives the
            // draw room to vary. On hard a row can't give up its place at all: the tapped row is
            // still unticked, so at most three are on.
            EXPECT_GE(tookThePlace.size(), 2u) << level.button;
            EXPECT_GE(gaveUpThePlace.size(), 2u) << level.button;
        }
    }
}

TEST(MatchSetUp, TheTournamentBoxShowsWhetherATournamentIsOn) {
    Driver d(MemoryScreenAt("GameModeScreen"));
    d.Frames(2);
    EXPECT_EQ(d.SpriteName("TrnCheckBox"), "unchecked_checkbox");
    EXPECT_EQ(*d.Colour("TrnCheckBox"), (Color{0, 0, 0, 1}));
    // The stored switch is changed behind the screen, so the scene is loaded again before the box
    // is read.
    LocalStorage::Instance().SetInt("IsTournamentModeOn", 1);
    d.world().LoadScene("GameModeScreen");
    d.Frames(2);
    EXPECT_EQ(d.SpriteName("TrnCheckBox"), "checked_checkbox");
    EXPECT_EQ(*d.Colour("TrnCheckBox"), (Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace meadow::testing
