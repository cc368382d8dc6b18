/*
 * Checks the geometry that strokes are walked with: length, point and angle at a distance,
 * corners, and the stations spaced along them. The tests build on one another's ideas: a polyline
 * is cut into pieces at sharp corners, EvenStations divides a length, and StrokeStations joins the
 * two so that no corner is stepped over. Degenerate input, such as a stroke of a single point, is
 * covered at each stage.
 */
#include "data/content/strokes/polyline.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace meadow {
namespace {

// An L: down 30, then right 40.
Polyline Ell() { return Polyline({{0, 30}, {0, 0}, {40, 0}}); }

TEST(Polyline, MeasuresAndWalksAlongItsPieces) {
    Polyline ell = Ell();
    EXPECT_FLOAT_EQ(ell.Length(), 70);
    struct Case {
        float along;
        StrokePoint at;
        float angle;
    };
    // Distances outside 0..70 clamp to the nearest end. The corner at 30 already takes the angle
    // of the piece that leaves it, 0 rather than -90.
    const Case cases[] = {
        {-5, {0, 30}, -90}, {0, {0, 30}, -90}, {15, {0, 15}, -90}, {30, {0, 0}, 0},
        {50, {20, 0}, 0},   {70, {40, 0}, 0},  {99, {40, 0}, 0},
    };
    for (const Case& c : cases) {
        StrokePoint p = ell.PointAt(c.along);
        EXPECT_FLOAT_EQ(p.x, c.at.x) << c.along;
        EXPECT_FLOAT_EQ(p.y, c.at.y) << c.along;
        EXPECT_FLOAT_EQ(ell.AngleAt(c.along), c.angle) << c.along;
    }
}

TEST(Polyline, DropsRepeatedPointsSoADotHasNoLength) {
    Polyline dot({{3, 4}, {3, 4}, {3, 4}});
    EXPECT_EQ(dot.Points().size(), 1u);
    EXPECT_FLOAT_EQ(dot.Length(), 0);
    EXPECT_FLOAT_EQ(dot.PointAt(10).x, 3);
    // A dot has no direction, so its angle falls back to 0.
    EXPECT_FLOAT_EQ(dot.AngleAt(0), 0);

    Polyline stutter({{0, 0}, {0, 0}, {10, 0}, {10, 0}});
    EXPECT_EQ(stutter.Points().size(), 2u);
    EXPECT_FLOAT_EQ(stutter.Length(), 10);
}

TEST(Polyline, MappedKeepsTheOrderOfPoints) {
    Polyline doubled = Ell().Mapped([](StrokePoint p) { return StrokePoint{p.x * 2, p.y * 2 + 1}; });
    EXPECT_FLOAT_EQ(doubled.Length(), 140);
    // The start (0, 30) maps to y = 30 * 2 + 1 = 61; the shift by 1 leaves lengths alone, so 70
    // merely doubles.
    EXPECT_FLOAT_EQ(doubled.Front().y, 61);
    EXPECT_FLOAT_EQ(doubled.Back().x, 80);
}

TEST(EvenStations, CutsIntoTheFewestStepsNoLongerThanAsked) {
    struct Case {
        float length, step;
        std::vector<float> stations;
    };
    // The step shrinks to fit: 10 / 3 needs four steps, each 2.5 long. An exact fit of 9 / 3 gains
    // no extra step, and a zero length leaves the single station 0.
    const Case cases[] = {
        {10, 3, {0, 2.5f, 5, 7.5f, 10}},
        {9, 3, {0, 3, 6, 9}},
        {2, 3, {0, 2}},
        {0, 3, {0}},
    };
    for (const Case& c : cases) {
        std::vector<float> got = EvenStations(c.length, c.step);
        ASSERT_EQ(got.size(), c.stations.size()) << c.length << " / " << c.step;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.stations[i], 1e-5);
    }
    EXPECT_THROW(EvenStations(10, 0), std::invalid_argument);
    EXPECT_THROW(EvenStations(10, -1), std::invalid_argument);
}

TEST(Polyline, PiecesEndAtSharpCornersOnly) {
    EXPECT_EQ(Ell().PieceEnds(), (std::vector<float>{0, 30, 70}));
    // A gentle bend of 20 degrees is no corner; the turn back of a cusp is.
    Polyline bend({{0, 0}, {10, 0}, {19.397f, 3.420f}});
    EXPECT_EQ(bend.PieceEnds().size(), 2u);
    Polyline cusp({{0, 0}, {10, 0}, {0, 1}});
    EXPECT_EQ(cusp.PieceEnds().size(), 3u);
    // A dot still reports a start and an end, both 0; StrokeStations merges them into one station.
    EXPECT_EQ(Polyline({{1, 1}}).PieceEnds(), (std::vector<float>{0, 0}));
}

TEST(StrokeStations, CornersAndEndsAreStations) {
    std::vector<float> stations = StrokeStations(Ell(), 20);
    ASSERT_EQ(stations.size(), 5u);  // the 30 down in two steps, the 40 across in two
    // The 30 down needs two steps of 15 and the 40 across two of 20. The corner at 30 appears
    // once, though both pieces share it.
    const float expected[] = {0, 15, 30, 50, 70};
    for (size_t i = 0; i < stations.size(); ++i) EXPECT_NEAR(stations[i], expected[i], 1e-4);
    EXPECT_EQ(StrokeStations(Polyline({{1, 1}}), 20), (std::vector<float>{0}));
}

}  // namespace
}  // namespace meadow
