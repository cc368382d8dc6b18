/*
 * Opens the cards-per-player panel from the set-up screen and compares the number it shows with
 * the number it stores. Each test starts a driver at the set-up scene, taps Go, and then works the
 * slider or the panel's buttons. The upper limit depends on deck size and ticked players: (deck -
 * 1) / players, rounded down. A replacement deck is therefore written before the first frames run
 * and before the panel opens.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/storage/local_storage.h"
#include "memory/setup/card_per_player_panel.h"
#include "tests/memory/setup/setup_driver.h"

namespace meadow::testing {
namespace {

CradForPerPlayerScript& CardsPanel(Driver& d) {
    return ControllerAt<CradForPerPlayerScript>(d, "CardPerPlayerContainer");
}

// "A", "A and B", "A, B and C", as the panel says who plays.
std::string SaidTogether(const std::vector<std::string>& names) {
    std::string said;
    // The first-name test comes before the last-name test, so a single name gets no "and"; two
    // names give "A and B" without a comma.
    for (std::size_t i = 0; i < names.size(); ++i) said += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return said;
}

// A card catalogue in the data folder ("Cards", as the resource is named), read instead of the
// shipped one: `cards` cards a level.
void WriteDeckOf(Driver& d, int cards) {
    // The same list goes into all three levels, so the level a test taps changes the players but
    // not the deck size.
    std::string level;
    for (int i = 0; i < cards; ++i)
        level += std::string(i ? "," : "") + R"({"id":")" + std::to_string(i) + R"(","nm":"card","arrayObject":"1,2"})";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // driver runs on.
    std::ofstream(d.dataDir() / "Cards")
        << R"({"Cards":[{"Easy":[)" << level << R"(],"Medium":[)" << level << R"(],"Hard":[)" << level << "]}]}";
}

struct RangeCase {
    const char* level;
    int players;
    int deck;  // 0: the shipped deck (31 cards a level)
    int most;
};

// Worked limits: 31 cards for four players give 30 / 4 = 7, with three cards over for the middle;
// 25 for three give 24 / 3 = 8; 3 for three give 2 / 3 = 0.
constexpr RangeCase kRanges[] = {
    {"EasyButton", 2, 0, 15},
    {"MediumButton", 3, 0, 10},
    {"HardButton", 4, 0, 7},
    {"MediumButton", 3, 25, 8},
    {"MediumButton", 3, 3, 0},  // too few cards to deal: nothing to play
};

TEST(CardsPerPlayer, TheRangeLeavesAtLeastOneCardForTheMiddlePile) {
    for (const RangeCase& c : kRanges) {
        Driver d(MemoryScreenAt("GameModeScreen"));
        if (c.deck) WriteDeckOf(d, c.deck);
        d.Frames(2);
        ASSERT_TRUE(d.Tap(c.level));
        ASSERT_EQ(TickedCount(d), c.players);
        ASSERT_TRUE(d.Tap("GoButton"));
        ASSERT_TRUE(d.IsActive("CardPerPlayerContainer"));
        d.Frames(1);
        // The space after \x03 also ends the hex escape, which would otherwise take in any hex
        // digits that followed.
        const std::string range = "Card values\x03 (1-" + std::to_string(c.most) + ")";
        EXPECT_EQ(d.Text("ValuesText"), range) << c.level << " deck " << c.deck;
        EXPECT_EQ(d.IsActive("CardPerPlayerContainer/Card/PlayButton"), c.most > 0);
        EXPECT_FLOAT_EQ(*d.Alpha("MainPanel/Levels/EasyButton"), 0.5f);
        if (c.most == 0) continue;
        EXPECT_EQ(d.Text("DefficaltyValues"), std::to_string(c.most));
        EXPECT_EQ(LocalStorage::Instance().GetInt("NUM_OF_CARD_PER_PLAYER"), c.most);
        // The slider has a stop for 0 as well, so a limit of 15 needs 16 steps.
        EXPECT_EQ(CardsPanel(d).m_DefficaltySlider->numberOfSteps(), c.most + 1);
        EXPECT_EQ(d.Text("Description"), "Plyed Game With\n" + SaidTogether(TickedInPlayOrder(d)));
    }
}

TEST(CardsPerPlayer, TheNumberIsTheNearestStepNeverBelowOneAndStoredOnlyWhenItChanges) {
    Driver d(MemoryScreenAt("GameModeScreen"));
    // 47 cards for two players: up to 23 each, where several steps times 23 fall a hair short of
    // their whole number.
    WriteDeckOf(d, 47);
    d.Frames(2);
    ASSERT_TRUE(d.Tap("EasyButton"));
    ASSERT_TRUE(d.Tap("GoButton"));
    d.Frames(1);
    ASSERT_EQ(CardsPanel(d).MaximumCards(), 23);
    Slider& slider = *CardsPanel(d).m_DefficaltySlider;
    // Going down, the expected number changes with each step until step 0, which is held at 1 like
    // step 1.
    for (int step = 23; step >= 0; --step) {
        slider.SetValue(static_cast<float>(step) / 23);
        d.Frames(1);
        const int expected = step < 1 ? 1 : step;
        EXPECT_EQ(d.Text("DefficaltyValues"), std::to_string(expected)) << "step " << step;
        EXPECT_EQ(LocalStorage::Instance().GetInt("NUM_OF_CARD_PER_PLAYER"), expected) << "step " << step;
    }
    EXPECT_FLOAT_EQ(slider.value(), 1.0f / 23);
    // Nothing is written while the number stays.
    LocalStorage::Instance().SetInt("NUM_OF_CARD_PER_PLAYER", 99);
    // 99 is outside the panel's range, so a write during these frames would replace it with 1.
    d.Frames(5);
    EXPECT_EQ(LocalStorage::Instance().GetInt("NUM_OF_CARD_PER_PLAYER"), 99);

    // A child's drag along the slider, all the way back up.
    const Vec2 track = *d.UiPointOf("DefficaltySlider/Track");
    ASSERT_TRUE(d.Drag(Target{"DefficaltySlider/Thumb", std::nullopt}, Target{"", Vec2{track.x + 250, track.y}}, 0.3));
    d.Frames(1);
    EXPECT_EQ(d.Text("DefficaltyValues"), "23");
}

TEST(CardsPerPlayer, TheNumberPopsWhenItChanges) {
    Driver d(MemoryScreenAt("GameModeScreen"));
    d.Frames(2);
    ASSERT_TRUE(d.Tap("GoButton"));
    d.Frames(1);
    Slider& slider = *CardsPanel(d).m_DefficaltySlider;
    // With three players and 31 cards the range is 1-10, so the middle of the slider is 5 and
    // differs from the opening 10.
    slider.SetValue(0.5f);
    d.Frames(1);
    const double changed = d.Now();
    d.Advance(0.5);
    EXPECT_NEAR(d.LocalScale("DefficaltyValues")->x, 2, 0.05);
    EXPECT_NEAR(d.LocalPosition("DefficaltyValues")->y, 48, 1);
    // Subtracting the time already spent puts this check 0.7 s after the change; with 0.5 s gone,
    // 0.2 s remain.
    d.Advance(0.7 - (d.Now() - changed));
    EXPECT_NEAR(d.LocalScale("DefficaltyValues")->x, 2, 0.05);
    d.Advance(0.45);
    EXPECT_NEAR(d.LocalScale("DefficaltyValues")->x, 1, 0.01);
    EXPECT_NEAR(d.LocalPosition("DefficaltyValues")->y, -3, 0.1);
    EXPECT_NEAR(d.LocalPosition("DefficaltyValues")->x, -1.61, 0.01);
}

TEST(CardsPerPlayer, PlayOpensTheMatchAndCloseBringsTheSetUpBack) {
    Driver d(MemoryScreenAt("GameModeScreen"));
    d.Frames(2);
    ASSERT_TRUE(d.Tap("GoButton"));
    ASSERT_TRUE(d.Tap("CardPerPlayerContainer/Card/CloseButton"));
    EXPECT_FALSE(d.IsActive("CardPerPlayerContainer"));
    EXPECT_FLOAT_EQ(*d.Alpha("MainPanel/Levels/EasyButton"), 1);
    ASSERT_TRUE(d.Tap("GoButton"));
    const double before = d.Now();
    ASSERT_TRUE(d.Tap("CardPerPlayerContainer/Card/PlayButton"));
    EXPECT_TRUE(d.Heard(kEffectTap, before));
    // The match loads after a delay: still the set-up at 0.25 s, the match by 0.35 s.
    d.Advance(0.25);
    EXPECT_EQ(d.world().sceneName(), "GameModeScreen");
    d.Advance(0.1);
    EXPECT_EQ(d.world().sceneName(), "InGameScreen");
}

}  // namespace
}  // namespace meadow::testing
