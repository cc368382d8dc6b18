#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/backend/sdl_render/turn.h"

namespace meadow {
namespace {

constexpr float kSnapTestPi = 3.14159265358979f;

// A width x height rectangle turned by `degrees` round `centre`, in the collector's order
// (bottom left, top left, top right, bottom right); mirrored, down runs the other way.
void SnapTestQuad(Vec2 centre, float width, float height, float degrees, bool mirrored, Vec2 (&corners)[4]) {
    const float angle = degrees * kSnapTestPi / 180;
    const Vec2 along{std::cos(angle), std::sin(angle)};
    const Vec2 side = mirrored ? Vec2{along.y, -along.x} : Vec2{-along.y, along.x};
    corners[1] = centre - along * (width / 2) - side * (height / 2);
    corners[2] = corners[1] + along * width;
    corners[0] = corners[1] + side * height;
    corners[3] = corners[0] + along * width;
}

float SnapTestDegrees(const Vec2 (&corners)[4]) {
    const Vec2 across = corners[2] - corners[1];
    return std::atan2(across.y, across.x) * 180 / kSnapTestPi;
}

TEST(SnapSmallTurn, ASmallTurnGoesToTheNearestStepWholeSidesAndAWholeCentre) {
    struct Case {
        float degrees, wantDegrees;
        bool mirrored;
    };
    for (const Case c : {Case{12.4f, 10, false}, Case{12.6f, 15, false}, Case{-2.4f, 0, false}, Case{-177.6f, -180, true},
                         Case{93.1f, 95, true}, Case{44.9f, 45, false}}) {
        Vec2 corners[4];
        SnapTestQuad({100.3f, 50.6f}, 30.4f, 19.6f, c.degrees, c.mirrored, corners);
        const float before = (corners[2] - corners[1]).x * (corners[0] - corners[1]).y -
                             (corners[2] - corners[1]).y * (corners[0] - corners[1]).x;
        ASSERT_TRUE(SnapSmallTurn(corners)) << c.degrees;
        float degrees = SnapTestDegrees(corners);
        if (std::abs(degrees - c.wantDegrees) > 180) degrees += degrees < 0 ? 360 : -360;
        EXPECT_NEAR(degrees, c.wantDegrees, 1e-3f) << c.degrees;
        EXPECT_NEAR((corners[2] - corners[1]).Length(), 30, 1e-3f) << c.degrees;
        EXPECT_NEAR((corners[0] - corners[1]).Length(), 20, 1e-3f) << c.degrees;
        const Vec2 middle = (corners[0] + corners[2]) * 0.5f;
        EXPECT_NEAR(middle.x, 100, 1e-3f) << c.degrees;
        EXPECT_NEAR(middle.y, 51, 1e-3f) << c.degrees;
        // Still a rectangle, still mirrored (or not) as it was.
        const Vec2 fourth = corners[3] - (corners[0] + (corners[2] - corners[1]));
        EXPECT_NEAR(fourth.Length(), 0, 1e-3f) << c.degrees;
        const float after = (corners[2] - corners[1]).x * (corners[0] - corners[1]).y -
                            (corners[2] - corners[1]).y * (corners[0] - corners[1]).x;
        EXPECT_GT(before * after, 0) << c.degrees;
    }
}

TEST(SnapSmallTurn, TheSameStepAWholePixelAwayIsTheSameShape) {
    // Two frames of a moving particle within the same step: the same quad, moved by whole pixels.
    Vec2 a[4], b[4];
    SnapTestQuad({40.2f, 30.1f}, 24, 24, 31.0f, false, a);
    SnapTestQuad({47.4f, 26.8f}, 24.3f, 23.8f, 29.0f, false, b);
    ASSERT_TRUE(SnapSmallTurn(a));
    ASSERT_TRUE(SnapSmallTurn(b));
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(b[i].x - a[i].x, 7, 1e-3f);
        EXPECT_NEAR(b[i].y - a[i].y, -3, 1e-3f);
    }
}

TEST(SnapSmallTurn, LeavesBigQuadsAndOtherShapesAlone) {
    Vec2 big[4];
    SnapTestQuad({300, 200}, 220, 280, 12.3f, false, big);
    Vec2 skewed[4] = {{0, 20}, {0, 0}, {20, 5}, {20, 25}};
    Vec2 notClosed[4] = {{0, 20}, {0, 0}, {20, 0}, {21, 20}};
    for (Vec2(*quad)[4] : {&big, &skewed, &notClosed}) {
        const Vec2 before[4] = {(*quad)[0], (*quad)[1], (*quad)[2], (*quad)[3]};
        EXPECT_FALSE(SnapSmallTurn(*quad));
        for (int i = 0; i < 4; ++i) EXPECT_EQ((*quad)[i], before[i]);
    }
}


TEST(Turn, AQuarterTurnMovesEveryPixelWhereItBelongs) {
    // An opaque gradient, 40 across and 24 down, turned a quarter round clockwise onto 24 x 40:
    // its top row becomes the right column, within a unit (the source stepped in fixed point).
    constexpr int kW = 40, kH = 24;
    std::vector<std::uint32_t> pixels(kW * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            pixels[static_cast<std::size_t>(y * kW + x)] =
                0xff000000u | static_cast<std::uint32_t>(x * 6) << 16 | static_cast<std::uint32_t>(y * 10) << 8 | 77u;
    const PixelsView view{pixels.data(), kW, kH, kW};
    // Bottom left, top left, top right, bottom right of the picture, where they land.
    const Vec2 corners[4] = {{0, 0}, {24, 0}, {24, 40}, {0, 40}};
    const Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    std::vector<std::uint32_t> out(24 * 40);
    Turn(view, corners, uvs, out.data(), 24, 40, 24);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 24; ++x) {
            const std::uint32_t got = out[static_cast<std::size_t>(y * 24 + x)];
            const std::uint32_t want = pixels[static_cast<std::size_t>((23 - x) * kW + y)];
            for (int shift : {16, 8, 0})
                ASSERT_NEAR(static_cast<int>((got >> shift) & 0xff), static_cast<int>((want >> shift) & 0xff), 1)
                    << "at " << x << "," << y;
            // Inside it is whole; along its edges at least half shows.
            ASSERT_GE(got >> 24, 127u) << "at " << x << "," << y;
            if (x > 0 && x < 23 && y > 0 && y < 39) {
                ASSERT_EQ(got >> 24, 255u) << "at " << x << "," << y;
            }
        }
}

TEST(Turn, FadesOnlyWithinHalfAPixelOfItsSidesAndIsWholeInside) {
    // An opaque picture on turned quads of many shapes: each pixel's alpha is how far its centre
    // is inside the nearest side, plus half a pixel, up to whole; past half a pixel out, nothing.
    std::vector<std::uint32_t> pixels(32 * 32, 0xff4080c0u);
    const PixelsView view{pixels.data(), 32, 32, 32};
    const Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    struct Shape {
        float width, height, degrees;
        bool mirrored;
    };
    const Shape shapes[] = {{50, 30, 17, false}, {120, 80, 33.3f, false}, {61.5f, 9.2f, 71, true},
                            {40, 40, 45, false}, {3, 90, 12, false},      {0.7f, 20, 5, false},
                            {90, 2.2f, 88, true}, {70, 50, 0.4f, false},   {70, 50, 179.6f, false}};
    for (const Shape& shape : shapes) {
        Vec2 corners[4];
        SnapTestQuad({64.3f, 60.7f}, shape.width, shape.height, shape.degrees, shape.mirrored, corners);
        constexpr int kFadeBox = 130;
        std::vector<std::uint32_t> out(kFadeBox * kFadeBox, 0x12345678u);
        Turn(view, corners, uvs, out.data(), kFadeBox, kFadeBox, kFadeBox);
        const Vec2 origin = corners[1], across = corners[2] - corners[1], down = corners[0] - corners[1];
        for (int y = 0; y < kFadeBox; ++y)
            for (int x = 0; x < kFadeBox; ++x) {
                // Distances in pixels from the centre to the four sides, inward positive.
                const Vec2 p = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - origin;
                const float alongAcross = (p.x * across.x + p.y * across.y) / across.Length();
                const float alongDown = (p.x * down.x + p.y * down.y) / down.Length();
                const float inside = std::min(std::min(alongAcross, across.Length() - alongAcross),
                                              std::min(alongDown, down.Length() - alongDown));
                const float coverage = std::clamp(inside + 0.5f, 0.0f, 1.0f);
                const int alpha = static_cast<int>(out[static_cast<std::size_t>(y * kFadeBox + x)] >> 24);
                ASSERT_NEAR(alpha, 255 * coverage, 1.5f)
                    << shape.width << "x" << shape.height << " at " << shape.degrees << " degrees, pixel " << x << ","
                    << y;
            }
    }
}

}  // namespace
}  // namespace meadow
