#include <gtest/gtest.h>

#include <string>

#include "frame/constants.h"
#include "frame/game_initializer.h"
#include "frame/game_manager.h"
#include "frame/scene_manager.h"
#include "platform/core/world.h"
#include "platform/io/log.h"

namespace meadow {
namespace {

constexpr double kFrame = 1.0 / 60;

// A screen controller that names its successor when its scene starts.
class LeavingScreen : public Component {
public:
    LeavingScreen(float delay, std::string next) : m_delay(delay), m_next(std::move(next)) {}
    void Start() override { StartRoutine(Constants::LoadScene(m_delay, m_next)); }

private:
    float m_delay;
    std::string m_next;
};

// Marks its object persistent when created, as the frame's persistent components do.
class KeptAcrossScenes : public Component {
public:
    void Awake() override { gameObject().world().MarkPersistent(gameObject()); }
};

int CountNamed(const World& world, const std::string& name) {
    int count = 0;
    for (const auto& root : world.roots())
        if (root->name() == name && !root->destroyRequested()) ++count;
    return count;
}

TEST(TimedSceneChange, LoadsTheNamedSceneOnceTheDelayHasPassed) {
    World world;
    double startedAt = -1;
    world.RegisterScene("ModeScene", [](World& w) {
        w.CreateObject("ModeScreen").AddComponent<LeavingScreen>(0.1f, "ReadScene");
    });
    world.RegisterScene("ReadScene", [](World& w) { w.CreateObject("ReadScreen"); });
    world.LoadSceneNow("ModeScene");

    // The controller starts, and its sequence with it, in the first frame.
    while (world.sceneName() == "ModeScene" && world.time().time() < 1) {
        world.Step(kFrame);
        if (startedAt < 0) startedAt = world.time().time();
    }
    ASSERT_EQ(world.sceneName(), "ReadScene");
    const double waited = world.time().time() - startedAt;
    EXPECT_GE(waited, 0.1 - 1e-6);
    EXPECT_LT(waited, 0.1 + kFrame);
    EXPECT_EQ(world.Find("ModeScreen"), nullptr);
    EXPECT_NE(world.Find("ReadScreen"), nullptr);
}

TEST(TimedSceneChange, EndsWithTheControllerThatStartedIt) {
    World world;
    world.RegisterScene("A", [](World& w) { w.CreateObject("Screen").AddComponent<LeavingScreen>(0.3f, "B"); });
    world.RegisterScene("B", [](World& w) { w.CreateObject("B"); });
    world.RegisterScene("C", [](World& w) { w.CreateObject("C"); });
    world.LoadSceneNow("A");
    world.Step(kFrame);
    world.LoadSceneNow("C");
    for (int i = 0; i < 40; ++i) world.Step(kFrame);
    EXPECT_EQ(world.sceneName(), "C");
}

class GameInitializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Template manager{"GameManagerTemplate", [](GameObject& o) { o.AddComponent<GameManager>(); }};
        const Template adverts{"AdvertsTemplate", [](GameObject& o) { o.AddComponent<KeptAcrossScenes>(); }};
        for (const char* scene : {"InGameScreen", "ModeScene"})
            world.RegisterScene(scene, [=](World& w) {
                auto* initializer = w.CreateObject("Initializer").AddComponent<GameInitializer>();
                initializer->m_GameManager = manager;
                initializer->m_AdServiceManager = adverts;
            });
        world.RegisterScene("Empty", [](World& w) { w.CreateObject("Initializer").AddComponent<GameInitializer>(); });
    }
    void Play(const char* scene) {
        world.LoadSceneNow(scene);
        world.Step(kFrame);
    }
    World world;
};

TEST_F(GameInitializerTest, MakesEachPersistentObjectOnceAcrossLoads) {
    for (const char* scene : {"InGameScreen", "ModeScene", "InGameScreen"}) {
        Play(scene);
        EXPECT_EQ(CountNamed(world, "GameManager"), 1) << scene;
        EXPECT_EQ(CountNamed(world, "AdServiceManager"), 1) << scene;
    }
    GameObject* manager = world.Find("GameManager");
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->persistent());
    EXPECT_NE(manager->GetComponent<GameManager>(), nullptr);
    EXPECT_EQ(manager->transform().position(), (Vec3{}));
}

TEST_F(GameInitializerTest, EmptyTemplatesMakeNothing) {
    Play("Empty");
    EXPECT_EQ(world.Find("GameManager", true), nullptr);
    EXPECT_EQ(world.Find("AdServiceManager", true), nullptr);
}

TEST_F(GameInitializerTest, AnInactiveManagerStillCountsAsPresent) {
    Play("InGameScreen");
    world.Find("GameManager")->SetActive(false);
    Play("ModeScene");
    EXPECT_EQ(CountNamed(world, "GameManager"), 1);
}

TEST_F(GameInitializerTest, ManagerCancelsItsOwnAdvertTimerAndLogsPauses) {
    Play("InGameScreen");
    auto* manager = world.Find("GameManager")->GetComponent<GameManager>();
    EXPECT_TRUE(manager->IsInvoking("UpdateTimerForIntAd"));
    for (int i = 0; i < 61; ++i) world.Step(kFrame);
    EXPECT_FALSE(manager->IsInvoking("UpdateTimerForIntAd"));

    log::Capture captured;
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(false);
    EXPECT_TRUE(captured.Contains("Application paused"));
    EXPECT_TRUE(captured.Contains("Application unpaused"));
}

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override { SceneManager::Reset(); }
    void TearDown() override { SceneManager::Reset(); }
};

TEST_F(SceneManagerTest, PopNeedsTwoStackedNames) {
    EXPECT_EQ(SceneManager::PopScene(false), std::nullopt);
    EXPECT_EQ(SceneManager::CurrentScene, std::nullopt);
    SceneManager::PushScene("A");
    EXPECT_EQ(SceneManager::CurrentScene, "A");
    EXPECT_EQ(SceneManager::PopScene(true), "PlayScene");
    EXPECT_EQ(SceneManager::CurrentScene, "PlayScene");
    EXPECT_EQ(SceneManager::PopScene(false), std::nullopt);
}

TEST_F(SceneManagerTest, PopToANameOnTheStackOnly) {
    SceneManager::PushScene("A");
    SceneManager::PushScene("B");
    SceneManager::PushScene("C");
    SceneManager::PopSceneTo("Z");
    EXPECT_EQ(SceneManager::CurrentScene, "C");
    SceneManager::PopSceneTo("A");
    EXPECT_EQ(SceneManager::CurrentScene, "A");
    EXPECT_EQ(SceneManager::PopScene(false), "PlayScene");
}

TEST_F(SceneManagerTest, PopupsAndSceneChanges) {
    EXPECT_EQ(SceneManager::CancelPopup(), std::nullopt);
    SceneManager::AddPopup("one");
    SceneManager::AddPopup("two");
    EXPECT_EQ(SceneManager::CancelPopup(), "two");

    World world;
    world.RegisterScene("LoadingScene", [](World& w) { w.CreateObject("Loading"); });
    world.RegisterScene("Target", [](World& w) { w.CreateObject("Target"); });
    SceneManager::ChangeScene("Target");
    EXPECT_EQ(SceneManager::CurrentScene, "Target");
    EXPECT_EQ(world.sceneName(), "");
    SceneManager::ChangeScene("Target", true);
    world.Step(kFrame);
    EXPECT_EQ(world.sceneName(), "LoadingScene");
    SceneManager::ChangeSceneAsync();
    world.Step(kFrame);
    EXPECT_EQ(world.sceneName(), "Target");
}

}  // namespace
}  // namespace meadow
