/*
 * Runs real programs to check how arguments, exit codes and start failures come back, then uses
 * soxi to measure clips made by RenderSpeech.
 */
#include "tools/assetgen/process.h"

#include <gtest/gtest.h>

#include "tests/tools/assetgen/temp_dir.h"
#include "tools/assetgen/speech.h"

namespace meadow::assetgen {
namespace {

TEST(ProcessTest, ArgumentsReachTheProgramUnchangedWithoutAShell) {
    // A shell would split this at the semicolon, run id and trip over the unmatched quotes; printf
    // must give it back character for character.
    const std::string tricky = "a b; echo gotcha $(id) `id` | cat > x && rm -rf '\"";
    EXPECT_EQ(ProgramVersion({"printf", "%s", tricky}), tricky);
}

TEST(ProcessTest, ExitCodesAndMissingProgramsAreReported) {
    EXPECT_TRUE(RunProcess({"true"}).Ok());
    EXPECT_EQ(RunProcess({"false"}).exitCode, 1);
    const ProcessResult missing = RunProcess({"no-such-program-assetgen"});
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.errorText.find("no-such-program-assetgen"), std::string::npos);
    EXPECT_THROW(RunOrThrow({"sox", "/no/such/input.wav", "/tmp/never.wav"}), std::runtime_error);
}

// Words come from content files; one that looks like an option must still be spoken as text.
TEST(SpeechTest, TextThatLooksLikeAnOptionIsSpokenNotObeyed) {
    testing::TempDir dir;
    for (const char* text : {"--help", "-w /tmp/elsewhere.wav", "cat"}) {
        // The folder is made and removed on each pass, so a clip found below was written for this
        // text and not for the one before.
        std::filesystem::create_directories(dir.path() / "job");
        const auto out = dir.path() / "job" / "clip.ogg";
        RenderSpeech({text, {}}, out);
        ASSERT_TRUE(std::filesystem::exists(out)) << text;
        const double seconds = std::stod(ProgramVersion({"soxi", "-D", out.string()}));
        EXPECT_GT(seconds, 0.15) << text;
        EXPECT_LT(seconds, 4.0) << text;
        std::filesystem::remove_all(dir.path() / "job");
    }
    // This file would exist had "-w" been taken as an option.
    EXPECT_FALSE(std::filesystem::exists("/tmp/elsewhere.wav"));
}

}  // namespace
}  // namespace meadow::assetgen
