/*
 * Checks that a JSON letter set becomes strokes per letter in writing order, with frame lines and
 * ink extents measured from it. Cases about the letters go through Set or SetText, which supply a
 * valid frame, so a refusal there comes from the letters alone; cases about the frame spell out
 * the whole document. Bad text and unreadable files both surface as StrokeFormatError.
 */
#include "data/content/strokes/letter_strokes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "data/content/strokes/stroke_path.h"
#include "tests/data/content/strokes/test_letter_set.h"

namespace meadow {
namespace {

using testing_letters::Set;
using testing_letters::SetText;

TEST(LetterStrokes, ReadsFrameLettersAndStrokesInWritingOrder) {
    LetterStrokes set = Set(R"({"T": ["M -30 100 L 30 100", "M 0 100 L 0 0"], "o": ["A 0 25 20 25 90 360"]})");
    EXPECT_EQ(set.Letters(), "To");
    EXPECT_FLOAT_EQ(set.Frame().xHeight, 50);
    // The height spans descender to ascender: 100 - (-50) = 150.
    EXPECT_FLOAT_EQ(set.Frame().Height(), 150);
    ASSERT_EQ(set.Strokes('T').size(), 2u);
    EXPECT_FLOAT_EQ(set.Strokes('T')[0].Length(), 60);  // the bar first
    EXPECT_FLOAT_EQ(set.Strokes('T')[1].Front().y, 100);
    EXPECT_TRUE(set.Has('o'));
    EXPECT_FALSE(set.Has('x'));
    EXPECT_THROW(set.Strokes('x'), std::out_of_range);
}

TEST(LetterStrokes, MeasuresTheInkOfEachLetterAndTheWidest) {
    LetterStrokes set = Set(R"({"T": ["M -30 100 L 30 100", "M 0 100 L 0 0"], "l": ["M 5 100 L 5 0"]})");
    EXPECT_FLOAT_EQ(set.InkLeft('T'), -30);
    EXPECT_FLOAT_EQ(set.InkRight('T'), 30);
    EXPECT_FLOAT_EQ(set.InkLeft('l'), 5);
    EXPECT_FLOAT_EQ(set.InkRight('l'), 5);
    // T spans 30 - (-30) = 60, while the upright l has no width at all, so T decides the maximum.
    EXPECT_FLOAT_EQ(set.WidestInk(), 60);
}

TEST(LetterStrokes, RefusesDocumentsThatAreNotLetterSets) {
    const std::string broken[] = {
        "not json",
        "[]",
        R"({"letters": {"l": ["M 0 100 L 0 0"]}})",
        R"({"frame": {"descender": -50, "baseline": 0, "xHeight": 50, "capHeight": 100},
            "letters": {"l": ["M 0 100 L 0 0"]}})",
        R"({"frame": {"descender": 0, "baseline": 0, "xHeight": 50, "capHeight": 100, "ascender": 100},
            "letters": {"l": ["M 0 100 L 0 0"]}})",
        SetText("{}"),
        SetText(R"({"ll": ["M 0 100 L 0 0"]})"),
        SetText(R"({"l": []})"),
        SetText(R"({"l": "M 0 100 L 0 0"})"),
        SetText(R"({"l": [42]})"),
        SetText(R"({"l": ["M 0 100 K 0 0"]})"),
    };
    for (const std::string& text : broken) {
        EXPECT_THROW(LetterStrokes::FromText(text), StrokeFormatError) << text;
    }
}

TEST(LetterStrokes, PathErrorsNameTheLetter) {
    try {
        // The valid l comes first, so the prefix checked below proves that the message names the
        // letter at fault.
        Set(R"({"l": ["M 0 100 L 0 0"], "q": ["M 0 0 L 1"]})");
        FAIL() << "no error";
    } catch (const StrokeFormatError& error) {
        // A reverse search from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(std::string(error.what()).rfind("letter q:", 0), 0u) << error.what();
    }
}

TEST(LetterStrokes, ReadsAFileAndReportsAMissingOne) {
    std::string path = ::testing::TempDir() + "letter_strokes_test.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // FromFile opens it.
    std::ofstream(path) << SetText(R"({"l": ["M 0 100 L 0 0"]})");
    EXPECT_EQ(LetterStrokes::FromFile(path).Letters(), "l");
    EXPECT_THROW(LetterStrokes::FromFile(path + ".missing"), StrokeFormatError);
}

}  // namespace
}  // namespace meadow
