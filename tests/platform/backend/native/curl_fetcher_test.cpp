/*
 * Fetches from a small local HTTP server and from files, and checks what the curl fetcher reports
 * for success, failure, limits, redirects and shutdown. A fetch is started on the test's thread,
 * and its result waits in a MainThreadQueue until that thread drains it. Most cases go through
 * FetchOne, which does the whole round for one address; the last two handle the queue themselves
 * to check the order of delivery and what happens when the fetcher ends early.
 */
#include "platform/backend/native/curl_fetcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "tests/platform/backend/native/local_http_server.h"
#include "tests/platform/case_names.h"
#include "tests/platform/file_helpers.h"
#include "tests/platform/temp_folder.h"

namespace meadow {
namespace {

using namespace std::chrono_literals;
using testing::HttpAnswer;
using testing::LocalHttpServer;
using testing::TempFolder;

// At most 64 KiB of body and five seconds for one fetch.
constexpr FetchLimits kLimits{64 * 1024, 5.0};
// What a fetch may take beyond its time limit: the server's and the worker's start, on a loaded
// machine under the sanitizers. The slow answers below come far later than limit and slack.
constexpr double kSlackSeconds = 3.0;

// Plays the main loop: drains the queue until every callback has come, checking they run on this thread.
class Completions {
public:
    // The callback keeps references to this object and to the slot, so both have to outlive the
    // delivery. Each call raises the number AwaitAll waits for.
    FetchCallback Expect(std::optional<FetchResult>& slot) {
        ++m_expected;
        return [this, &slot](FetchResult result) {
            // Combined with the earlier value, so one callback on a wrong thread is not covered up
            // by later ones on the right one.
            m_onMainThread = m_onMainThread && std::this_thread::get_id() == m_mainThread;
            slot = std::move(result);
            ++m_arrived;
        };
    }

    void AwaitAll(MainThreadQueue& queue, std::chrono::seconds limit = 15s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (m_arrived < m_expected && std::chrono::steady_clock::now() < deadline) {
            queue.Drain();
            std::this_thread::sleep_for(2ms);
        }
        // A failed ASSERT leaves only this function, so a caller goes on and has to cope with an
        // empty slot.
        ASSERT_EQ(m_arrived, m_expected) << "fetches did not complete in time";
        EXPECT_TRUE(m_onMainThread);
    }

private:
    // Takes the thread that creates the object as the main one, so it has to be created where the
    // queue is drained.
    const std::thread::id m_mainThread = std::this_thread::get_id();
    int m_expected = 0;
    int m_arrived = 0;
    bool m_onMainThread = true;
};

FetchResult FetchOne(const std::string& address, FetchLimits limits = kLimits) {
    MainThreadQueue queue;
    Completions completions;
    std::optional<FetchResult> result;
    {
        // The fetcher is gone before the queue, the completions and the slot that its callback
        // uses.
        CurlFetcher fetcher(queue);
        fetcher.Fetch(address, limits, completions.Expect(result));
        completions.AwaitAll(queue);
    }
    // If nothing came in time, AwaitAll has already recorded the failure, and an empty result
    // stands in.
    return result.value_or(FetchResult{});
}

struct HttpCase {
    const char* what;
    HttpAnswer answer;
    FetchLimits limits;
    bool ok;
    int status;
    // Lets the test output show a case by its short text instead of its raw bytes.
    friend void PrintTo(const HttpCase& c, std::ostream* out) { *out << c.what; }
};

class CurlFetcherHttpTest : public ::testing::TestWithParam<HttpCase> {};

TEST_P(CurlFetcherHttpTest, ReportsSuccessOnlyForACompleteBodyWithinTheLimits) {
    const HttpCase& c = GetParam();
    // The second page is there for the redirect cases; a redirect that is followed ends with its
    // status 200.
    LocalHttpServer server({{"/clip.wav", c.answer}, {"/target", HttpAnswer{200, "redirected body"}}});
    const auto started = std::chrono::steady_clock::now();
    const FetchResult result = FetchOne(server.Address("/clip.wav"), c.limits);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    EXPECT_EQ(result.ok, c.ok) << c.what << ": " << result.error;
    EXPECT_EQ(result.status, c.status) << c.what;
    if (c.ok) {
        EXPECT_EQ(result.error, "");
    } else {
        // A failure carries no body, not even the text that came with a 404 or the part read
        // before a limit was passed.
        EXPECT_EQ(result.body, "") << c.what;
        EXPECT_NE(result.error, "") << c.what;
    }
    EXPECT_LT(seconds, c.limits.timeoutSeconds + kSlackSeconds) << c.what << " overran its time limit";
}

// 200 KiB, well over the 64 KiB of kLimits. It is sent once with its size announced and once
// without, so the limit has to hold while the body is being read too.
const std::string kBigBody(200 * 1024, 'x');

// The expected status is the last one received: 0 when the slow server never answered in time, 302
// when the redirect to a file was refused. A body of 1000 bytes under a limit of 1000 still
// passes, so the limit is inclusive.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurlFetcherHttpTest,
    ::testing::Values(HttpCase{"success", HttpAnswer{200, "RIFF clip"}, kLimits, true, 200},
                      HttpCase{"not found", HttpAnswer{404, "no such clip"}, kLimits, false, 404},
                      HttpCase{"server error", HttpAnswer{503, "busy"}, kLimits, false, 503},
                      HttpCase{"slow server", HttpAnswer{200, "late", true, 30000ms}, FetchLimits{1024, 0.5}, false, 0},
                      HttpCase{"announced body over the limit", HttpAnswer{200, kBigBody}, kLimits, false, 200},
                      HttpCase{"unannounced body over the limit", HttpAnswer{200, kBigBody, false}, kLimits, false,
                               200},
                      HttpCase{"body exactly at the limit", HttpAnswer{200, std::string(1000, 'y'), false},
                               FetchLimits{1000, 5.0}, true, 200},
                      HttpCase{"redirect within the web", HttpAnswer{302, "", true, 0ms, "/target"}, kLimits, true,
                               200},
                      HttpCase{"redirect to a local file", HttpAnswer{302, "", true, 0ms, "file:///etc/passwd"},
                               kLimits, false, 302}),
    testing::NameFromWhat());

TEST(CurlFetcherTest, TheRedirectedBodyIsTheOneReported) {
    LocalHttpServer server({{"/moved", HttpAnswer{301, "", true, 0ms, "/target"}}, {"/target", HttpAnswer{200, "here"}}});
    EXPECT_EQ(FetchOne(server.Address("/moved")).body, "here");
}

TEST(CurlFetcherTest, FetchesLocalFilesAndFailsMissingOnes) {
    TempFolder folder;
    // The space in the folder's name makes sure that FileAddress and the fetcher agree on how such
    // a path is written.
    const auto clip = folder / "my clips" / "cid_1319779221_1.wav";
    // The length is given because the bytes contain a zero, where a plain C string would end.
    const std::string bytes("RIFF\0\x01\xff", 7);
    testing::WriteFile(clip, bytes);

    const FetchResult found = FetchOne(FileAddress(clip));
    EXPECT_TRUE(found.ok) << found.error;
    EXPECT_EQ(found.body, bytes);

    const FetchResult missing = FetchOne(FileAddress(folder / "absent.wav"));
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error, "");

