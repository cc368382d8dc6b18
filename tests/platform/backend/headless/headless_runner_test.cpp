/*
 * Runs a world without a window through the headless runner and checks its frame records,
 * screenshots, audio and main-thread queue. The fixture writes a short WAV to a temporary folder
 * and sets up a camera with a blue background and one red square, so draw counts and pixels can be
 * worked out by hand. Game time moves only when a case steps or advances the runner, at 60 frames
 * a second.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/io/log.h"
#include "platform/render/camera.h"
#include "platform/render/draw_collector.h"
#include "platform/render/drawable.h"
#include "platform/services/services.h"
#include "tests/platform/backend/support/test_assets.h"

namespace meadow {
namespace {

using testing_support::TestAssetFolder;

// A square of the given colour, half a world unit wide, at its object's position.
class Square : public Component, public Drawable {
public:
    Color color{1, 0, 0, 1};
    void CollectDraws(DrawCollector& collector) override {
        const Vec3 c = transform().position();
        // The corners go round from the bottom left by way of the top left, 0.25 to each side of
        // the centre and flat at z = 0.
        const Vec3 corners[4] = {{c.x - 0.25f, c.y - 0.25f, 0}, {c.x - 0.25f, c.y + 0.25f, 0},
                                 {c.x + 0.25f, c.y + 0.25f, 0}, {c.x + 0.25f, c.y - 0.25f, 0}};
        collector.AddQuad(DrawSource::Color, "", corners, {0, 0, 1, 1}, color, 0);
    }
};

class HeadlessRunnerTest : public ::testing::Test {
protected:
    // The resources have to exist before the runner, which is given access to them through its
    // options. The camera and the square come last and are part of the first frame stepped.
    HeadlessRunnerTest() {
        folder.AddWav("Sounds/onec/Beep", 0.25);
        resources = std::make_unique<Resources>(folder.root());
        HeadlessOptions options;
        options.screenSize = {160, 120};
        options.assets = AssetsOf(*resources);
        runner = std::make_unique<HeadlessRunner>(world, options);

        auto* camera = world.CreateObject("camera").AddComponent<Camera>();
        camera->clearColorBuffer = true;
        camera->backgroundColor = {0, 0, 1, 1};
        square = world.CreateObject("square").AddComponent<Square>();
    }

    // Members are destroyed in reverse order, so the runner goes before the world it steps, and
    // the resources before the folder they read from.
    TestAssetFolder folder;
    std::unique_ptr<Resources> resources;
    World world;
    std::unique_ptr<HeadlessRunner> runner;
    Square* square = nullptr;
};

TEST_F(HeadlessRunnerTest, StepsAtTheFixedRateAndCountsDrawsEveryFrame) {
    EXPECT_EQ(world.screenSize(), (Vec2{160, 120}));
    runner->StepFrames(2);
    square->gameObject().SetActive(false);
    runner->Advance(0.5);  // exactly 30 steps, not 31
    // Two steps with the square and 30 without it leave 32 records; index 2 is the first frame
    // after it was switched off.
    ASSERT_EQ(runner->frames().size(), 32u);
    EXPECT_EQ(runner->frames()[0].draws, 1u);
    EXPECT_EQ(runner->frames()[1].draws, 1u);
    EXPECT_EQ(runner->frames()[2].draws, 0u);
    EXPECT_NEAR(world.time().time(), 32.0 / 60, 1e-9);
    EXPECT_EQ(runner->frames().back().frame, world.time().frameCount());
}

TEST_F(HeadlessRunnerTest, SavesAScreenshotOfTheWorldAsItIs) {
    square->transform().SetLocalPosition({0.5f, 0, 0});
    runner->StepFrames(1);
    const auto file = folder.root() / "frame.png";
    ASSERT_TRUE(runner->SaveScreenshot(file));
    EXPECT_TRUE(std::filesystem::exists(file));
    const SoftwareCanvas* shot = runner->lastScreenshot();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 160);
    // The camera sees 2 units over 120 pixels: the square spans 30 pixels, centred 30 right of the middle.
    EXPECT_EQ(shot->Pixel(110, 60), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(shot->Pixel(80, 60), (Rgba{0, 0, 255, 255}));
    // The square reaches 15 pixels up and down from its centre, so 20 rows away the background
    // shows.
    EXPECT_EQ(shot->Pixel(110, 80), (Rgba{0, 0, 255, 255}));
}

TEST_F(HeadlessRunnerTest, AClipStopsPlayingWhenItsRealLengthHasPassed) {
    auto* source = world.CreateObject("speaker").AddComponent<AudioSource>();
    source->clip = Audio::LoadClip("Sounds/onec/Beep");
    ASSERT_NE(source->clip, nullptr);
    EXPECT_NEAR(source->clip->length, 0.25, 1e-3);
    runner->StepFrames(6);  // 0.1 s
    source->Play();
    // 0.2 s into a 0.25 s clip it still plays; the next 0.1 s takes it past the end.
    runner->Advance(0.2);
    EXPECT_TRUE(source->isPlaying());
    runner->Advance(0.1);
    EXPECT_FALSE(source->isPlaying());

    ASSERT_EQ(runner->audio().heard().size(), 1u);
    EXPECT_EQ(runner->audio().heard()[0].path, "Sounds/onec/Beep");
    EXPECT_NEAR(runner->audio().heard()[0].gameTime, 0.1, 1e-9);
    // The sound started at 0.1 s, so nothing was heard from 0.2 s on, although it was still
    // playing then: the list goes by start times.
    EXPECT_TRUE(runner->audio().HeardSince(0.2).empty());
}

TEST_F(HeadlessRunnerTest, AMissingClipPlaysNothingAndIsLoggedOnce) {
    log::Capture capture;
    for (int i = 0; i < 3; ++i) {
        Audio::PlayClipAtPoint("Sounds/onec/Nothing", {0, 0, 0});
        runner->StepFrames(1);
    }
    EXPECT_TRUE(runner->audio().heard().empty());
    // Three plays in three different frames give one log line, so the miss is remembered from
    // frame to frame.
    EXPECT_EQ(capture.Count("Sounds/onec/Nothing"), 1);
}

TEST_F(HeadlessRunnerTest, DecodesAFetchedWavAndRefusesBytesThatAreNoSound) {
    log::Capture capture;
    const ClipPtr sample = Audio::DecodeClip("cid_sample", testing_support::WavBytes(0.5));
    ASSERT_NE(sample, nullptr);
    EXPECT_NEAR(sample->length, 0.5, 1e-3);
    EXPECT_EQ(Audio::DecodeClip("cid_page", "<html>Not Found</html>"), nullptr);
    EXPECT_EQ(capture.Count("cid_page"), 1);
}

TEST_F(HeadlessRunnerTest, DeliversWorkPostedToTheMainThreadBeforeEachFrame) {
    bool ran = false;
    // Zero is also the value expected at the end, so it proves nothing alone; the flag shows that
    // the work really ran.
    std::uint64_t ranBeforeFrame = 0;
    Services::Shared().Queue().Post([&] {
        ran = true;
        // Reads the count while the posted work runs: still 0 means that the queue was drained
        // before the first frame was counted.
        ranBeforeFrame = world.time().frameCount();
    });
    runner->StepFrames(1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranBeforeFrame, 0u);
}

TEST(HeadlessRunnerLifetime, PutsTheSilentDeviceBackWhenItEnds) {
    TestAssetFolder folder;
    folder.AddWav("Sounds/onec/Beep", 0.1);
    Resources resources(folder.root());
    World world;
    {
        // The inner scope ends the runner while the world and the resources live on, so the change
        // after it comes from the runner alone.
        HeadlessRunner runner(world, HeadlessOptions{.assets = AssetsOf(resources)});
        EXPECT_EQ(&Audio::Device(), &runner.audio());
        EXPECT_NE(Audio::LoadClip("Sounds/onec/Beep"), nullptr);
    }
    // The same path loaded a moment ago inside the scope; null now shows that the runner's device
    // is no longer installed.
    EXPECT_EQ(Audio::LoadClip("Sounds/onec/Beep"), nullptr);
}

}  // namespace
}  // namespace meadow
