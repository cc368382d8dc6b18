#include "frame/back_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"

namespace meadow {
namespace {

class BackKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        pause = &world.CreateObject("PausePanel");
        exitPanel = &world.CreateObject("ExitPanel");
        pause->SetActive(false);
        exitPanel->SetActive(false);
    }
    // One frame, with or without a press, then the screen's poll.
    bool Frame(bool press) {
        if (press) world.input().PushBack();
        world.Step(1.0 / 60);
        return HandleBackKey(world,
                             {{pause, [this] { Close(pause, "pause"); }}, {exitPanel, [this] { Close(exitPanel, "exit"); }}},
                             [this] { done.push_back("none open"); });
    }
    void Close(GameObject* panel, const std::string& name) {
        panel->SetActive(false);
        done.push_back("closed " + name);
    }

    World world;
    GameObject* pause = nullptr;
    GameObject* exitPanel = nullptr;
    std::vector<std::string> done;
};

TEST_F(BackKeyTest, ClosesTheTopmostOpenOverlayOnePerPress) {
    pause->SetActive(true);
    exitPanel->SetActive(true);
    EXPECT_TRUE(Frame(true));
    EXPECT_FALSE(Frame(false));
    EXPECT_TRUE(Frame(true));
    EXPECT_TRUE(Frame(true));
    EXPECT_EQ(done, (std::vector<std::string>{"closed exit", "closed pause", "none open"}));
}

TEST_F(BackKeyTest, WithNothingOpenTheScreenDecides) {
    EXPECT_FALSE(Frame(false));
    EXPECT_TRUE(done.empty());
    Frame(true);
    EXPECT_EQ(done, (std::vector<std::string>{"none open"}));
}

}  // namespace
}  // namespace meadow
