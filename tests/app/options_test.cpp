/*
 * Feeds argument lists to ParseGameOptions and checks the options and the error text it returns.
 * An empty error means the list was accepted, so the good cases check that first and the bad ones
 * only need it filled.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace meadow {
namespace {

TEST(GameOptions, ReadsEveryOption) {
    const auto p = ParseGameOptions({"--suite", "memory", "--scene", "ChessInGame", "--fullscreen", "--data-dir", "/tmp/d",
                                     "--headless", "--quit-after", "2.5", "--seed", "42", "--script", "t.txt",
                                     "--verbose", "--renderer", "accelerated"});
    // Stops the test on a refused list, before the optional seed and quit time are dereferenced
    // below.
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.suite, "memory");
    EXPECT_EQ(p.options.scene, "ChessInGame");
    EXPECT_TRUE(p.options.fullscreen);
    EXPECT_EQ(p.options.dataDir, "/tmp/d");
    EXPECT_TRUE(p.options.headless);
    EXPECT_DOUBLE_EQ(*p.options.quitAfterSeconds, 2.5);
    EXPECT_EQ(*p.options.seed, 42u);
    EXPECT_EQ(p.options.script, "t.txt");
    EXPECT_TRUE(p.options.verbose);
    EXPECT_EQ(p.options.renderer, RendererRequest::Accelerated);
    EXPECT_EQ(ParseGameOptions({"--renderer", "software"}).options.renderer, RendererRequest::Software);
}

TEST(GameOptions, AScriptPlaysInTheWindowWithoutHeadlessAndMayKeepToTheClock) {
    const auto p = ParseGameOptions({"--script", "t.txt", "--real-time"});
    ASSERT_EQ(p.error, "");
    EXPECT_FALSE(p.options.headless);
    EXPECT_TRUE(p.options.realTime);
    EXPECT_FALSE(p.options.verbose);
}

// An empty list is valid. The seed stays unset instead of becoming 0, so a caller can tell that
// none was given.
TEST(GameOptions, DefaultsToTheLettersSuiteInAWindow) {
    const auto p = ParseGameOptions({});
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.options.suite, "letters");
    EXPECT_FALSE(p.options.headless);
    EXPECT_FALSE(p.options.seed);
    EXPECT_EQ(p.options.renderer, RendererRequest::Auto);
}

// Covers unknown names, missing values, values out of range and options that don't go together.
// The renderer value auto is refused although Auto is the default: it is had by leaving the option
// out.
TEST(GameOptions, RefusesWhatItCannotUse) {
    const std::vector<std::vector<std::string>> bad = {
        {"--suite", "cards"}, {"--suite"},           {"--seed", "-1"},         {"--seed", "x"},
        {"--seed", "99999999999"}, {"--quit-after", "soon"}, {"--quit-after", "-3"}, {"--frobnicate"},
        {"--scene"}, {"--renderer"}, {"--renderer", "auto"}, {"--renderer", "opengl"},
        {"--real-time"},                                       // no script
        {"--script", "a.txt", "--headless", "--real-time"},  // headless has no clock to keep to
    };
    // Each list is parsed on its own, and its first argument labels a failure, so no list here may
    // be empty.
    for (const auto& args : bad) EXPECT_NE(ParseGameOptions(args).error, "") << args[0];
}

}  // namespace
}  // namespace meadow
