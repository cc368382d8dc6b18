// The 52 letters as a teacher of four-year-olds would check them: on the sheet lines, written in the taught order
// and direction, and traceable with checkpoints a finger hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "data/content/strokes/letter_checkpoints.h"
#include "data/content/strokes/letter_strokes.h"

namespace meadow {
namespace {

const LetterStrokes& Letters() {
    static const LetterStrokes set = LetterStrokes::FromFile(std::string(MEADOW_CONTENT_DIR) + "/letters/letters.json");
    return set;
}

const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const BoxSize kBoxes[] = {{300, 300}, {160, 400}, {640, 360}, {1000, 1000}};

float Top(const Polyline& stroke) {
    float top = stroke.Front().y;
    for (StrokePoint p : stroke.Points()) top = std::max(top, p.y);
    return top;
}

float Bottom(const Polyline& stroke) {
    float bottom = stroke.Front().y;
    for (StrokePoint p : stroke.Points()) bottom = std::min(bottom, p.y);
    return bottom;
}

// Positive when the stroke, closed by a straight line back to its start, turns counter-clockwise.
float TurningArea(const Polyline& stroke) {
    const auto& p = stroke.Points();
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const StrokePoint& a = p[i];
        const StrokePoint& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

float DistanceToStroke(StrokePoint q, const Polyline& stroke) {
    const auto& p = stroke.Points();
    float best = Distance(q, p.front());
    for (size_t i = 1; i < p.size(); ++i) {
        float dx = p[i].x - p[i - 1].x, dy = p[i].y - p[i - 1].y, lengthSquared = dx * dx + dy * dy;
        float t = std::clamp(((q.x - p[i - 1].x) * dx + (q.y - p[i - 1].y) * dy) / lengthSquared, 0.0f, 1.0f);
        best = std::min(best, Distance(q, {p[i - 1].x + t * dx, p[i - 1].y + t * dy}));
    }
    return best;
}

TEST(Letters, AllFiftyTwoAreThere) {
    std::string held = Letters().Letters();
    std::string expected = kAlphabet;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(held, expected);
}

TEST(Letters, SitOnTheSheetLinesSoBothCasesShareTheBaseline) {
    // Where each letter's ink reaches, in frame units: caps and ascenders to the top line, x-height letters to
    // the dashed middle line, descenders down towards the bottom line; all others stand on the baseline.
    const LetterFrame& frame = Letters().Frame();
    auto expectedTop = [&](char c) {
        if (std::isupper(static_cast<unsigned char>(c)) || std::string("bdfhkl").find(c) != std::string::npos)
            return frame.capHeight;
        if (c == 't') return 80.0f;
        if (c == 'i' || c == 'j') return 74.0f;  // the dot
        return frame.xHeight;
    };
    auto expectedBottom = [&](char c) {
        if (std::string("gjpqy").find(c) != std::string::npos) return -45.0f;
        if (c == 'Q') return -8.0f;  // the tail
        return frame.baseline;
    };
    for (char c : kAlphabet) {
        float top = -1e9f, bottom = 1e9f;
        for (const Polyline& stroke : Letters().Strokes(c)) {
            top = std::max(top, Top(stroke));
            bottom = std::min(bottom, Bottom(stroke));
        }
        EXPECT_NEAR(top, expectedTop(c), 2.0f) << c;
        EXPECT_NEAR(bottom, expectedBottom(c), 2.0f) << c;
    }
}

TEST(Letters, StrokesStartAtTheTopOrOnALineAlreadyDrawn) {
    // Top to bottom and left to right: a stroke starts in the upper half of its height, or where an earlier
    // stroke lies (the arch of n, the bowl of b); a level stroke runs left to right.
    for (char c : kAlphabet) {
        const std::vector<Polyline>& strokes = Letters().Strokes(c);
        for (size_t k = 0; k < strokes.size(); ++k) {
            SCOPED_TRACE(std::string(1, c) + " stroke " + std::to_string(k + 1));
            const Polyline& stroke = strokes[k];
            StrokePoint start = stroke.Front(), end = stroke.Back();
            bool level = std::fabs(start.y - end.y) < 1 && Distance(start, end) > 2;
            if (level) {
                EXPECT_LT(start.x, end.x);
            }
            bool onEarlier = std::any_of(strokes.begin(), strokes.begin() + static_cast<long>(k),
                                         [&](const Polyline& earlier) { return DistanceToStroke(start, earlier) < 1.5f; });
            if (!onEarlier) {
                EXPECT_GE(start.y, (Top(stroke) + Bottom(stroke)) / 2 - 1);
            }
        }
    }
}

TEST(Letters, RoundStrokesTurnTheTaughtWay) {
    struct Turn {
        char letter;
        size_t stroke;  // 1-based
        bool counterClockwise;
    };
    // Round letters go the way of c; the bowls of b, p, B, D, P and the arches of h, m, n, r go over the top
    // to the right.
    const Turn turns[] = {
        {'a', 1, true},  {'c', 1, true},  {'d', 1, true},  {'e', 1, true},  {'g', 1, true},  {'o', 1, true},
        {'q', 1, true},  {'u', 1, true},  {'C', 1, true},  {'G', 1, true},  {'O', 1, true},  {'Q', 1, true},
        {'U', 1, true},  {'b', 2, false}, {'p', 2, false}, {'h', 2, false}, {'n', 2, false}, {'m', 2, false},
        {'m', 3, false}, {'r', 2, false}, {'B', 2, false}, {'D', 2, false}, {'P', 2, false},
    };
    for (const Turn& turn : turns) {
        const Polyline& stroke = Letters().Strokes(turn.letter).at(turn.stroke - 1);
        EXPECT_EQ(TurningArea(stroke) > 0, turn.counterClockwise) << turn.letter << " stroke " << turn.stroke;
    }
}

TEST(Letters, BowlComesBeforeStem) {
    for (char c : std::string("adgq")) {
        const std::vector<Polyline>& strokes = Letters().Strokes(c);
        ASSERT_EQ(strokes.size(), 2u) << c;
        const Polyline& bowl = strokes[0];
        const Polyline& stem = strokes[1];
        EXPECT_LT(Distance(bowl.Front(), bowl.Back()), 2.0f) << c << ": the bowl closes";
        EXPECT_GT(TurningArea(bowl), 0) << c << ": the bowl goes round like c";
        EXPECT_GE(stem.Front().y, Top(stem) - 1) << c << ": the stem starts at its top";
        EXPECT_LT(stem.Back().y, stem.Front().y - 40) << c << ": the stem goes down";
    }
}

TEST(Letters, StayInsideTheirBoxWhateverItsShape) {
    for (BoxSize size : kBoxes) {
        for (char c : kAlphabet) {
            LetterBox box(Letters(), c, size);
            for (const Polyline& stroke : box.Strokes()) {
                for (StrokePoint p : stroke.Points()) {
                    ASSERT_TRUE(p.x >= 0 && p.x <= size.width && p.y >= 0 && p.y <= size.height)
                        << c << " at (" << p.x << ", " << p.y << ") in " << size.width << " x " << size.height;
                }
            }
        }
    }
}

TEST(Letters, CheckpointsCoverEveryStrokeAtAFingersSpacing) {
    for (BoxSize size : kBoxes) {
        for (char c : kAlphabet) {
            SCOPED_TRACE(std::string(1, c) + " in " + std::to_string(size.width) + " x " + std::to_string(size.height));
            LetterBox box(Letters(), c, size);
            float spacing = DefaultCheckpointSpacing(box);
            std::vector<Checkpoint> checkpoints = LetterCheckpoints(box, spacing);
            // Four or more, so that the stars at 40, 60 and 95 per cent light one after another.
            EXPECT_GE(checkpoints.size(), 4u);

            std::regex pattern(std::string(1, c) + "_s[0-9]+_p[0-9][0-9]");
            std::set<std::string> names;
            std::set<int> strokesWithOwn;
            for (const Checkpoint& checkpoint : checkpoints) {
                EXPECT_TRUE(std::regex_match(checkpoint.name, pattern)) << checkpoint.name;
                EXPECT_TRUE(names.insert(checkpoint.name).second) << checkpoint.name;
                strokesWithOwn.insert(checkpoint.stroke);
            }
            EXPECT_EQ(strokesWithOwn.size(), box.Strokes().size()) << "a stroke without a checkpoint of its own";

            for (size_t i = 0; i < checkpoints.size(); ++i) {
                for (size_t j = i + 1; j < checkpoints.size(); ++j) {
                    EXPECT_GE(Distance(checkpoints[i].at, checkpoints[j].at), spacing / 2)
                        << checkpoints[i].name << " hides " << checkpoints[j].name;
                }
            }
            auto nearest = [&](StrokePoint p) {
                float best = 1e9f;
                for (const Checkpoint& checkpoint : checkpoints) best = std::min(best, Distance(p, checkpoint.at));
                return best;
            };
            for (const Polyline& stroke : box.Strokes()) {
                EXPECT_LT(nearest(stroke.Front()), spacing / 2) << "the start of a stroke";
                EXPECT_LT(nearest(stroke.Back()), spacing / 2) << "the end of a stroke";
                for (float along = 0; along <= stroke.Length(); along += spacing / 10) {
                    EXPECT_LE(nearest(stroke.PointAt(along)), spacing) << "a gap along a stroke at " << along;
                }
            }
        }
    }
}

}  // namespace
}  // namespace meadow