    // Seven bytes against a limit of three: the size limit holds for local files as well, and no
    // partial body comes back.
    const FetchResult tooBig = FetchOne(FileAddress(clip), FetchLimits{3, 5.0});
    EXPECT_FALSE(tooBig.ok);
    EXPECT_EQ(tooBig.body, "");
}

TEST(CurlFetcherTest, RefusesOtherSchemesWithoutTryingThem) {
    // The last address has no scheme at all; a local file is named through FileAddress, as in the
    // case above.
    for (const char* address : {"ftp://127.0.0.1/clip.wav", "gopher://127.0.0.1/", "dict://127.0.0.1/", "/etc/passwd"}) {
        const FetchResult result = FetchOne(address);
        EXPECT_FALSE(result.ok) << address;
        EXPECT_NE(result.error, "") << address;
    }
}

TEST(CurlFetcherTest, ResultsWaitForTheMainLoopAndComeInOrder) {
    LocalHttpServer server({{"/a", HttpAnswer{200, "first"}}, {"/b", HttpAnswer{200, "second"}}});
    MainThreadQueue queue;
    std::atomic<int> posted{0};
    // The hook only counts, so the loop below can tell that both results are posted without
    // draining the queue itself.
    queue.SetWakeHook([&] { ++posted; });
    CurlFetcher fetcher(queue);
    std::vector<std::string> bodies;
    fetcher.Fetch(server.Address("/a"), kLimits, [&](FetchResult r) { bodies.push_back(r.body); });
    fetcher.Fetch(server.Address("/b"), kLimits, [&](FetchResult r) { bodies.push_back(r.body); });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (posted < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(2ms);
    ASSERT_EQ(posted.load(), 2) << "both fetches finish";
    EXPECT_TRUE(bodies.empty()) << "nothing is delivered outside Drain";

    // One Drain delivers both results, in the order the fetches were asked for.
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(bodies, (std::vector<std::string>{"first", "second"}));
}

TEST(CurlFetcherTest, ShuttingDownStopsTheRunningFetchAndFailsTheWaitingOnes) {
    LocalHttpServer server({{"/slow", HttpAnswer{200, "late", true, 30000ms}}});
    MainThreadQueue queue;
    Completions completions;
    std::optional<FetchResult> running;
    std::optional<FetchResult> waiting;
    const auto started = std::chrono::steady_clock::now();
    {
        CurlFetcher fetcher(queue);
        // The limit of 30 seconds is far beyond what this case allows, so a timeout can't be what
        // ends the fetch.
        fetcher.Fetch(server.Address("/slow"), FetchLimits{1024, 30.0}, completions.Expect(running));
        fetcher.Fetch(server.Address("/slow"), FetchLimits{1024, 30.0}, completions.Expect(waiting));
        // Gives the first fetch time to get under way while the second waits behind it; the end of
        // the scope then shuts the fetcher down.
        std::this_thread::sleep_for(200ms);
    }
    // Not when the server answers.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), kSlackSeconds);
    // Both callbacks are still owed after the fetcher is gone. They come through the queue, which
    // outlives it.
    completions.AwaitAll(queue);
    ASSERT_TRUE(running && waiting);
    EXPECT_FALSE(running->ok);
    EXPECT_FALSE(waiting->ok);
    EXPECT_EQ(waiting->error, "fetcher shut down");
}

}  // namespace
}  // namespace meadow
