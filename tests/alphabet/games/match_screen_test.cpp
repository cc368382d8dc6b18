// The matching game played through the driver: the opening, pairs drawn either way, the kept line
// and its bursts, used tiles, the edge of the drawing area, a release on a tile, the end of a set,
// the reshuffle after six sets, the pause screen and the demonstration.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "alphabet/games/my_match_trigger_script.h"
#include "frame/kit/controller_helpers.h"
#include "frame/settings.h"
#include "platform/core/clock.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/grid.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "tests/alphabet/games/match_game.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {
namespace {

// The praise may be any one of these, so the test sums the plays of all three instead of waiting
// for a given clip.
const std::vector<std::string> kPraiseClips = {"Sounds/onec/CheerUp", "Sounds/onec/Great", "Sounds/onec/well_done"};

std::string OtherCase(const std::string& letter) { return letter == Upper(letter) ? Lower(letter) : Upper(letter); }

// The bursts hang beside the tiles under the same parent, so they are picked out by name; one
// already asked to be destroyed counts as gone.
int BurstsInGrid(Driver& d) {
    int bursts = 0;
    for (const auto& child : d.Find("MatchGrid")->children())
        bursts += child->name() == "fx_stars" && !child->destroyRequested() ? 1 : 0;
    return bursts;
}

float DotScale(Driver& d, int dot) { return d.LocalScale("MatchHelp/Row/Dot_" + std::to_string(dot))->x; }

// Each moment is bracketed: the state is read kMatchSlack before it is due and again after it, so
// that both an early and a late change fail.
TEST(MatchScreen, OpensWithItsClipsAndGrowsTheEightTilesOneAfterAnother) {
    MatchGame game;
    Driver& d = game.d;
    d.Frames(1);
    EXPECT_NE(d.Find("LoopBGSoundManager"), nullptr);
    EXPECT_EQ(*d.LocalPosition("MatchGrid"), (Vec3{0, -60, 0}));
    EXPECT_FLOAT_EQ(d.Find("MatchGrid")->GetComponent<Grid>()->cellHeight, 350);
    EXPECT_FLOAT_EQ(game.drawer().m_UIPanel->bottomAnchor.absolute, 40);
    EXPECT_FLOAT_EQ(game.drawer().m_UIPanel->topAnchor.absolute, -100);

    game.AdvanceTo(kFirstLayout - kMatchSlack);
    EXPECT_EQ(d.Find(MatchGame::Tile(0)), nullptr);
    game.AdvanceTo(kFirstLayout + kMatchSlack);
    for (int k = 0; k < 8; ++k) {
        ASSERT_NE(d.Find(MatchGame::Tile(k)), nullptr) << k;
        EXPECT_FLOAT_EQ(d.LocalScale(MatchGame::Tile(k))->x, 0) << k;
    }
    // With four tiles to a row, tile 4 stands right under tile 0, one cell height of 350 lower.
    EXPECT_FLOAT_EQ(d.LocalPosition(MatchGame::Tile(4))->y - d.LocalPosition(MatchGame::Tile(0))->y, -350);

    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        // Tile 0 starts 0.2 s after the layout and tile 7 at 0.2 + 0.7 = 0.9 s; 0.2 s of growth
        // then gives the 1.1 s of kGrownAfterLayout.
        const double grows = kFirstLayout + 0.2 + 0.1 * k;
        // This moves the clock for tile 0 only. For tile 1 the target is 0.25 s after the layout,
        // but the check of tile 0 has already brought the clock to 0.3 s, so AdvanceTo does
        // nothing and the zero is read just as tile 1 is due to start.
        game.AdvanceTo(grows - kMatchSlack);
        EXPECT_FLOAT_EQ(d.LocalScale(MatchGame::Tile(k))->x, 0);
        // Halfway through the 0.2 s of growth, where the scale has to lie strictly between its two
        // ends.
        game.AdvanceTo(grows + 0.1);
        EXPECT_GT(d.LocalScale(MatchGame::Tile(k))->x, 0);
        EXPECT_LT(d.LocalScale(MatchGame::Tile(k))->x, 1);
    }
    game.AdvanceTo(kFirstLayout + kGrownAfterLayout + kMatchSlack);
    for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(d.LocalScale(MatchGame::Tile(k))->x, 1) << k;

