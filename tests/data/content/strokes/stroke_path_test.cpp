#include "data/content/strokes/stroke_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "data/content/strokes/polyline.h"
#include "tests/support/comma_locale.h"

namespace meadow {
namespace {

constexpr float kPi = 3.14159265f;

struct PathCase {
    const char* path;
    StrokePoint start;
    StrokePoint end;
    float length;
};

class StrokePathShapes : public ::testing::TestWithParam<PathCase> {};

TEST_P(StrokePathShapes, StartsEndsAndMeasuresAsWritten) {
    const PathCase& c = GetParam();
    Polyline stroke(SampleStrokePath(c.path));
    EXPECT_NEAR(stroke.Front().x, c.start.x, 1e-3);
    EXPECT_NEAR(stroke.Front().y, c.start.y, 1e-3);
    EXPECT_NEAR(stroke.Back().x, c.end.x, 1e-3);
    EXPECT_NEAR(stroke.Back().y, c.end.y, 1e-3);
    EXPECT_NEAR(stroke.Length(), c.length, c.length * 2e-3 + 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, StrokePathShapes,
    ::testing::Values(PathCase{"M 0 100 L -30 60", {0, 100}, {-30, 60}, 50},
                    PathCase{"M 0 0 L 10 0 L 10 10", {0, 0}, {10, 10}, 20},
                    PathCase{"M 5 5", {5, 5}, {5, 5}, 0},
                    // A full circle of radius 10 begun at its top, counter-clockwise.
                    PathCase{"A 0 0 10 10 90 360", {0, 10}, {0, 10}, 2 * kPi * 10},
                    // A half circle, clockwise, joined to a line: the arc starts where the line ended.
                    PathCase{"M -10 20 L -10 0 A 0 0 10 10 180 -180", {-10, 20}, {10, 0}, 20 + kPi * 10},
                    // A straight Bezier measures as its chord.
                    PathCase{"M 0 0 C 10 0 20 0 30 0", {0, 0}, {30, 0}, 30}));

TEST(StrokePath, ArcTurnsTheWayItsSweepSays) {
    // Counter-clockwise from the right-hand point the arc first climbs; clockwise it first falls.
    auto up = SampleStrokePath("A 0 0 10 10 0 90");
    auto down = SampleStrokePath("A 0 0 10 10 0 -90");
    EXPECT_GT(up[1].y, 0);
    EXPECT_LT(down[1].y, 0);
    EXPECT_NEAR(up.back().y, 10, 1e-3);
    EXPECT_NEAR(down.back().y, -10, 1e-3);
}

TEST(StrokePath, CurvesAreSampledFinelyEnoughToLookRound) {
    Polyline circle(SampleStrokePath("A 0 0 50 50 0 360"));
    for (size_t i = 1; i < circle.Points().size(); ++i) {
        EXPECT_LT(Distance(circle.Points()[i - 1], circle.Points()[i]), 50 * 2 * kPi / 90);
    }
    Polyline curve(SampleStrokePath("M 0 0 C 0 40 40 40 40 0"));
    EXPECT_GT(curve.Points().size(), 20u);
}

TEST(StrokePath, RefusesMalformedPaths) {
    const char* broken[] = {
        "",                           // nothing
        "L 1 1",                      // no start
        "M 0 0 M 1 1",                // a second start inside one stroke
        "M 0 0 Q 1 1 2 2",            // unknown command
        "M 0 0 L 1",                  // a missing number
        "M 0 zero",                   // not a number
        "M 0 0 L 1,1",                // commas are not separators
        "M 0 0 A 20 0 10 10 180 90",  // arc begins away from the pen (at (10, 0), pen at (0, 0))
        "A 0 0 0 10 0 90",            // zero radius
        "A 0 0 10 10 0 0",            // zero sweep
        "M 0 0 C 10 10 20 200 3 999999990",  // a curve of billions of points
        "A 0 0 10 10 0 1e30",                // an arc of as many turns
        "A 0 0 10 10 0 1000",                // more than two turns
        "M 0 0 L 1e39 0",                    // no float
        "M 0 0 L inf 0",                     // no finite number
        "M 0 0 L nan 0",
        "M 0 0 L 0x10 0",                    // hex is no decimal
        "M 0 0 L 1,5 0",                     // a decimal comma
    };
    for (const char* path : broken) {
        EXPECT_THROW(SampleStrokePath(path), StrokeFormatError) << '"' << path << '"';
    }
}

TEST(StrokePath, ErrorNamesThePath) {
    try {
        SampleStrokePath("M 0 0 L x 1");
        FAIL() << "no error";
    } catch (const StrokeFormatError& error) {
        EXPECT_NE(std::string(error.what()).find("M 0 0 L x 1"), std::string::npos);
    }
}

}  // namespace
}  // namespace meadow

namespace meadow {
namespace {

TEST(StrokePath, ManyCurvesStopAtTheBoundOnPoints) {
    std::string path = "M 0 0";
    for (int i = 0; i < 200; ++i) path += " C 9000 9000 -9000 9000 0 0";
    EXPECT_THROW(SampleStrokePath(path), StrokeFormatError);
}

TEST(StrokePath, NumbersIgnoreADecimalCommaLocale) {
    std::optional<testing::ScopedCommaLocale> comma(std::in_place);
    const bool commaLocale = comma->active();
    std::vector<StrokePoint> points;
    EXPECT_NO_THROW(points = SampleStrokePath("M 0.5 0 L 2.25 0"));
    comma.reset();
    if (!commaLocale) GTEST_SKIP() << "no decimal-comma locale is installed";
    ASSERT_EQ(points.size(), 2u);
    EXPECT_FLOAT_EQ(points[1].x, 2.25f);
}

}  // namespace
}  // namespace meadow
