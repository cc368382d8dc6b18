/*
 * Tests the home's sample clip button with real fetches through libcurl, from a shipped file or
 * from a small HTTP server run by the test. A tap fetches the clip from the address held by the
 * home's controller, plays it and keeps a copy in the data folder, and later taps play that copy.
 * The button's flag goes off during a fetch and on again when it ends, and the tests wait on it.
 * The two parameterized suites cover answers that must be rejected and kept copies that must be
 * replaced.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "alphabet/home/sample_clip.h"
#include "alphabet/home/splash_screen.h"
#include "platform/backend/native/curl_fetcher.h"
#include "platform/io/log.h"
#include "platform/io/resources.h"
#include "platform/services/scripted_fetcher.h"
#include "platform/services/services.h"
#include "tests/alphabet/letters_driver.h"
#include "tests/platform/backend/native/local_http_server.h"

namespace meadow::testing {
namespace {

using namespace std::chrono_literals;

// Both the name under which the played clip is heard and, with ".wav" added, the file name of the
// kept copy.
constexpr const char* kSampleClip = "cid_1319779221_1";

// Lowest byte first, as WAV files need it: 8000 is 0x1F40 and becomes 40 1F 00 00 in four bytes.
// `bytes` may be 4 at most, since a 32-bit value cannot be shifted further.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A short mono 16-bit PCM WAV: a quarter second of a soft tone.
std::string ToneWav(double seconds = 0.25) {
    const std::uint32_t rate = 8000;
    // A quarter second gives 2000 samples, so 4000 bytes of data and, with the 44-byte header, a
    // file of 4044 bytes.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i)
        PutLittleEndian(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(6000 * std::sin(i * 0.3))), 2);
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first eight bytes: 36 of remaining header plus the data,
    // 4036 for the default tone.
    PutLittleEndian(wav, 36 + static_cast<std::uint32_t>(data.size()), 4);
    wav += "WAVEfmt ";
    PutLittleEndian(wav, 16, 4);
    PutLittleEndian(wav, 1, 2);  // PCM
    PutLittleEndian(wav, 1, 2);  // mono
    PutLittleEndian(wav, rate, 4);
    // Bytes per second, at two bytes for each mono sample; the next two fields are the bytes per
    // sample frame and the bits per sample.
    PutLittleEndian(wav, rate * 2, 4);
    PutLittleEndian(wav, 2, 2);
    PutLittleEndian(wav, 16, 2);
    wav += "data";
    PutLittleEndian(wav, static_cast<std::uint32_t>(data.size()), 4);
    return wav + data;
}

// Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
// string, which then fails the comparison with a real clip.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The home screen with the real fetcher (file: and http through libcurl), as the game has it.
class SampleClip : public ::testing::Test {
protected:
    // The services are shared by the whole test program, so the real fetcher goes in before the
    // test builds its Driver, and TearDown puts a scripted one in its place for the tests that
    // follow.
    void SetUp() override { Services::Shared().SetFetcher(std::make_unique<CurlFetcher>(Services::Shared().Queue())); }
    void TearDown() override {
        Services::Shared().SetFetcher(std::make_unique<ScriptedFetcher>(Services::Shared().Queue()));
    }

    static SplashSceneScript& Home(Driver& d) { return ControllerAt<SplashSceneScript>(d, "SplashScene"); }
    static std::filesystem::path LocalCopy(const Driver& d) { return d.dataDir() / (std::string(kSampleClip) + ".wav"); }

    // Frames pass (and real time, for the fetch) until the button works again.
    static void AwaitFetch(Driver& d) {
        // Measured on the real clock, so a fetch that never ends fails the test instead of hanging
        // it.
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!Home(d).isSoundTapEnable && std::chrono::steady_clock::now() < deadline) {
            d.Frames(1);
            // Game frames alone take almost no real time; the short sleep lets the transfer get
            // on.
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(Home(d).isSoundTapEnable) << "the fetch did not complete";
    }
};

TEST_F(SampleClip, TheDefaultWorksOfflineAndTheKeptCopyPlaysNextTime) {
    Driver d(LettersAt("InGameScreen"));
    d.Advance(0.5);
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // address begins with "file:".
    ASSERT_EQ(Home(d).sampleClipAddress.rfind("file:", 0), 0u) << Home(d).sampleClipAddress;
    double before = d.Now();
    ASSERT_TRUE(d.Tap("LoadSoundButton"));
    AwaitFetch(d);
    EXPECT_EQ(TimesHeard(d, kSampleClip, before), 1);
    EXPECT_TRUE(d.Heard(kTapClip, before));
    const auto shipped = Resources::Shared().Resolve("Sounds/onec/Alphabets");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(ReadBytes(LocalCopy(d)), ReadBytes(*shipped));

    // The next tap plays the kept copy, wherever the address now leads.
    LocalHttpServer server({});
    // The server has no pages at all, so a clip heard after this tap can only come from the kept
    // copy.
    Home(d).sampleClipAddress = server.Address("/gone.wav");
    before = d.Now();
    ASSERT_TRUE(d.Tap("LoadSoundButton"));
    AwaitFetch(d);
    EXPECT_EQ(TimesHeard(d, kSampleClip, before), 1);
}

TEST_F(SampleClip, AClipFromTheWebIsPlayedAndKeptAndASecondTapMeanwhileOnlyTaps) {
    const std::string wav = ToneWav();
    // The delay holds the answer back long enough for the second tap to fall within the fetch.
    LocalHttpServer server({{"/sample.wav", {.body = wav, .delay = 300ms}}});
    Driver d(LettersAt("InGameScreen"));
    d.Advance(0.5);
    Home(d).sampleClipAddress = server.Address("/sample.wav");
    const double before = d.Now();
    ASSERT_TRUE(d.Tap("LoadSoundButton"));
    EXPECT_FALSE(Home(d).isSoundTapEnable);
    ASSERT_TRUE(d.Tap("LoadSoundButton"));
    AwaitFetch(d);
    // Both taps make the tap sound, but only the first starts a fetch, so the clip is heard once.
    EXPECT_EQ(TimesHeard(d, kTapClip, before), 2);
    EXPECT_EQ(TimesHeard(d, kSampleClip, before), 1);
    EXPECT_EQ(ReadBytes(LocalCopy(d)), wav);
}

struct BadAnswer {
    const char* name;
    HttpAnswer answer;
    FetchLimits limits;
    friend void PrintTo(const BadAnswer& a, std::ostream* out) { *out << a.name; }
};

// SampleClip is already a test fixture, so only the parameter interface is added to it; the
// fetcher set-up is inherited.
class SampleClipFailure : public SampleClip, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(SampleClipFailure, PlaysNothingKeepsNothingAndTheButtonWorksAgain) {
    LocalHttpServer server({{"/sample.wav", GetParam().answer}});
    Driver d(LettersAt("InGameScreen"));
    d.Advance(0.5);
    Home(d).sampleClipAddress = server.Address("/sample.wav");
    // Set before the tap so that the fetch runs under this case's limits.
    Home(d).sampleClipLimits = GetParam().limits;
    const double before = d.Now();
    ASSERT_TRUE(d.Tap("LoadSoundButton"));
    AwaitFetch(d);
    EXPECT_EQ(TimesHeard(d, kSampleClip, before), 0);
    EXPECT_FALSE(std::filesystem::exists(LocalCopy(d)));
    // And it tries again on the next tap.
    ASSERT_TRUE(d.Tap("LoadSoundButton"));
    // The flag going off again shows that a new fetch has begun; a failure must not leave the
    // button dead.
    EXPECT_FALSE(Home(d).isSoundTapEnable);
    // Lets the second fetch end while the server is still there.
    AwaitFetch(d);
}

// TooLarge sends a two-second tone of 32044 bytes against a limit of 4096, and TooSlow answers
// after 2 s against a limit of 0.3 s. The other two keep the game's own limits and fail by their
// content or status.
INSTANTIATE_TEST_SUITE_P(
    Answers, SampleClipFailure,
    ::testing::Values(BadAnswer{"NotASound", {.body = "<html>not a sound</html>"}, kSampleClipLimits},
                      BadAnswer{"Missing", {.status = 404, .body = "no"}, kSampleClipLimits},
                      BadAnswer{"TooLarge", {.body = ToneWav(2)}, {.maxBytes = 4096, .timeoutSeconds = 10}},
                      BadAnswer{"TooSlow", {.body = ToneWav(), .delay = 2s}, {.maxBytes = 1 << 20, .timeoutSeconds = 0.3}}),
    [](const auto& answer) { return std::string(answer.param.name); });

// A kept copy that cannot play is removed, and the tap fetches the clip anew from its address.
struct DamagedCopy {
    const char* name;
    // Gets the path of the kept copy and the bytes of the shipped clip, and leaves the damage at
    // that path.
    std::function<void(const std::filesystem::path& copy, const std::string& whole)> make;
    friend void PrintTo(const DamagedCopy& c, std::ostream* out) { *out << c.name; }
};

// The temporary stream closes at the end of the statement, so the bytes are on file before the
// button is tapped.
void WriteCopy(const std::filesystem::path& copy, const std::string& bytes) { std::ofstream(copy, std::ios::binary) << bytes; }

class SampleClipDamagedCopy : public SampleClip, public ::testing::WithParamInterface<DamagedCopy> {};

TEST_P(SampleClipDamagedCopy, IsRemovedAndTheClipFetchedAnewPlayedAndKept) {
    const auto shipped = Resources::Shared().Resolve("Sounds/onec/Alphabets");
    ASSERT_TRUE(shipped);
    const std::string whole = ReadBytes(*shipped);
    Driver d(LettersAt("InGameScreen"));
    d.Advance(0.5);
    GetParam().make(LocalCopy(d), whole);
    // Capturing starts just before the tap, so the message looked for below comes from handling
    // the damaged copy.
    log::Capture captured;
    const double before = d.Now();
    ASSERT_TRUE(d.Tap("LoadSoundButton"));
    AwaitFetch(d);
    EXPECT_TRUE(captured.Contains("the kept sample clip")) << captured.Text();
    EXPECT_EQ(TimesHeard(d, kSampleClip, before), 1) << "fetched from its address and played";
    // The address was left at its default, the shipped file, so the new copy must equal that file
    // byte for byte.
    EXPECT_EQ(ReadBytes(LocalCopy(d)), whole) << "and kept whole";
}

// The cut WAV still has a header promising 4000 bytes of data but holds 3900. The folder has
// another inside it, so removing it takes more than deleting a single file or an empty folder.
INSTANTIATE_TEST_SUITE_P(
    Copies, SampleClipDamagedCopy,
    ::testing::Values(
        DamagedCopy{"Empty", [](const auto& copy, const auto&) { WriteCopy(copy, ""); }},
        DamagedCopy{"ErrorPage", [](const auto& copy, const auto&) { WriteCopy(copy, "<html>502 Bad Gateway</html>"); }},
        DamagedCopy{"CutShortOgg", [](const auto& copy, const auto& whole) { WriteCopy(copy, whole.substr(0, whole.size() / 2)); }},
        DamagedCopy{"CutShortWav", [](const auto& copy, const auto&) { const std::string wav = ToneWav(); WriteCopy(copy, wav.substr(0, wav.size() - 100)); }},
        DamagedCopy{"Folder", [](const auto& copy, const auto&) { std::filesystem::create_directories(copy / "inside"); }}),
    [](const auto& copy) { return std::string(copy.param.name); });

}  // namespace
}  // namespace meadow::testing