    EXPECT_NEAR(*FirstHeard(d, "Sounds/onec/slow_match", 0), kMatchStart + 0.5, 2 * kMatchFrame);
    EXPECT_NEAR(*FirstHeard(d, "Sounds/onec/slow_letter", 0), kMatchStart + 1.2, 3 * kMatchFrame);
}

TEST(MatchScreen, EachLetterOfTheSetIsOnceInEachRowInTheOtherCase) {
    MatchGame game;
    game.AdvanceTo(kFirstLayout + kMatchSlack);
    const auto& letters = game.screen().arrayCapChar;
    // Multisets keep repeats, so a letter dealt twice in one row shows up as a difference between
    // the rows.
    std::multiset<std::string> top, bottomSwapped;
    for (int k = 0; k < 4; ++k) {
        top.insert(game.TextOf(k));
        // The bottom row keeps the set's order.
        EXPECT_EQ(Upper(game.TextOf(4 + k)), letters[static_cast<std::size_t>(k)]);
        // Swapping the case turns a bottom tile into what its partner must show: "B" below asks
        // for "b" above, so equal multisets prove both the pairing and the opposite case.
        bottomSwapped.insert(OtherCase(game.TextOf(4 + k)));
    }
    EXPECT_EQ(top, bottomSwapped);
    std::set<std::string> all(letters.begin(), letters.end());
    EXPECT_EQ(all.size(), 26u);
}

