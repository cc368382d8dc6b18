/*
 * Checks how the strokes of a letter, once fitted to a box, are turned into named checkpoints.
 * Each test builds a small letter set, places one letter in a LetterBox and asks for checkpoints
 * at a spacing chosen from the stroke's own length, so the expected counts can be worked out by
 * hand. The cases cover open, closed, meeting, cornered and dot strokes.
 */
#include "data/content/strokes/letter_checkpoints.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "tests/data/content/strokes/test_letter_set.h"

namespace meadow {
namespace {

LetterStrokes CheckpointSet() {
    return testing_letters::Set(R"({
        "l": ["M 0 100 L 0 0"],
        "o": ["A 0 25 25 25 90 360"],
        "T": ["M -40 100 L 40 100", "M 0 100 L 0 0"],
        "i": ["M 0 50 L 0 0", "M 0 74"]})");
}

constexpr BoxSize kCheckpointsBox{600, 600};

// A spacing of length / 4.5 does not fit a whole number of times. The stroke gets five equal steps
// instead, each a little shorter than asked, and so six points.
TEST(LetterCheckpoints, StraightStrokeGetsEvenPointsWithBothEnds) {
    LetterStrokes set = CheckpointSet();
    LetterBox box(set, 'l', kCheckpointsBox);
    const Polyline& stem = box.Strokes()[0];
    std::vector<Checkpoint> points = LetterCheckpoints(box, stem.Length() / 4.5f);
    ASSERT_EQ(points.size(), 6u);  // five steps of length / 5
    // Names hold the letter, the stroke and the point, with both numbers counted from 1 and the
    // point written in two digits.
    EXPECT_EQ(points.front().name, "l_s1_p01");
    EXPECT_EQ(points.back().name, "l_s1_p06");
    EXPECT_FLOAT_EQ(points.front().at.y, stem.Front().y);
    EXPECT_FLOAT_EQ(points.back().at.y, stem.Back().y);
    for (size_t i = 1; i < points.size(); ++i) {
        EXPECT_NEAR(Distance(points[i - 1].at, points[i].at), stem.Length() / 5, 1e-3);
    }
}

TEST(LetterCheckpoints, ClosedStrokeDoesNotRepeatItsStart) {
    LetterStrokes set = CheckpointSet();
    LetterBox box(set, 'o', kCheckpointsBox);
    // Twelve steps round a closed stroke would make thirteen points, the last on top of the first,
    // so twelve are expected.
    float spacing = box.Strokes()[0].Length() / 12;
    std::vector<Checkpoint> points = LetterCheckpoints(box, spacing);
    EXPECT_EQ(points.size(), 12u);
    EXPECT_GT(Distance(points.front().at, points.back().at), spacing / 2);
}

TEST(LetterCheckpoints, StrokesThatMeetShareTheCheckpointWhereTheyMeet) {
    LetterStrokes set = CheckpointSet();
    LetterBox box(set, 'T', kCheckpointsBox);
    const Polyline& bar = box.Strokes()[0];
    // Four steps across the bar put a checkpoint at its middle, where the stem starts.
    std::vector<Checkpoint> points = LetterCheckpoints(box, bar.Length() / 4);
    std::vector<Checkpoint> stem;
    for (const Checkpoint& c : points) {
        // Stroke numbers start at 1, so 2 is the stem.
        if (c.stroke == 2) stem.push_back(c);
    }
    ASSERT_FALSE(stem.empty());
    // The stem's dropped top point leaves no hole in the numbering: the first one kept is p01.
    EXPECT_EQ(stem.front().name, "T_s2_p01");
    EXPECT_LT(stem.front().at.y, box.Strokes()[1].Front().y - 1);  // the top is left to the bar
    EXPECT_FLOAT_EQ(stem.back().at.y, box.Strokes()[1].Back().y);
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = i + 1; j < points.size(); ++j) {
            // An eighth of the bar is half the spacing asked for, the least distance allowed
            // between two checkpoints of the letter.
            EXPECT_GE(Distance(points[i].at, points[j].at), bar.Length() / 8) << points[i].name << points[j].name;
        }
    }
}

TEST(LetterCheckpoints, PointOfAVIsACheckpoint) {
    // Each arm is about 107 units long and the whole stroke about 214. Five even steps of 43 would
    // put points at 86 and 128, on either side of the corner.
    LetterStrokes set = testing_letters::Set(R"({"V": ["M -38 100 L 0 0 L 38 100"]})");
    LetterBox box(set, 'V', kCheckpointsBox);
    StrokePoint point = box.Place({0, 0});
    // A spacing that does not divide the whole stroke evenly would miss the point without its corner.
    std::vector<Checkpoint> points = LetterCheckpoints(box, box.Strokes()[0].Length() / 5);
    bool hit = false;
    for (const Checkpoint& c : points) hit = hit || Distance(c.at, point) < 1e-3f;
    EXPECT_TRUE(hit);
}

TEST(LetterCheckpoints, DotGetsOneCheckpointAndNamesStayUnique) {
    LetterStrokes set = CheckpointSet();
    LetterBox box(set, 'i', kCheckpointsBox);
    std::vector<Checkpoint> points = LetterCheckpoints(box, DefaultCheckpointSpacing(box));
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points.back().name, "i_s2_p01");
    EXPECT_FLOAT_EQ(points.back().at.y, box.Place({0, 74}).y);
    std::set<std::string> names;
    // The insert reports false for a name already in the set, so a repeat fails with that name.
    for (const Checkpoint& c : points) EXPECT_TRUE(names.insert(c.name).second) << c.name;
}

TEST(LetterCheckpoints, DefaultSpacingIsASixthOfTheCapHeight) {
    LetterStrokes set = CheckpointSet();
    LetterBox box(set, 'l', kCheckpointsBox);
    EXPECT_FLOAT_EQ(DefaultCheckpointSpacing(box), box.CapHeight() / 6);
    // The stem is as tall as a capital, so it takes six steps and has seven points.
    EXPECT_EQ(LetterCheckpoints(box, DefaultCheckpointSpacing(box)).size(), 7u);
}

TEST(LetterCheckpoints, RefusesASpacingThatIsNotPositive) {
    LetterStrokes set = CheckpointSet();
    LetterBox box(set, 'l', kCheckpointsBox);
    EXPECT_THROW(LetterCheckpoints(box, 0), std::invalid_argument);
    EXPECT_THROW(LetterCheckpoints(box, -3), std::invalid_argument);
}

}  // namespace
}  // namespace meadow
