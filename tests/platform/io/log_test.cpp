#include "platform/io/log.h"

#include <gtest/gtest.h>

namespace meadow::log {
namespace {

// A player's terminal shows warnings and errors only; --verbose shows the info lines too. A sink
// (the tests' capture) always gets everything.
TEST(Log, StderrShowsInfoLinesOnlyWhenAskedAndASinkGetsEveryLine) {
    ::testing::internal::CaptureStderr();
    Info("Sound Track Id : 0");
    Warning("a missing clip");
    SetStderrLevel(Level::Info);
    Info("OPENING RESOURCE");
    SetStderrLevel(Level::Warning);
    const std::string shown = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(shown, "[warning] a missing clip\n[info] OPENING RESOURCE\n");

    Capture capture;
    Info("Sound Track Id : 1");
    EXPECT_TRUE(capture.Contains("info: Sound Track Id : 1"));
}

}  // namespace
}  // namespace meadow::log
