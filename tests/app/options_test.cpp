#include <gtest/gtest.h>

#include "app/options.h"

namespace meadow {
namespace {

TEST(GameOptions, ReadsEveryOption) {
    const auto p = ParseGameOptions({"--suite", "memory", "--scene", "ChessInGame", "--fullscreen", "--data-dir", "/tmp/d",
                                     "--headless", "--quit-after", "2.5", "--seed", "42", "--script", "t.txt"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.suite, "memory");
    EXPECT_EQ(p.options.scene, "ChessInGame");
    EXPECT_TRUE(p.options.fullscreen);
    EXPECT_EQ(p.options.dataDir, "/tmp/d");
    EXPECT_TRUE(p.options.headless);
    EXPECT_DOUBLE_EQ(*p.options.quitAfterSeconds, 2.5);
    EXPECT_EQ(*p.options.seed, 42u);
    EXPECT_EQ(p.options.script, "t.txt");
}

TEST(GameOptions, DefaultsToTheLettersSuiteInAWindow) {
    const auto p = ParseGameOptions({});
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.options.suite, "letters");
    EXPECT_FALSE(p.options.headless);
    EXPECT_FALSE(p.options.seed);
}

TEST(GameOptions, RefusesWhatItCannotUse) {
    const std::vector<std::vector<std::string>> bad = {
        {"--suite", "cards"}, {"--suite"},           {"--seed", "-1"},         {"--seed", "x"},
        {"--seed", "99999999999"}, {"--quit-after", "soon"}, {"--quit-after", "-3"}, {"--frobnicate"},
        {"--script", "a.txt"},  // needs --headless
        {"--scene"},
    };
    for (const auto& args : bad) EXPECT_NE(ParseGameOptions(args).error, "") << args[0];
}

}  // namespace
}  // namespace meadow
