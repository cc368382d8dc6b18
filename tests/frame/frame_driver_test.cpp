// The frame as the test driver plays it: start-up objects, the timed scene change and the music
// object, over a few scene changes.

#include <gtest/gtest.h>

#include <string>

#include "frame/constants.h"
#include "frame/game_initializer.h"
#include "frame/game_manager.h"
#include "frame/loop_bg_sound_manager.h"
#include "frame/settings.h"
#include "platform/testing/driver.h"

namespace meadow {
namespace {

// A screen that makes sure of the music object, then moves on to `next` after `delay`.
class PassingScreen : public Component {
public:
    Template m_LoopBGSoundManager;
    Loop_BG_Sound_Manager* loop_BG_Sound_Manager = nullptr;
    float delay = 0;
    std::string next;

    void Awake() override { EnsureLoopBGSoundManager(gameObject().world(), m_LoopBGSoundManager); }
    void Start() override {
        loop_BG_Sound_Manager = FindLoopBGSoundManager(gameObject().world());
        if (!next.empty()) StartRoutine(Constants::LoadScene(delay, next));
    }
};

const Template kMusic{"LoopBGSoundManager", [](GameObject& object) {
                          auto* source = object.AddComponent<AudioSource>();
                          object.AddComponent<Loop_BG_Sound_Manager>()->sourceList = {source};
                      }};

SceneBuilder Screen(float delay, std::string next, bool initializer) {
    return [=](World& world) {
        if (initializer)
            world.CreateObject("Initializer").AddComponent<GameInitializer>()->m_GameManager =
                Template{"GameManager", [](GameObject& o) { o.AddComponent<GameManager>(); }};
        auto* screen = world.CreateObject("Screen").AddComponent<PassingScreen>();
        screen->m_LoopBGSoundManager = kMusic;
        screen->delay = delay;
        screen->next = next;
    };
}

void RegisterTour(World& world) {
    world.RegisterScene("InGameScreen", Screen(0.3f, "ModeScene", true));
    world.RegisterScene("ModeScene", Screen(0.1f, "ReadScene", false));
    world.RegisterScene("ReadScene", Screen(0.1f, "ModeScene", false));
}

int RootsNamed(World& world, const std::string& name) {
    int count = 0;
    for (const auto& root : world.roots()) count += root->name() == name ? 1 : 0;
    return count;
}

TEST(FrameThroughTheDriver, PersistentObjectsAreMadeOnceWhileScenesChangeOnTime) {
    testing::Driver driver({.registerScenes = RegisterTour, .scene = "InGameScreen"});
    World& world = driver.world();
    driver.Advance(0.25);
    EXPECT_EQ(world.sceneName(), "InGameScreen");
    driver.Advance(0.1);
    EXPECT_EQ(world.sceneName(), "ModeScene");
    driver.Advance(0.15);
    EXPECT_EQ(world.sceneName(), "ReadScene");
    driver.Advance(1);
    EXPECT_EQ(RootsNamed(world, "LoopBGSoundManager"), 1);
    EXPECT_EQ(RootsNamed(world, "GameManager"), 1);
    EXPECT_NE(world.Find("Screen")->GetComponent<PassingScreen>()->loop_BG_Sound_Manager, nullptr);
    // A fresh install's switches, in the driver's own data folder.
    EXPECT_TRUE(Settings::get().isGameMusic());
}

}  // namespace
}  // namespace meadow
