/*
 * Checks the dashed guide of a letter, which is returned as one list of dashes for each stroke.
 * Letters are fitted to a box first, and dash and gap lengths are given in box units. The tests
 * cover the fitting of dashes between corners, the centre and angle of a dash, and strokes too
 * short for the usual pattern.
 */
#include "data/content/strokes/letter_guide.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/data/content/strokes/test_letter_set.h"

namespace meadow {
namespace {

LetterStrokes GuideSet() {
    return testing_letters::Set(R"({"L": ["M -20 100 L -20 0 L 30 0"], "i": ["M 0 50 L 0 0", "M 0 74"]})");
}

constexpr BoxSize kGuideBox{600, 600};

TEST(LetterGuide, EveryStrokeAndCornerBeginsAndEndsWithADash) {
    LetterStrokes set = GuideSet();
    LetterBox box(set, 'L', kGuideBox);
    const Polyline& stroke = box.Strokes()[0];
    // Dash 10 and gap 7 give six dashes down the stem of 100 and three along the foot of 50.
    float unit = stroke.Length() / 150;
    // Six dashes and five gaps take 60 + 35 = 95 of the stem's 100, and three dashes with two gaps
    // take 30 + 14 = 44 of the foot's 50. The rest has to be absorbed so that dashes still end on
    // the corner and at the stroke's end.
    auto guide = LetterGuide(box, {10 * unit, 7 * unit});
    ASSERT_EQ(guide.size(), 1u);
    const std::vector<Dash>& dashes = guide[0];
    ASSERT_EQ(dashes.size(), 9u);
    StrokePoint corner = box.Place({-20, 0});
    EXPECT_EQ(dashes.front().start, stroke.Front());
    // Dash 5 is the last on the stem and dash 6 the first on the foot; both touch the corner.
    EXPECT_NEAR(Distance(dashes[5].end, corner), 0, 1e-3);
    EXPECT_NEAR(Distance(dashes[6].start, corner), 0, 1e-3);
    EXPECT_NEAR(Distance(dashes.back().end, stroke.Back()), 0, 1e-3);
    for (size_t i = 0; i < dashes.size(); ++i) {
        EXPECT_FLOAT_EQ(dashes[i].angleDegrees, i < 6 ? -90 : 0) << i;  // down the stem, then along the foot
        // Dash 6 is left out because it starts where dash 5 ends, with no gap at the corner.
        if (i > 0 && i != 6) {
            EXPECT_GT(Distance(dashes[i - 1].end, dashes[i].start), 0) << "a gap before dash " << i;
        }
    }
}

TEST(LetterGuide, DashCentreIsHalfwayAlongTheDash) {
    LetterStrokes set = testing_letters::Set(R"({"l": ["M 0 100 L 0 0"]})");
    LetterBox box(set, 'l', kGuideBox);
    auto guide = LetterGuide(box, DefaultGuideStyle(box));
    ASSERT_GT(guide[0].size(), 3u);
    for (const Dash& dash : guide[0]) {
        // On a straight stroke the point halfway along a dash is also the midpoint of its ends; on
        // a curve the two would differ.
        EXPECT_NEAR(dash.centre.x, (dash.start.x + dash.end.x) / 2, 1e-3);
        EXPECT_NEAR(dash.centre.y, (dash.start.y + dash.end.y) / 2, 1e-3);
        EXPECT_FLOAT_EQ(dash.angleDegrees, -90);
    }
}

TEST(LetterGuide, DotStrokeIsOneDashOfNoLength) {
    LetterStrokes set = GuideSet();
    LetterBox box(set, 'i', kGuideBox);
    auto guide = LetterGuide(box, DefaultGuideStyle(box));
    ASSERT_EQ(guide.size(), 2u);
    ASSERT_EQ(guide[1].size(), 1u);
    // Start and end coincide, so code that draws a guide has to cope with a dash of zero length.
    EXPECT_EQ(guide[1][0].start, guide[1][0].end);
    EXPECT_FLOAT_EQ(guide[1][0].centre.y, box.Place({0, 74}).y);
}

TEST(LetterGuide, ShortStrokeStillGetsOneDash) {
    // The stroke is only 2 units long, far below the dash of 10 used for the L above.
    LetterStrokes set = testing_letters::Set(R"({"-": ["M 0 50 L 2 50"]})");
    LetterBox box(set, '-', kGuideBox);
    auto guide = LetterGuide(box, DefaultGuideStyle(box));
    ASSERT_EQ(guide[0].size(), 1u);
    EXPECT_EQ(guide[0][0].start, box.Strokes()[0].Front());
    // The single dash covers the whole stroke from end to end, so its length follows the stroke
    // and not the style.
    EXPECT_EQ(guide[0][0].end, box.Strokes()[0].Back());
}

TEST(LetterGuide, RefusesDashesOrGapsThatAreNotPositive) {
    LetterStrokes set = GuideSet();
    LetterBox box(set, 'L', kGuideBox);
    // Each call makes one of the two values zero and leaves the other valid, so both checks are
    // exercised separately.
    EXPECT_THROW(LetterGuide(box, {0, 5}), std::invalid_argument);
    EXPECT_THROW(LetterGuide(box, {5, 0}), std::invalid_argument);
}

}  // namespace
}  // namespace meadow
