#include "data/content/strokes/letter_box.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/data/content/strokes/test_letter_set.h"

namespace meadow {
namespace {

// A wide letter sets the scale across; a narrow one sits in the middle of its box.
LetterStrokes BoxTestSet() {
    return testing_letters::Set(
        R"({"W": ["M -60 100 L 0 0 L 60 100"], "l": ["M 10 100 L 10 0"], "g": ["M 0 50 L 0 -45"]})");
}

TEST(LetterBox, FitsTheWholeWritingLineIntoTheBoxHeight) {
    LetterStrokes set = BoxTestSet();
    LetterBox box(set, 'l', {600, 600});
    // Height bound: 150 frame units plus 6 % margin above and below fill 600.
    float scale = 600 / (150 * 1.12f);
    EXPECT_NEAR(box.Scale(), scale, 1e-4);
    EXPECT_NEAR(box.LineY(-50), 150 * 0.06f * scale, 1e-3);
    EXPECT_NEAR(box.LineY(100), 600 - 150 * 0.06f * scale, 1e-3);
    EXPECT_NEAR(box.CapHeight(), 100 * scale, 1e-3);
    // The stem is centred across the box and stands on the baseline.
    EXPECT_NEAR(box.Strokes()[0].Front().x, 300, 1e-3);
    EXPECT_NEAR(box.Strokes()[0].Back().y, box.LineY(0), 1e-3);
}

TEST(LetterBox, NarrowBoxScalesByTheWidestLetterAndCentresTheLine) {
    LetterStrokes set = BoxTestSet();
    LetterBox box(set, 'W', {100, 400});
    float scale = 100 / (120 + 150 * 0.12f);
    EXPECT_NEAR(box.Scale(), scale, 1e-4);
    EXPECT_NEAR(box.LineY(25), 200, 1e-3);  // halfway between descender and ascender
    for (const Polyline& stroke : box.Strokes()) {
        for (StrokePoint p : stroke.Points()) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 100);
        }
    }
}

TEST(LetterBox, LettersInEqualBoxesShareBaselineAndScale) {
    LetterStrokes set = BoxTestSet();
    LetterBox tall(set, 'l', {200, 200}), descending(set, 'g', {200, 200});
    EXPECT_FLOAT_EQ(tall.Scale(), descending.Scale());
    EXPECT_FLOAT_EQ(tall.Strokes()[0].Back().y, descending.Place({0, 0}).y);
    EXPECT_LT(descending.Strokes()[0].Back().y, tall.LineY(0));
}

TEST(LetterBox, RefusesUnknownLettersAndEmptyBoxes) {
    LetterStrokes set = BoxTestSet();
    EXPECT_THROW(LetterBox(set, 'x', {100, 100}), std::out_of_range);
    EXPECT_THROW(LetterBox(set, 'l', {0, 100}), std::invalid_argument);
    EXPECT_THROW(LetterBox(set, 'l', {100, -1}), std::invalid_argument);
}

}  // namespace
}  // namespace meadow
