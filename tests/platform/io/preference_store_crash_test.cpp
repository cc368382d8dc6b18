// Kills a process in the middle of its flushes, many times, and checks what it leaves on disk.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/io/log.h"
#include "platform/io/preference_codec.h"
#include "platform/io/preference_store.h"
#include "tests/platform/file_helpers.h"
#include "tests/platform/temp_folder.h"

namespace meadow {
namespace {

using testing::NamesStartingWith;
using testing::ReadFile;
using testing::TempFolder;

// Alternating contents of different sizes, so a torn write cannot pass for either.
const std::string& PayloadFor(std::int32_t generation) {
    // Odd generations get 32 KiB of 'a' and even ones 20 KiB of 'b', so consecutive flushes change
    // both the length and every payload byte.
    static const std::string a(32 * 1024, 'a');
    static const std::string b(20 * 1024, 'b');
    return generation % 2 ? a : b;
}

// Must hold the same keys and values that WriteGeneration sets, because the test compares the file
// with this map's encoding byte for byte.
PreferenceMap ContentOf(std::int32_t generation) {
    return {{"generation", generation}, {"payload", PayloadFor(generation)}};
}

// Both values go out in one flush, so a file pairing one generation's number with another's
// payload proves a mixed write.
void WriteGeneration(PreferenceStore& store, std::int32_t generation) {
    store.SetInt("generation", generation);
    store.SetString("payload", PayloadFor(generation));
    store.Flush();
}

// Runs in the child until it is killed. It continues from the number on disk, so generations rise
// across rounds; with no file yet, GetInt gives 0 and the first one written is 1.
[[noreturn]] void FlushForever(const std::filesystem::path& file) {
    PreferenceStore store(file);
    for (std::int32_t generation = store.GetInt("generation") + 1;; ++generation) WriteGeneration(store, generation);
}

// How long one load and two flushes take in this build, so kills land at every stage of a flush.
std::chrono::microseconds TimeOfLoadAndTwoFlushes(const std::filesystem::path& folder) {
    const auto file = folder / "timing.json";
    const auto started = std::chrono::steady_clock::now();
    PreferenceStore store(file);
    WriteGeneration(store, 1);
    // Opening the file again adds the load that each child does before its first flush.
    PreferenceStore reloaded(file);
    WriteGeneration(reloaded, 2);
    std::filesystem::remove(file);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
}

TEST(PreferenceStoreCrashTest, AKilledFlushLeavesExactlyTheOldOrTheNewContent) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    std::mt19937 random(20240611);
    // The seed is fixed but the range is measured. If a load and two flushes take 2 ms, delays run
    // from 0 to 6 ms: some kills land before the first flush and others several flushes later.
    std::uniform_int_distribution<long> killAfterUs(0, 3 * TimeOfLoadAndTwoFlushes(folder.Path()).count());

    std::int32_t lastGeneration = 0;
    int roundsThatWrote = 0;
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // FlushForever does not return, so the child never reaches the parent's checks or the
        // TempFolder destructor.
        if (child == 0) FlushForever(file);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
        // SIGKILL cannot be caught, so the child gets no chance to finish a write or tidy up.
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself in round " << round;

        // No file is acceptable only until a first generation has been seen; after that each flush
        // must replace the file without a gap.
        if (!std::filesystem::exists(file)) {
            ASSERT_EQ(lastGeneration, 0) << "the file vanished in round " << round;
            continue;
        }
        const std::string onDisk = ReadFile(file);
        const auto decoded = DecodePreferences(onDisk);
        ASSERT_TRUE(decoded.has_value()) << "torn file in round " << round << ", " << onDisk.size() << " bytes";
        const std::int32_t generation = std::get<std::int32_t>(decoded->at("generation"));
        // Encoding the expected content again and comparing all bytes also catches damage that
        // still decodes.
        ASSERT_TRUE(onDisk == EncodePreferences(ContentOf(generation))) << "mixed content in round " << round;
        // An equal generation is fine: the kill came before the new flush took effect.
        ASSERT_GE(generation, lastGeneration);
        if (generation > lastGeneration) ++roundsThatWrote;
        lastGeneration = generation;
    }

    // Created before the store is opened, so a complaint made while loading is caught.
    log::Capture capture;
    EXPECT_EQ(PreferenceStore(file).GetInt("generation"), lastGeneration);
    EXPECT_FALSE(capture.Contains("preference file"));
    EXPECT_TRUE(NamesStartingWith(folder.Path(), "prefs.json.damaged").empty());
    // At least 26 of the 100 rounds must have moved the file forward.
    EXPECT_GT(roundsThatWrote, kRounds / 4) << "too few kills landed after a flush to prove anything";
}

}  // namespace
}  // namespace meadow
