#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "alphabet/letters/read_screen.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {
namespace {

struct Tally {
    std::size_t objects = 0;
    std::size_t components = 0;
};

// What the word's tiles hold (the table itself left out).
Tally TilesUnder(GameObject& table) {
    Tally tally;
    table.Visit([&](GameObject& o) {
        if (&o == &table) return true;
        ++tally.objects;
        tally.components += o.components().size();
        return true;
    });
    return tally;
}

struct Sample {
    double time;
    std::size_t objects;  // besides the word tiles, which follow the word's length
    std::size_t components;
    std::size_t routines;
};

// Half an hour of auto-play, the picture tapped once for every letter: what the screen holds while
// it waits for the next letter stays the same from the first letters to the last.
TEST(ReadScreenSoak, HalfAnHourOfAutoPlayHoldsNoMoreThanAtTheStart) {
    DriverOptions options = LettersAt("ReadScene");
    options.step = 1.0 / 30;
    Driver d(std::move(options));
    auto& read = ControllerAt<ReadScreenScript>(d, "ReadScene");
    GameObject& tiles = *d.Find("NameTable");
    World& world = d.world();

    std::vector<Sample> samples;
    std::vector<int> lettersShown(26, 0);
    bool wasWaiting = false;
    while (d.Now() < 30 * 60) {
        d.Frames(1);
        const bool waiting = read.isTouchEnable;
        if (waiting && !wasWaiting) {
            // Half a second into the wait the last tile of a long word has settled too.
            d.Advance(0.5);
            const Tally word = TilesUnder(tiles);
            samples.push_back({d.Now(), world.objectCount() - word.objects, world.componentCount() - word.components,
                               world.routines().Count()});
            EXPECT_TRUE(read.IsInvoking("ShowActionScreen"));
            EXPECT_FALSE(read.IsInvoking("VisiableButton"));
            ++lettersShown[static_cast<std::size_t>(read.iIndex)];
            ASSERT_TRUE(d.Tap("AlphabetImage"));
        }
        wasWaiting = waiting;
    }
    // 7.5 s a letter: 240 letters, every letter of the strip about as often as the others.
    ASSERT_GE(samples.size(), 230u);
    for (int shown : lettersShown) EXPECT_GE(shown, 8);
    const Sample& first = samples.front();
    for (const Sample& s : samples) {
        EXPECT_EQ(s.objects, first.objects) << "at " << s.time << " s";
        EXPECT_EQ(s.components, first.components) << "at " << s.time << " s";
        EXPECT_EQ(s.routines, first.routines) << "at " << s.time << " s";
    }
}

}  // namespace
}  // namespace meadow::testing
