// Scoring a traced letter: checkpoints report once, the percentage lights stars 1, 2 and 3, the
// stored flag rises at the third star, and only the checkpoints a finger really reaches count.

#include <gtest/gtest.h>

#include "frame/message_bus.h"
#include "frame/settings.h"
#include "platform/physics/collider.h"
#include "platform/ui/sprite.h"
#include "tracing_scene.h"

namespace meadow::testing {
namespace {

// Letter numbers count from zero and pick a checkpoint group, while -1 resets the score and keeps
// the group on show. The tests run one frame after sending it before they look at the result.
void Reset(int letter) { MessageBus::Instance().SendMessage({.Type = GameMessageType::RESET_ALPHABET, .IntValue = letter}); }

// The pointer goes down on the spot and up again, as a finger passing over it.
void Visit(Driver& d, const CheckpointSpot& spot) {
    d.Press(spot.at);
    d.Release();
}

// Brings the scene to the state most tests start from: first letter shown in the chosen case,
// nothing collected. A test that must change a setting before the first reset builds its own
// Driver instead.
struct ArmedScene {
    explicit ArmedScene(TracingGroups groups, bool upper = true)
        : spots(groups.upper.empty() ? std::vector<CheckpointSpot>{} : groups.upper[0]),
          d({.registerScenes = RegisterTracingScene(std::move(groups)), .scene = kTracingScene}) {
        // The case has to be set before the reset, which uses it to choose between the upper and
        // lower groups.
        Settings::get().isCapLockOn = upper;
        d.Frames(1);
        Reset(0);
        d.Frames(1);
    }
    // Must stay declared above the driver: members are initialised in declaration order, and the
    // spots are copied out of the groups before the driver's initialiser moves the groups away.
    std::vector<CheckpointSpot> spots;
    Driver d;
};

struct Band {
    int checkpoints;
    // After the k-th checkpoint: the stars lit (first row; the second agrees).
    std::vector<std::pair<int, std::string>> litAfter;
};

class ScoringBands : public ::testing::TestWithParam<Band> {};

// The score is the whole percentage of checkpoints reached. In the row of 20, 8 give 40 and light
// star 1, 11 give 55 and leave star 2 dark, 12 give 60 and light it, 18 give 90 and change
// nothing, and 19 give 95 and light star 3.
TEST_P(ScoringBands, EachBandLightsOnlyItsOwnStarAndTheThirdRaisesTheFlag) {
    const Band& band = GetParam();
    ArmedScene scene({.upper = {RowOfSpots(band.checkpoints, "P")}});
    Driver& d = scene.d;
    EXPECT_EQ(Settings::get().iMaxPointInAlph, band.checkpoints);
    std::size_t next = 0;
    for (int k = 1; k <= band.checkpoints; ++k) {
        Visit(d, scene.spots[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(Settings::get().iCollectPointCountInAlph, k);
        // One cursor walks the expectations, so they must be listed in rising order of k.
        // Checkpoints without an entry are only checked for the count.
        if (next < band.litAfter.size() && band.litAfter[next].first == k) {
            const std::string& lit = band.litAfter[next].second;
            EXPECT_EQ(LitStars(d), lit) << "after checkpoint " << k << " of " << band.checkpoints;
            // The flag depends on the third star alone: with three checkpoints the result is "23",
            // and the flag is up although star 1 is dark.
            EXPECT_EQ(Settings::get().isGotThreeStars(), lit.find('3') != std::string::npos) << "after checkpoint " << k;
            ++next;
        }
    }
    // Catches an entry that was never compared, for example one whose k is larger than the number
    // of checkpoints.
    EXPECT_EQ(next, band.litAfter.size());
}

INSTANTIATE_TEST_SUITE_P(
    Checkpoints, ScoringBands,
    ::testing::Values(
        // 12 25 37 50 62 75 87 100: the seventh (87) changes nothing.
        Band{8, {{1, ""}, {3, ""}, {4, "1"}, {5, "12"}, {6, "12"}, {7, "12"}, {8, "123"}}},
        // 80 and 90 change nothing; the third star needs all ten.
        Band{10, {{3, ""}, {4, "1"}, {5, "1"}, {6, "12"}, {7, "12"}, {8, "12"}, {9, "12"}, {10, "123"}}},
        // The 19th gives 95: one checkpoint may be missed.
        Band{20, {{7, ""}, {8, "1"}, {11, "1"}, {12, "12"}, {15, "12"}, {18, "12"}, {19, "123"}, {20, "123"}}},
        // 33, 66, 100: star 1 is skipped and stays dark.
        Band{3, {{1, ""}, {2, "2"}, {3, "23"}}}));

TEST(Checkpoints, CountOnceUntilTheEraserThenAgain) {
    ArmedScene scene({.upper = {RowOfSpots(8, "P")}});
    Driver& d = scene.d;
    Visit(d, scene.spots[0]);
    // Neither a second press on the same spot nor the finger resting there for five more frames
    // may raise the count above 1.
    Visit(d, scene.spots[0]);
    d.Frames(5);
    EXPECT_EQ(Settings::get().iCollectPointCountInAlph, 1);

    // The eraser clears the count and re-arms the checkpoints, so the spot already used above
    // counts again afterwards.
    ASSERT_TRUE(d.Tap("EraserButton")) << d.lastError();
    EXPECT_EQ(Settings::get().iCollectPointCountInAlph, 0);
    EXPECT_TRUE(d.IsActive("Upper_0")) << "the eraser keeps the letter's checkpoints";
    Visit(d, scene.spots[0]);
    EXPECT_EQ(Settings::get().iCollectPointCountInAlph, 1);
}

TEST(Checkpoints, StarsStayLitUntilTheNextReset) {
    ArmedScene scene({.upper = {RowOfSpots(10, "P")}});
    Driver& d = scene.d;
    // Nine of ten is 90 percent, enough for stars 1 and 2 but short of the third.
    for (int k = 0; k < 9; ++k) Visit(d, scene.spots[static_cast<std::size_t>(k)]);
    EXPECT_EQ(LitStars(d), "12");
    // The probe follows the last touched point, so the finger leaves the checkpoints first.
    d.Tap(Vec2{0, 150});
    Reset(-1);
    d.Frames(1);
    EXPECT_EQ(LitStars(d), "");
    EXPECT_EQ(Settings::get().iCollectPointCountInAlph, 0);
}

class DotVisibility : public ::testing::TestWithParam<bool> {};

TEST_P(DotVisibility, DotsShowWithTheSwitchAndCountEitherWay) {
    const bool shown = GetParam();
    // ArmedScene is not used here because its constructor already sends the reset, and the dots
    // switch has to be set before that.
    Driver d({.registerScenes = RegisterTracingScene({.upper = {RowOfSpots(4, "P")}}), .scene = kTracingScene});
    Settings::get().isCapLockOn = true;
    Settings::get().isShowDotsLine = shown;
    d.Frames(1);
    Reset(0);
    d.Frames(1);
    EXPECT_EQ(d.Alpha("P2"), shown ? 1.0f : 0.0f);
    for (const CheckpointSpot& spot : RowOfSpots(4, "P")) Visit(d, spot);
    EXPECT_EQ(Settings::get().iCollectPointCountInAlph, 4);
    // Four checkpoints pass through 25, 50, 75 and 100 percent, so the stars light one by one at
    // the second, third and fourth, even with invisible dots.
    EXPECT_EQ(LitStars(d), "123");
}

INSTANTIATE_TEST_SUITE_P(Switch, DotVisibility, ::testing::Bool());

TEST(Checkpoints, ACheckpointUnderANearerColliderDoesNotReact) {
    ArmedScene scene({.upper = {RowOfSpots(4, "P")}});
    Driver& d = scene.d;
    GameObject& cover = d.world().Find("Points")->AddChild("Cover");
    // The cover is 60 wide and centred on the first spot at x = -260, so it reaches from -290 to
    // -230. The second spot at -220 stays clear of it, which is why that one still counts below.
    cover.transform().SetLocalPosition({scene.spots[0].at.x, scene.spots[0].at.y, -10});
    cover.AddComponent<BoxCollider>()->size = {60, 60, 0};
    d.Frames(1);
    Visit(d, scene.spots[0]);
    d.Frames(3);
    EXPECT_EQ(Settings::get().iCollectPointCountInAlph, 0);
    Visit(d, scene.spots[1]);
    EXPECT_EQ(Settings::get().iCollectPointCountInAlph, 1);
}

TEST(Checkpoints, DoNotReactWhileThePauseScreenIsOpenAndDoAtOnceAfter) {
    ArmedScene scene({.upper = {RowOfSpots(4, "P")}});
    Driver& d = scene.d;
    Settings::get().isPauseScreenOpen = true;
    // The pointer's last position stays on this spot after the release, so once the pause flag
    // drops the checkpoint is collected within one frame and without a new press.
    Visit(d, scene.spots[2]);
    d.Frames(3);
    EXPECT_EQ(Settings::get().iCollectPointCountInAlph, 0);
    Settings::get().isPauseScreenOpen = false;
    d.Frames(1);
    EXPECT_EQ(Settings::get().iCollectPointCountInAlph, 1) << "the finger still rests on it";
}

TEST(Reset, ShowsTheGroupOfTheLetterInTheScreensCaseAndCountsItsActiveDots) {
    // The four groups have different sizes, 3, 5, 4 and 2, so the maximum alone tells which of
    // them was counted.
    TracingGroups groups{.upper = {RowOfSpots(3, "U0_"), RowOfSpots(5, "U1_")},
                         .lower = {RowOfSpots(4, "L0_"), RowOfSpots(2, "L1_")}};
    Driver d({.registerScenes = RegisterTracingScene(groups), .scene = kTracingScene});
    d.Frames(1);
    Settings& settings = Settings::get();
    EXPECT_EQ(settings.iMaxPointInAlph, 8) << "before any letter";

    settings.isCapLockOn = true;
    Reset(1);
    d.Frames(1);
    EXPECT_TRUE(d.IsActive("Upper_1"));
    EXPECT_FALSE(d.IsActive("Upper_0"));
    EXPECT_FALSE(d.IsActive("Lower_1"));
    EXPECT_EQ(settings.iMaxPointInAlph, 5);

    settings.isCapLockOn = false;
    // Switched off before the reset, so that the reset counts 4 - 1 = 3 active dots.
    d.Find("L0_3")->SetActive(false);
    Reset(0);
    d.Frames(1);
    EXPECT_TRUE(d.IsActive("Lower_0"));
    EXPECT_FALSE(d.IsActive("Upper_1"));
    EXPECT_EQ(settings.iMaxPointInAlph, 3) << "a hidden dot is no checkpoint";

    Reset(-1);
    d.Frames(1);
    EXPECT_TRUE(d.IsActive("Lower_0")) << "-1 keeps the shown checkpoints";
    EXPECT_EQ(settings.iMaxPointInAlph, 3);
}

TEST(Reset, ANumberWithoutAGroupShowsNoneAndScoresNothing) {
    Driver d({.registerScenes = RegisterTracingScene({.upper = {RowOfSpots(3, "P")}}), .scene = kTracingScene});
    Settings::get().isCapLockOn = true;
    d.Frames(1);
    // Letter 0 is shown first, so that finding its group hidden after the reset to 7 proves the
    // unknown number switched it off.
    Reset(0);
    d.Frames(1);
    Reset(7);
    d.Frames(1);
    EXPECT_FALSE(d.IsActive("Upper_0"));
    EXPECT_EQ(Settings::get().iCollectPointCountInAlph, 0);
}

TEST(StarBurst, OnEachLitStarInItsHolderAtAFixedHeightForThreeSeconds) {
    ArmedScene scene({.upper = {RowOfSpots(4, "P")}});
    Driver& d = scene.d;
    // Two of four is 50 percent, which lights star 1 only, so the bursts are looked for under
    // Star_1 in both rows.
    for (int k = 0; k < 2; ++k) Visit(d, scene.spots[static_cast<std::size_t>(k)]);
    const double litAt = d.Now();
    for (const char* row : {"StarsPro", "StarsFree"}) {
        const std::string burst = std::string(row) + "/Star_1/fx_stars";
        ASSERT_NE(d.Find(burst), nullptr) << burst;
        const Vec3 at = *d.LocalPosition(burst);
        EXPECT_FLOAT_EQ(at.x, 6);
        EXPECT_FLOAT_EQ(at.y, 12);
        EXPECT_FLOAT_EQ(at.z, -100);
    }
    d.Advance(3.0);
    EXPECT_NE(d.Find("StarsFree/Star_1/fx_stars"), nullptr);
    // The remaining time is worked out from the moment the star lit, so the check falls about 3.2
    // seconds after it, however far the first advance really went.
    d.Advance(litAt + 3.2 - d.Now());
    EXPECT_EQ(d.Find("StarsFree/Star_1/fx_stars"), nullptr);
    EXPECT_EQ(d.Find("StarsPro/Star_1/fx_stars"), nullptr);
}

}  // namespace
}  // namespace meadow::testing