// Either way round is the same pair; two tiles of one row never are.
TEST(MatchScreen, APairDrawnEitherWayMatchesAndASameRowPairNever) {
    // Each case names a top tile; with fromBottom the finger starts at that tile's partner
    // instead, which puts the start in the bottom row.
    struct Case {
        const char* what;
        int from;
        bool toPartner;  // else another tile of the same row
        bool fromBottom;
    };
    const std::vector<Case> cases = {
        {"top to its partner", 0, true, false},
        {"bottom to its partner", 1, true, true},
        {"top to top", 2, false, false},
        {"bottom to bottom", 3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchGame game;
        game.AdvanceTo(kFirstLayout + kGrownAfterLayout + kMatchSlack);
        const int from = c.fromBottom ? game.PartnerOf(c.from) : c.from;
        // The wrong target is the next tile of the same row, wrapping at its end: from 2 goes to
        // 3, from 4 to 4 + 1 % 4 = 5, and from 7 to 4 + 4 % 4 = 4. Letters do not repeat within a
        // row, so this is no pair.
        const int to = c.toPartner ? game.PartnerOf(from) : (from < 4 ? (from + 1) % 4 : 4 + (from - 3) % 4);
        // The extra millisecond puts the mark just past the present moment, so a clip that started
        // right now is not taken for one caused by the drag.
        const double before = game.d.Now() + 0.001;
        game.Draw(from, to);
        game.d.Frames(1);
        EXPECT_EQ(game.LinesDrawn(), c.toPartner ? 1 : 0);
        EXPECT_EQ(game.Used(from), c.toPartner);
        EXPECT_EQ(game.Used(to), c.toPartner);
        EXPECT_EQ(game.d.Heard("Sounds/onec/a_z/" + Lower(game.TextOf(from)), before), c.toPartner);
        EXPECT_EQ(game.drawer().iCorrectCount, c.toPartner ? 1 : 0);
        // After the lift no attempt is open, whether the pair was right or wrong.
        EXPECT_FALSE(game.drawer().isDrawEnable);
    }
}

// The finger ends off the middle of the second tile; the line still joins the two middles.
TEST(MatchScreen, AKeptLineJoinsTheTileCentresInItsPairsColourWithTwoBursts) {
    MatchGame game;
    Driver& d = game.d;
    game.AdvanceTo(kFirstLayout + kGrownAfterLayout + kMatchSlack);
    const std::vector<Color> colours = game.drawer().arrColor;
    for (int pair = 0; pair < 2; ++pair) {
        SCOPED_TRACE(pair);
        // The first pair is drawn from the top row and the second from the bottom, so the order of
        // the line's ends is checked in both directions.
        const int a = pair == 0 ? 0 : game.PartnerOf(1);
        const int b = game.PartnerOf(a);
        // The finger stops 45 to the side of the middle and 40 off it in height, so a line that
        // merely followed the finger would miss the centre by far more than the half pixel allowed
        // below.
        game.Draw(a, b, {45, -40});
        d.Frames(1);
        ASSERT_EQ(game.drawer().lineRendererList.size(), static_cast<std::size_t>(pair + 1));
        GameObject* lineObject = game.drawer().lineRendererList.back().Get();
        ASSERT_NE(lineObject, nullptr);
        const auto* line = lineObject->GetComponent<LineRenderer>();
        ASSERT_EQ(line->positionCount(), 2);
        for (int end = 0; end < 2; ++end) {
            // The line's points are local to its object, so they go through world space to the
            // screen, where the tile centres are measured too. End 0 belongs to the tile pressed
            // and end 1 to the one reached.
            const Vec3 world = lineObject->transform().TransformPoint(line->GetPosition(end));
            const Vec2 onScreen = *WorldToScreen(d.world(), kUILayer, world);
            const Vec2 centre = *ScreenCenterOf(*d.Find(MatchGame::Tile(end == 0 ? a : b)));
            EXPECT_NEAR(onScreen.x, centre.x, 0.5f) << "end " << end;
            EXPECT_NEAR(onScreen.y, centre.y, 0.5f) << "end " << end;
        }
        // Colours are taken in the order the pairs are made, not by tile or letter: the first pair
        // gets entry 0 and the second entry 1.
        EXPECT_EQ(line->startColor, colours[static_cast<std::size_t>(pair)]);
        EXPECT_EQ(line->endColor, colours[static_cast<std::size_t>(pair)]);
        EXPECT_FLOAT_EQ(line->startWidth, 0.05f);
        EXPECT_EQ(line->sortingLayerName, "foreground");
        EXPECT_EQ(line->sortingOrder, 1);
        // Two bursts for each pair, and those of the first pair are still alive when the second is
        // checked, so the count goes 2, then 4.
        EXPECT_EQ(BurstsInGrid(d), 2 * (pair + 1));
    }
    std::set<std::vector<float>> distinct;
    // A vector of the four channels gives the set an ordering to tell colours apart by.
    for (const Color& c : colours) distinct.insert({c.r, c.g, c.b, c.a});
    EXPECT_EQ(distinct.size(), 4u) << "black, yellow, blue and green";
    // The bursts are gone after this wait while both lines stay, so the two have separate
    // lifetimes.
    d.Advance(3.1 + kMatchSlack);
    EXPECT_EQ(BurstsInGrid(d), 0);
    EXPECT_EQ(game.LinesDrawn(), 2);
}

TEST(MatchScreen, ATileOfAPairMadeStartsAndEndsNothing) {
    MatchGame game;
    Driver& d = game.d;
    game.AdvanceTo(kFirstLayout + kGrownAfterLayout + kMatchSlack);
    const int a = 0, pa = game.PartnerOf(0);
    game.Draw(a, pa);
    ASSERT_TRUE(game.Used(a));

    d.Press(game.PointOf(a));
    // The finger pulls away from a used tile, which would show a second line if an attempt had
    // begun; the count stays at the one line kept.
    d.Move(game.PointOf(a) + Vec2{0, -100});
    EXPECT_FALSE(game.drawer().isDrawEnable);
    EXPECT_EQ(game.LinesDrawn(), 1);
    d.Release();

    // From a free tile onto a used one: nothing is judged there, and the release frees the tile.
    const int c = 1;
    const double before = d.Now() + 0.001;
    game.Draw(c, pa);
    d.Frames(1);
    EXPECT_EQ(game.LinesDrawn(), 1);
    EXPECT_FALSE(game.Used(c));
    EXPECT_EQ(game.drawer().iCorrectCount, 1);
    EXPECT_FALSE(d.Heard("Sounds/onec/a_z/" + Lower(game.TextOf(c)), before));
}

TEST(MatchScreen, LeavingTheDrawingAreaEndsTheAttempt) {
    // Each point gets a fresh game, so what the first exit leaves behind cannot help the second
    // one pass.
    for (const Vec2 outside : {Vec2{600, -60}, Vec2{0, 340}}) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<float>{outside.x, outside.y}));
        MatchGame game;
        Driver& d = game.d;
        game.AdvanceTo(kFirstLayout + kGrownAfterLayout + kMatchSlack);
        const int a = 0, pa = game.PartnerOf(0);
        d.Press(game.PointOf(a));
        d.Move(game.PointOf(a) + Vec2{0, -120});
        // The line has to exist before the finger leaves; without this, finding none afterwards
        // would prove nothing.
        ASSERT_EQ(game.LinesDrawn(), 1);
        ASSERT_TRUE(game.drawer().isDrawEnable);
        d.Move(outside);
        d.Frames(1);
        EXPECT_EQ(game.LinesDrawn(), 0);
        EXPECT_FALSE(game.drawer().isDrawEnable);
        EXPECT_FALSE(game.Used(a));
        // Back over the partner, still held: a new attempt starts there; it is no pair.
        d.Move(game.PointOf(pa));
        EXPECT_TRUE(game.drawer().isDrawEnable);
        // strQus holds the letter of the tile where the attempt began, so it tells that the
        // partner is now a start and not the end of the old attempt.
        EXPECT_EQ(game.drawer().strQus, game.TextOf(pa));
        d.Release();
        d.Frames(1);
        EXPECT_EQ(game.LinesDrawn(), 0);
        EXPECT_EQ(game.drawer().iCorrectCount, 0);
    }
}

