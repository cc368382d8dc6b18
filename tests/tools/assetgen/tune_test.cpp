/*
 * Checks the path from note text to sound: PitchFrequency, then ParseMelody turning beats into
 * seconds, then RenderTune writing a clip whose length soxi measures. The music table is held to
 * the same arithmetic.
 */
#include "tools/assetgen/tune.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "tests/tools/assetgen/temp_dir.h"
#include "tools/assetgen/process.h"
#include "tools/assetgen/sound_table.h"

namespace meadow::assetgen {
namespace {

double Seconds(const Line& line) {
    return std::accumulate(line.begin(), line.end(), 0.0, [](double sum, const Note& n) { return sum + n.length; });
}

TEST(TuneTest, PitchNamesGiveEqualTemperedFrequencies) {
    const struct {
        const char* pitch;
        // A4 is 440 Hz and each semitone multiplies by 2^(1/12). C4 lies nine semitones below, so
        // 440 * 2^(-9/12) = 261.626.
        double hertz;
    } cases[] = {{"A4", 440.0}, {"A5", 880.0}, {"C4", 261.626}, {"C#4", 277.183}, {"Bb3", 233.082}, {"G3", 195.998}};
    for (const auto& c : cases) EXPECT_NEAR(PitchFrequency(c.pitch), c.hertz, 0.01) << c.pitch;
}

TEST(TuneTest, MalformedNotesAreRejected) {
    // "C44/1" and "C4/1.5.5" begin like valid notes, so the parser has to reject leftover
    // characters and not stop at the first part it can read.
    for (const char* text : {"C4", "H4/1", "C4/0", "C4/-1", "C4/x", "C/1", "C44/1", "/1", "C4/1.5.5"}) {
        EXPECT_THROW(ParseMelody(text, 120, {}), std::invalid_argument) << text;
    }
}

TEST(TuneTest, BeatsBecomeSecondsAtTheTempoAndRestsAreSilent) {
    // At 120 beats a minute a beat lasts 0.5 s, so the lengths are 0.5, 0.25 and 1.0. The bar line
    // adds no note.
    const Line line = ParseMelody("C4/1 | R/0.5 G4/2", 120, Note{});
    ASSERT_EQ(line.size(), 3u);
    EXPECT_DOUBLE_EQ(line[0].length, 0.5);
    EXPECT_EQ(line[1].wave, "rest");
    EXPECT_DOUBLE_EQ(line[1].length, 0.25);
    EXPECT_DOUBLE_EQ(line[2].length, 1.0);
}

// A loop whose melody and bass differ in length drifts apart every time it repeats.
TEST(TuneTest, EveryLineOfAMusicLoopLastsAsLong) {
    ASSERT_GE(MusicTable().size(), 3u);
    for (const auto& clip : MusicTable()) {
        const double melody = Seconds(clip.tune.lines.front());
        EXPECT_GT(melody, 10.0) << clip.path;
        for (const auto& line : clip.tune.lines) EXPECT_NEAR(Seconds(line), melody, 1e-9) << clip.path;
    }
}

TEST(TuneTest, RenderedClipLastsAsLongAsItsLongestLine) {
    testing::TempDir dir;
    Tune tune;
    // At 240 a beat lasts 0.25 s: the first line has four beats, 1 s, and the second two, 0.5 s.
    tune.lines = {ParseMelody("C5/1 E5/1 G5/2", 240, Note{}), ParseMelody("R/1 C4/1", 240, Note{})};
    const auto out = dir.path() / "clip.ogg";
    RenderTune(tune, out);
    ASSERT_TRUE(std::filesystem::exists(out));
    const double seconds = std::stod(ProgramVersion({"soxi", "-D", out.string()}));
    EXPECT_NEAR(seconds, 1.0, 0.02);
}

}  // namespace
}  // namespace meadow::assetgen
