/*
 * Checks the rows of dots that demonstrate how a letter is written, one row for each stroke, and
 * the marker that belongs to each row. The letters are first fitted to a box, and the dots are
 * then compared with the fitted strokes. Angles are in degrees, with 0 to the right and 90
 * upwards.
 */
#include "data/content/strokes/letter_demonstration.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/data/content/strokes/test_letter_set.h"

namespace meadow {
namespace {

LetterStrokes DemonstrationSet() {
    return testing_letters::Set(R"({"T": ["M -40 100 L 40 100", "M 0 100 L 0 0"], "c": ["A 0 25 22 25 45 270"]})");
}

constexpr BoxSize kDemonstrationBox{600, 600};

TEST(LetterDemonstration, OneRowPerStrokeFromStartToEnd) {
    LetterStrokes set = DemonstrationSet();
    LetterBox box(set, 'T', kDemonstrationBox);
    float spacing = DefaultDemoDotSpacing(box);
    std::vector<DemoRow> rows = LetterDemonstration(box, spacing);
    ASSERT_EQ(rows.size(), 2u);
    for (size_t r = 0; r < rows.size(); ++r) {
        const Polyline& stroke = box.Strokes()[r];
        // Row indexes start at 0 but stroke numbers at 1.
        EXPECT_EQ(rows[r].stroke, static_cast<int>(r) + 1);
        // Compared without a tolerance: the outer dots have to be exactly the ends of the stroke.
        EXPECT_EQ(rows[r].dots.front().at, stroke.Front());
        EXPECT_EQ(rows[r].dots.back().at, stroke.Back());
        for (size_t i = 1; i < rows[r].dots.size(); ++i) {
            // Steps may be shorter than the spacing, so that whole steps fill the stroke, but not
            // longer; the small addition allows for rounding.
            EXPECT_LE(Distance(rows[r].dots[i - 1].at, rows[r].dots[i].at), spacing + 1e-3);
        }
    }
    EXPECT_FLOAT_EQ(rows[0].dots.front().angleDegrees, 0);    // the bar goes right
    EXPECT_FLOAT_EQ(rows[1].dots.front().angleDegrees, -90);  // the stem goes down
}

TEST(LetterDemonstration, MarkerSitsBehindTheStartInsideTheBox) {
    LetterStrokes set = DemonstrationSet();
    LetterBox box(set, 'T', kDemonstrationBox);
    float spacing = DefaultDemoDotSpacing(box);
    std::vector<DemoRow> rows = LetterDemonstration(box, spacing);
    // Behind the bar's start is to its left.
    EXPECT_NEAR(rows[0].marker.x, rows[0].dots.front().at.x - spacing, 1e-3);
    // The bar runs level, so stepping back along it leaves the height unchanged.
    EXPECT_NEAR(rows[0].marker.y, rows[0].dots.front().at.y, 1e-3);
    // Behind the stem's start is above it, still inside the box.
    EXPECT_LE(rows[1].marker.y, kDemonstrationBox.height);
    // Only the direction is checked, as the room above is limited: at a scale of 600 / 168 the
    // stem starts near 568 in a box 600 high.
    EXPECT_GT(rows[1].marker.y, rows[1].dots.front().at.y);
}

TEST(LetterDemonstration, CurvedStrokeDotsFollowTheTurn) {
    LetterStrokes set = DemonstrationSet();
    LetterBox box(set, 'c', kDemonstrationBox);
    std::vector<DemoRow> rows = LetterDemonstration(box, DefaultDemoDotSpacing(box));
    ASSERT_EQ(rows.size(), 1u);
    const std::vector<DemoDot>& dots = rows[0].dots;
    // A c begins heading up and left, and ends heading right after the turn round the bottom.
    EXPECT_GT(dots.front().angleDegrees, 90);
    // Between 90 and 180 degrees both up and left have a share in the heading.
    EXPECT_LT(dots.front().angleDegrees, 180);
    EXPECT_GT(dots.back().angleDegrees, 0);
    // Between 0 and 90 the stroke ends moving right and upwards.
    EXPECT_LT(dots.back().angleDegrees, 90);
}

// A spacing of zero could never advance along a stroke, so it is refused with an exception.
TEST(LetterDemonstration, RefusesASpacingThatIsNotPositive) {
    LetterStrokes set = DemonstrationSet();
    LetterBox box(set, 'T', kDemonstrationBox);
    EXPECT_THROW(LetterDemonstration(box, 0), std::invalid_argument);
}

}  // namespace
}  // namespace meadow