// A wrong pair frees both tiles; the one under the finger takes up a new attempt while the finger is
// held, goes on to its partner, or is let go of without staying chosen.
TEST(MatchScreen, AfterAWrongPairTheFingerDrawsOnAndALiftChoosesNothing) {
    MatchGame game;
    Driver& d = game.d;
    game.AdvanceTo(kFirstLayout + kGrownAfterLayout + kMatchSlack);
    // Both tiles are in the top row, so the pair is wrong however the letters were shuffled.
    const int a = 0, wrong = 1;
    d.Press(game.PointOf(a));
    d.Move(game.PointOf(wrong));
    d.Frames(1);
    EXPECT_TRUE(game.drawer().isDrawEnable) << "the tile under the finger starts again";
    // The start has moved from the first tile to the one under the finger, though the finger was
    // never lifted.
    EXPECT_EQ(game.drawer().strQus, game.TextOf(wrong));
    EXPECT_FALSE(game.Used(a));
    d.Release();
    d.Frames(5);
    EXPECT_FALSE(game.drawer().isDrawEnable);
    EXPECT_EQ(game.LinesDrawn(), 0);
    for (int k = 0; k < 8; ++k) EXPECT_FALSE(game.Used(k)) << k;

    // The same wrong pair again, but now the finger goes on to the second tile's partner without a
    // lift. Only the second tile and its partner end up used; the first stays free.
    d.Press(game.PointOf(a));
    d.Move(game.PointOf(wrong));
    d.Frames(1);
    d.Move(game.PointOf(game.PartnerOf(wrong)));
    d.Release();
    EXPECT_EQ(game.drawer().iCorrectCount, 1);
    EXPECT_TRUE(game.Used(wrong));
    EXPECT_FALSE(game.Used(a));
    EXPECT_EQ(game.LinesDrawn(), 1);
}

