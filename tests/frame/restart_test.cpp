// A game restarted through the driver is the app opened again: the suite's first scene, the
// stored settings as they were written, and nothing of the last run's memory.

#include <gtest/gtest.h>

#include <filesystem>

#include "frame/scene_table.h"
#include "frame/settings.h"
#include "platform/testing/driver.h"
#include "platform/testing/script_runner.h"

namespace meadow {
namespace {

TEST(RestartThroughTheDriver, OpensTheFirstSceneWithTheStoredSettingsAndForgetsTheRun) {
    const PlaceholderMaker emptyScene = [](const std::string&) { return [](World&) {}; };
    testing::Driver d({.registerScenes = [&](World& w) { RegisterSuiteScenes(w, Suite::Letters, {}, emptyScene); },
                       .scene = "ReadScene"});
    d.Frames(1);
    Settings::get().isGameMusic(false);        // stored at once
    Settings::get().isPauseScreenOpen = true;  // this run only
    d.world().time().SetTimeScale(0);

    const auto result = testing::RunScript(d, testing::ParseScript("restart\nexpect-scene InGameScreen\n"),
                                           std::filesystem::temp_directory_path());
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_FALSE(Settings::get().isGameMusic());
    EXPECT_FALSE(Settings::get().isPauseScreenOpen);
    EXPECT_EQ(d.world().time().timeScale(), 1);
}

}  // namespace
}  // namespace meadow
