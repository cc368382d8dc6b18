// The sound a real window plays, recorded by SDL's disk audio driver while a script plays the game
// at the clock's pace: the music on the home, its button, and a tap.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/tour/captured_sound.h"
#include "tests/tour/tour_runs.h"

namespace meadow::testing {
namespace {

class WindowSound : public TourRunTest {
protected:
    // Plays the script in the window, in real time, and reads back what it played.
    std::optional<CapturedSound> PlayAndRecord(const std::string& script, const std::filesystem::path& data,
                                               const std::string& name) {
        const auto raw = m_root / (name + ".raw");
        TourRun run{TestScript(script), data, Folder("screenshots"), m_root / (name + ".log"), true, true,
                    {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", raw.string()}}};
        if (!Play(run)) return std::nullopt;
        auto sound = CapturedSound::Read(raw);
        if (!sound) ADD_FAILURE() << "the window wrote no sound to " << raw.string();
        return sound;
    }
};

std::string Heard(const CapturedSound& sound) {
    std::ostringstream out;
    out << "\n  heard (a character per 0.1 s, # where anything sounded):\n  " << sound.Timeline();
    for (const SoundStretch& s : sound.Stretches()) out << "\n  sound from " << s.start << " s to " << s.end << " s";
    return out.str();
}

// A first launch: music is on, so it plays on the home; the sound button stops it; a tap on
// another button is then heard alone, and briefly.
TEST_F(WindowSound, FirstLaunchPlaysMusicOnTheHomeUntilItsButtonIsTappedAndATapIsHeard) {
    const auto sound = PlayAndRecord("sound-music-on.txt", Folder("data"), "first-launch");
    ASSERT_TRUE(sound);
    const auto stretches = sound->Stretches();
    ASSERT_FALSE(stretches.empty()) << "nothing sounded" << Heard(*sound);
    // Music from the first frame until the sound button at 2.5 s (whose tap joins it), then 2 s of
    // quiet until the tap at 4.5 s. On a loaded machine SDL's disk driver writes its file behind
    // the clock (a tenth slower, say), so the times are checked against the tap's.
    ASSERT_EQ(stretches.size(), 2u) << "music, then one tap alone" << Heard(*sound);
    const double tapAt = stretches[1].start;
    EXPECT_LE(stretches[0].start, 0.5) << "no music on the home" << Heard(*sound);
    EXPECT_GE(stretches[0].length(), std::max(1.0, 0.45 * tapAt)) << "no music on the home" << Heard(*sound);
    EXPECT_GE(tapAt - stretches[0].end, 0.3 * tapAt) << "the music did not stop with its button" << Heard(*sound);
    EXPECT_LE(stretches[1].length(), 0.5) << "a tap sounds briefly" << Heard(*sound);
}

// A later launch after music was switched off: the home is quiet until the sound button is
// tapped, and then the music plays.
TEST_F(WindowSound, MusicSwitchedOffStaysOffAtTheNextLaunchUntilItsButtonIsTapped) {
    const auto data = Folder("data");
    // The first launch, headless, only to leave music switched off in the data folder.
    ASSERT_TRUE(Play({TestScript("sound-music-on.txt"), data, Folder("screenshots"), m_root / "first-launch.log", false}));
    const auto sound = PlayAndRecord("sound-music-off.txt", data, "later-launch");
    ASSERT_TRUE(sound);
    const auto stretches = sound->Stretches();
    ASSERT_EQ(stretches.size(), 1u) << "quiet, then the tap and music" << Heard(*sound);
    // The button at 2 s, then 2.5 s of music: checked against the end, as above.
    EXPECT_GE(stretches[0].start, 0.3 * stretches[0].end) << "music played with music off" << Heard(*sound);
    EXPECT_GE(stretches[0].length(), std::max(1.0, 0.4 * stretches[0].end)) << "no music after its button" << Heard(*sound);
}

}  // namespace
}  // namespace meadow::testing