TEST(MatchScreen, TheFourthPairBringsPraiseThenTheNextSetTwoSecondsLater) {
    MatchGame game;
    Driver& d = game.d;
    game.AdvanceTo(kFirstLayout + kGrownAfterLayout + kMatchSlack);
    const std::vector<std::string> first = game.SetOnScreen();
    const double last = game.MakeAllPairs();
    EXPECT_EQ(game.LinesDrawn(), 4);
    // The count is already back at 0 as soon as the fourth pair is made, long before the tiles are
    // cleared, so it cannot be used to tell that a set is complete.
    EXPECT_EQ(game.drawer().iCorrectCount, 0);

    game.AdvanceTo(last + kPraiseAfterLastPair - kMatchSlack);
    for (const auto& clip : kPraiseClips) EXPECT_FALSE(d.Heard(clip, last)) << clip;
    game.AdvanceTo(last + kPraiseAfterLastPair + kMatchSlack);
    // The plays are added up over the clips, so two different praises would fail just as a
    // repeated one would.
    int praises = 0;
    for (const auto& clip : kPraiseClips) praises += TimesHeard(d, clip, last);
    EXPECT_EQ(praises, 1);

    game.AdvanceTo(last + kClearedAfterLastPair - kMatchSlack);
    EXPECT_EQ(game.LinesDrawn(), 4);
    EXPECT_EQ(game.SetOnScreen(), first);
    game.AdvanceTo(last + kClearedAfterLastPair + kMatchSlack);
    EXPECT_EQ(game.LinesDrawn(), 0);
    EXPECT_EQ(d.Find(MatchGame::Tile(0)), nullptr);
    game.AdvanceTo(last + kNextLayoutAfterLastPair - kMatchSlack);
    EXPECT_EQ(d.Find(MatchGame::Tile(0)), nullptr);
    game.AdvanceTo(last + kNextLayoutAfterLastPair + kMatchSlack);
    ASSERT_NE(d.Find(MatchGame::Tile(7)), nullptr);
    const auto& letters = game.screen().arrayCapChar;
    // The second set is entries 4 to 7 of the same letter order, which is not shuffled again
    // between the two.
    EXPECT_EQ(game.SetOnScreen(), std::vector<std::string>(letters.begin() + 4, letters.begin() + 8));

    // The new set plays as the first did.
    game.AdvanceTo(d.Now() + kGrownAfterLayout);
    game.Draw(0, game.PartnerOf(0));
    EXPECT_EQ(game.LinesDrawn(), 1);
}

TEST(MatchScreen, SixSetsUseTwentyFourLettersThenTheLettersAreShuffledAgain) {
    MatchGame game;
    Driver& d = game.d;
    game.AdvanceTo(kFirstLayout + kGrownAfterLayout + kMatchSlack);
    // A copy, because the array it comes from is compared with this order after the reshuffle.
    const std::vector<std::string> pass = game.screen().arrayCapChar;
    std::set<std::string> used;
    for (int set = 0; set < 6; ++set) {
        SCOPED_TRACE(set);
        // The insert reports false for a letter seen before, so no letter may return within the
        // six sets. Six sets of four use 24 of the 26 letters and two are left out.
        for (const auto& letter : game.SetOnScreen()) EXPECT_TRUE(used.insert(letter).second) << letter;
        // A shuffle seeds from the wall clock's millisecond: let the next one fall on another.
        if (set == 5) WallClock::SetFixed(LocalDateTime{2024, 5, 6, 10, 30, 0, 417});
        const double last = game.MakeAllPairs();
        game.AdvanceTo(last + kNextLayoutAfterLastPair + kGrownAfterLayout + kMatchSlack);
    }
    EXPECT_EQ(used.size(), 24u);
    // The set is the range from the start index up to but not including the end index, so 0 and 4
    // mean the first four letters of the new order.
    EXPECT_EQ(game.screen().iQusStartIndex, 0);
    EXPECT_EQ(game.screen().iQusEndIndex, 4);
    const std::vector<std::string>& again = game.screen().arrayCapChar;
    EXPECT_NE(again, pass);
    EXPECT_EQ(std::set<std::string>(again.begin(), again.end()).size(), 26u);
    EXPECT_EQ(game.SetOnScreen(), std::vector<std::string>(again.begin(), again.begin() + 4));
    (void)d;
}

