/*
 * Checks which addresses may be fetched, how a path becomes a file address, and how the scripted
 * fetcher answers. Its results travel through a main thread queue, so the fixture's helper starts
 * a fetch, drains the queue and returns what arrived.
 */
#include "platform/services/fetcher.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/services/scripted_fetcher.h"

namespace meadow {
namespace {

TEST(FetchAddressTest, OnlyFileAndWebAddressesAreFetchable) {
    for (const char* address : {"file:///tmp/a.wav", "file:/tmp/a.wav", "http://127.0.0.1/", "HTTPS://a.example/"}) {
        EXPECT_TRUE(IsFetchableAddress(address)) << address;
    }
    // "fil" is shorter than the schemes it is compared with, and a bare path has no scheme at all.
    for (const char* address : {"ftp://a.example/", "gopher://a.example/", "dict://a", "/tmp/a.wav", "", "fil"}) {
        EXPECT_FALSE(IsFetchableAddress(address)) << address;
    }
}

TEST(FetchAddressTest, FileAddressesEscapeEveryByteThatIsNotPlain) {
    EXPECT_EQ(FileAddress("/data/crayon-meadow/cid_1319779221_1.wav"),
              "file:///data/crayon-meadow/cid_1319779221_1.wav");
    // The slashes stay, while a space becomes %20, % becomes %25, and the two UTF-8 bytes of the
    // accented letter become %C3%A9.
    EXPECT_EQ(FileAddress("/data/my games/50%?#\xc3\xa9.wav"), "file:///data/my%20games/50%25%3F%23%C3%A9.wav");
}

class ScriptedFetcherTest : public ::testing::Test {
protected:
    FetchResult FetchAndDrain(const std::string& address, FetchLimits limits = {1000, 5.0}) {
        std::optional<FetchResult> result;
        // The callback writes to a local by reference, which holds because the drain below runs it
        // before this function returns.
        m_fetcher.Fetch(address, limits, [&](FetchResult r) { result = std::move(r); });
        EXPECT_FALSE(result) << "results never arrive inside Fetch";
        m_queue.Drain();
        EXPECT_TRUE(result) << "the result arrives on the next drain";
        return result.value_or(FetchResult{});
    }

    // Declared before the fetcher, which is built on it and so must be destroyed first.
    MainThreadQueue m_queue;
    ScriptedFetcher m_fetcher{m_queue};
};

TEST_F(ScriptedFetcherTest, AnswersScriptedAddressesAndFailsEverythingElse) {
    m_fetcher.Respond("https://a.example/clip.wav", FetchResult{true, 200, "RIFF", ""});
    m_fetcher.Respond("https://a.example/gone.wav", FetchResult{false, 404, "", "HTTP status 404"});
    // Scripted as a success on purpose: the status 500 has to override the flag and empty the
    // body.
    m_fetcher.Respond("https://a.example/odd.wav", FetchResult{true, 500, "error page", ""});

    const FetchResult clip = FetchAndDrain("https://a.example/clip.wav");
    EXPECT_TRUE(clip.ok);
    EXPECT_EQ(clip.body, "RIFF");

    const FetchResult gone = FetchAndDrain("https://a.example/gone.wav");
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ(gone.status, 404);

    const FetchResult odd = FetchAndDrain("https://a.example/odd.wav");
    EXPECT_FALSE(odd.ok) << "a status of 400 or more is never a success";
    EXPECT_EQ(odd.body, "");

    // The body "RIFF" has 4 bytes, one over the limit of 3.
    const FetchResult big = FetchAndDrain("https://a.example/clip.wav", {3, 5.0});
    EXPECT_FALSE(big.ok);
    EXPECT_EQ(big.body, "");

    EXPECT_FALSE(FetchAndDrain("https://a.example/unscripted.wav").ok);
    EXPECT_FALSE(FetchAndDrain("ftp://a.example/clip.wav").ok);
    // Refused and unscripted addresses are recorded as well.
    EXPECT_EQ(m_fetcher.Requested().size(), 6u);
}

}  // namespace
}  // namespace meadow
