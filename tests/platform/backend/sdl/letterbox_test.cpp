#include <gtest/gtest.h>

#include "platform/backend/sdl/letterbox.h"

namespace meadow {
namespace {

TEST(Letterbox, FillsWindowsDownTo4By3AndBarsNarrowerOnes) {
    struct Case {
        int width, height;
        GameArea area;
    };
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},   // 16:9
        {2560, 1080, {0, 0, 2560, 1080}}, // wider still
        {1024, 768, {0, 0, 1024, 768}},   // exactly 4:3
        {1000, 751, {0, 0, 1000, 750}},   // a hair narrower: a one-pixel bar at the bottom
        {800, 800, {0, 100, 800, 600}},   // square
        {600, 1000, {0, 275, 600, 450}},  // portrait
        {801, 1000, {0, 199, 801, 601}},  // odd sizes round the height, the odd pixel of bar goes below
        {0, 720, {0, 0, 0, 0}},           // minimised
    };
    for (const Case& c : cases) {
        const GameArea got = Letterbox(c.width, c.height);
        EXPECT_EQ(got, c.area) << c.width << "x" << c.height << " gave " << got.x << "," << got.y << " " << got.width
                               << "x" << got.height;
    }
}

TEST(Letterbox, MapsWindowPointsToScreenPixelsFromTheLowerLeftOfTheGameArea) {
    const GameArea barred = Letterbox(800, 800);
    EXPECT_EQ(WindowToScreen(barred, 0, 100), (Vec2{0, 600}));
    EXPECT_EQ(WindowToScreen(barred, 800, 700), (Vec2{800, 0}));
    EXPECT_EQ(WindowToScreen(barred, 400, 400), (Vec2{400, 300}));
    EXPECT_EQ(WindowToScreen(barred, 10, 50), (Vec2{10, 650}));  // on the bar: above the game
    EXPECT_EQ(WindowToScreen(Letterbox(1280, 720), 100, 50), (Vec2{100, 670}));
}

}  // namespace
}  // namespace meadow