TEST(MatchScreen, NothingReactsUnderThePauseScreen) {
    MatchGame game;
    Driver& d = game.d;
    game.AdvanceTo(kFirstLayout + kGrownAfterLayout + kMatchSlack);
    game.Draw(0, game.PartnerOf(0));
    ASSERT_EQ(game.LinesDrawn(), 1);

    double before = d.Now() + 0.001;
    ASSERT_TRUE(d.Tap("BackButton"));
    EXPECT_TRUE(d.Heard(kTapClip, before));
    EXPECT_TRUE(d.IsActive("ExitScreen"));
    EXPECT_TRUE(Settings::get().isPauseScreenOpen);
    EXPECT_FALSE(d.IsActive("Lines")) << "the lines draw above every panel, so they hide with the screen";

    // The last tile of the top row is still free, since the pair made above used tile 0 and a tile
    // of the bottom row.
    const int a = game.screen().iMaxItemInRow - 1;
    const Vec2 from = game.PointOf(a), to = game.PointOf(game.PartnerOf(a));
    before = d.Now() + 0.001;
    d.Press(from);
    d.Move(to);
    d.Release();
    EXPECT_FALSE(game.drawer().isDrawEnable);
    EXPECT_FALSE(game.Used(a));
    // Still the one pair made before the pause.
    EXPECT_EQ(game.drawer().iCorrectCount, 1);
    EXPECT_FALSE(d.Heard("Sounds/onec/a_z/" + Lower(game.TextOf(a)), before));

    // The back key closes it without a sound; the pair can then be made.
    before = d.Now() + 0.001;
    d.Back();
    EXPECT_FALSE(d.IsActive("ExitScreen"));
    EXPECT_FALSE(Settings::get().isPauseScreenOpen);
    EXPECT_TRUE(d.IsActive("Lines"));
    EXPECT_FALSE(d.Heard(kTapClip, before));
    // The same pair that was refused under the pause screen now counts, so the refused drag left
    // neither tile used.
    game.Draw(a, game.PartnerOf(a));
    EXPECT_EQ(game.drawer().iCorrectCount, 2);

    // The back key opens it too; resume closes it with the tap sound, exit leaves.
    d.Back();
    EXPECT_TRUE(d.IsActive("ExitScreen"));
    before = d.Now() + 0.001;
    ASSERT_TRUE(d.Tap("ResumeButton"));
    EXPECT_TRUE(d.Heard(kTapClip, before));
    EXPECT_FALSE(d.IsActive("ExitScreen"));
    ASSERT_TRUE(d.Tap("BackButton"));
    ASSERT_TRUE(d.Tap("ExitButton"));
    // The flag is cleared at once on exit, while the scene itself changes only about 0.1 s later.
    EXPECT_FALSE(Settings::get().isPauseScreenOpen);
    // Stops two frames short of the 0.1 s, at about 0.067 s, where the old scene must remain;
    // three frames more reach about 0.117 s, past the change.
    d.Advance(0.1 - 2 * kMatchFrame);
    EXPECT_EQ(d.world().sceneName(), "MatchObjectScene");
    d.Advance(3 * kMatchFrame);
    EXPECT_EQ(d.world().sceneName(), "ModeScene");
}

// The finger is lifted while the pause screen shows; after it no line hangs from the tile, and a
// tap on the partner is no pair.
TEST(MatchScreen, APauseInTheMiddleOfALineEndsIt) {
    MatchGame game;
    Driver& d = game.d;
    game.AdvanceTo(kFirstLayout + kGrownAfterLayout + kMatchSlack);
    const int a = 0, pa = game.PartnerOf(0);
    d.Press(game.PointOf(a));
    d.Move(game.PointOf(a) + Vec2{0, -120});
    // Proves a line was being drawn when the pause came, so the zero below means that it was
    // removed.
    ASSERT_EQ(game.LinesDrawn(), 1);
    d.Back();
    d.Release();
    d.Back();
    d.Frames(1);
    EXPECT_FALSE(d.IsActive("ExitScreen"));
    EXPECT_EQ(game.LinesDrawn(), 0);
    EXPECT_FALSE(game.drawer().isDrawEnable);
    EXPECT_FALSE(game.Used(a));
    ASSERT_TRUE(d.Tap(MatchGame::Tile(pa)));
    d.Frames(1);
    EXPECT_EQ(game.drawer().iCorrectCount, 0);
    EXPECT_EQ(game.LinesDrawn(), 0);
}

// From the first top tile to its partner: 2 s after the layout, a dot every 0.2 s, 0.8 s after the
// row, held 2 s, hidden 2 s, again; gone for good with the first right pair.
TEST(MatchScreen, TheDemonstrationDrawsThePathOfTheFirstPairUntilAPairIsMade) {
    MatchGame game;
    Driver& d = game.d;
    game.AdvanceTo(kFirstLayout + kMatchSlack);
    ASSERT_TRUE(d.IsActive("MatchHelp"));
    constexpr int dots = 10;
    for (int i = 0; i < dots; ++i) EXPECT_FLOAT_EQ(DotScale(d, i), 0) << i;
    const Vec3 first = d.Find("MatchHelp/Row/Dot_0")->transform().position();
    const Vec3 last = d.Find("MatchHelp/Row/Dot_9")->transform().position();
    const int partner = game.PartnerOf(0);
    EXPECT_NEAR(first.x, d.Find(MatchGame::Tile(0))->transform().position().x, 1e-4f);
    EXPECT_NEAR(first.y, d.Find(MatchGame::Tile(0))->transform().position().y, 1e-4f);
    EXPECT_NEAR(last.x, d.Find(MatchGame::Tile(partner))->transform().position().x, 1e-4f);
    EXPECT_NEAR(last.y, d.Find(MatchGame::Tile(partner))->transform().position().y, 1e-4f);

    // One round lasts 2 s of waiting, ten dots at 0.2 s, 0.8 s after the row and 2 s held: 2 + 2 +
    // 0.8 + 2 = 6.8 s. The second round's dots therefore start 8.8 s after the layout.
    for (const double cycle : {0.0, 6.8}) {
        SCOPED_TRACE(cycle);
        const double start = kFirstLayout + cycle + 2;
        game.AdvanceTo(start - kMatchSlack);
        EXPECT_FLOAT_EQ(DotScale(d, 0), 0);
        for (int i = 0; i < dots; ++i) {
            game.AdvanceTo(start + 0.2 * i + kMatchSlack);
            // The two end dots, which lie on the tiles, stop at scale 1 and those between them at
            // 1.2.
            EXPECT_FLOAT_EQ(DotScale(d, i), i == 0 || i == dots - 1 ? 1.0f : 1.2f) << i;
            // The next dot is due 0.15 s later and must still be hidden; the last dot has none
            // after it.
            if (i + 1 < dots) {
                EXPECT_FLOAT_EQ(DotScale(d, i + 1), 0) << i + 1;
            }
        }
        game.AdvanceTo(start + 0.2 * dots + 0.8 + 2 - kMatchSlack);
        EXPECT_FLOAT_EQ(DotScale(d, dots - 1), 1);
        game.AdvanceTo(start + 0.2 * dots + 0.8 + 2 + kMatchSlack);
        EXPECT_FLOAT_EQ(DotScale(d, dots - 1), 0);
    }

    // The path shown starts at tile 0, yet a pair made from tile 1 ends the demonstration as well.
    game.Draw(1, game.PartnerOf(1));
    EXPECT_FALSE(d.IsActive("MatchHelp"));
    // Tile 1 and its partner are already used, so drawing them again does nothing and the other
    // three pairs complete the set. The time returned is that of tile 3, a pair really made here.
    const double last4 = game.MakeAllPairs();
    game.AdvanceTo(last4 + kNextLayoutAfterLastPair + kMatchSlack);
    EXPECT_FALSE(d.IsActive("MatchHelp"));
}

}  // namespace
}  // namespace meadow::testing
