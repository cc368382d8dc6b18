/*
 * Checks the order in which the world calls its components and when changes to objects take
 * effect. Recorder components write each call into one shared list, and the tests compare that
 * list with the exact sequence expected, clearing it between stages. Waking and enabling happen
 * during the call that causes them, Start and Update during a step, and destruction and scene
 * changes at the end of a step. The later tests cover lookup by path, templates and moving an
 * object to a new parent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/io/log.h"

namespace meadow {
namespace {

// Outlives the world of a single test, so the fixture empties it before each one.
std::vector<std::string> g_events;

// Logs each callback as its tag, a dot and the callback's name, so that several components can be
// told apart in one list.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : m_tag(std::move(tag)) {}
    void Awake() override { g_events.push_back(m_tag + ".Awake"); }
    void OnEnable() override { g_events.push_back(m_tag + ".OnEnable"); }
    void OnDisable() override { g_events.push_back(m_tag + ".OnDisable"); }
    void Start() override { g_events.push_back(m_tag + ".Start"); }
    void Update() override { g_events.push_back(m_tag + ".Update"); }
    void OnDestroy() override { g_events.push_back(m_tag + ".OnDestroy"); }

private:
    std::string m_tag;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    void Step() { world.Step(1.0 / 60); }
    World world;
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdateThenUpdateInCreationOrder) {
    world.CreateObject("a").AddComponent<Recorder>("a");
    world.CreateObject("b").AddComponent<Recorder>("b");
    // No step has run yet: AddComponent itself woke and enabled each component.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    g_events.clear();
    Step();
    // Both Starts come before the first Update, so an Update may count on its neighbours having
    // started.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
    g_events.clear();
    Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationToAwakeAndStart) {
    GameObject& parent = world.CreateObject("parent");
    parent.SetActive(false);
    parent.AddChild("child").AddComponent<Recorder>("c");
    Step();
    EXPECT_TRUE(g_events.empty());
    parent.SetActive(true);
    // Activation wakes and enables the child inside SetActive; only Start waits for the step.
    EXPECT_EQ(g_events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    g_events.clear();
    Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"c.Start", "c.Update"}));
    g_events.clear();
    parent.SetActive(false);
    Step();
    // Switched off, the child gets OnDisable once and no Update, and it is not destroyed.
    EXPECT_EQ(g_events, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(LifecycleTest, ChildThatIsInactiveItselfStaysQuietWhenParentToggles) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = parent.AddChild("child");
    child.AddComponent<Recorder>("c");
    child.SetActive(false);
    // Drops what adding the child and switching it off logged, so the list shows the parent's
    // toggling alone.
    g_events.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{}));
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilTheTreeAndFieldsAreSet) {
    // `seen` tells three outcomes apart: -1 when Awake has not run, -2 when it ran without the
    // field, otherwise the value found.
    struct NeedsField : Component {
        int* field = nullptr;
        int seen = -1;
        void Awake() override { seen = field ? *field : -2; }
    };
    int value = 7;
    NeedsField* c = nullptr;
    {
        // Holds Awake back until the block closes. Without it AddComponent would call Awake before
        // the next line sets the field, and `seen` would be -2.
        World::BuildScope scope(world);
        c = world.CreateObject("x").AddComponent<NeedsField>();
        c->field = &value;
        EXPECT_EQ(c->seen, -1);
    }
    EXPECT_EQ(c->seen, 7);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndRefsGoEmpty) {
    GameObject& card = world.CreateObject("card");
    card.AddComponent<Recorder>("card");
    // Does not keep the object alive: it reads as empty once the object is gone, where the plain
    // reference `card` would dangle.
    Ref<GameObject> ref(&card);
    Step();
    g_events.clear();
    world.Destroy(&card);
    EXPECT_TRUE(ref);  // still there until the frame ends
    Step();
    EXPECT_FALSE(ref);
    // Alive until the frame ends: it still gets this frame's Update.
    EXPECT_EQ(g_events, (std::vector<std::string>{"card.Update", "card.OnDisable", "card.OnDestroy"}));
    EXPECT_EQ(world.Find("card"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
    Ref<GameObject> burst(&world.CreateObject("fx_stars"));
    world.Destroy(burst.Get(), 0.5f);
    // 0.5 s is 30 frames at 60 Hz; after 29 the burst is still there, and the next step removes
    // it.
    for (int i = 0; i < 29; ++i) Step();
    EXPECT_TRUE(burst);
    Step();
    EXPECT_FALSE(burst);
}

TEST_F(LifecycleTest, SceneLoadDestroysSceneObjectsKeepsPersistentAndStartsNextFrame) {
    world.RegisterScene("One", [](World& w) { w.CreateObject("one").AddComponent<Recorder>("one"); });
    world.RegisterScene("Two", [](World& w) { w.CreateObject("two").AddComponent<Recorder>("two"); });
    ASSERT_TRUE(world.LoadSceneNow("One"));
    // Made while scene One is current, so it would go with that scene but for MarkPersistent.
    GameObject& music = world.CreateObject("LoopBGSoundManager");
    music.AddComponent<Recorder>("music");
    world.MarkPersistent(music);
    Step();
    g_events.clear();
    // Only asks for the change; the scene's name stays the same until the step below carries it
    // out.
    world.LoadScene("Two");
    EXPECT_EQ(world.sceneName(), "One");
    Step();
    EXPECT_EQ(world.sceneName(), "Two");
    // One step does it all: the old scene gets its last Update, is taken down, and the new one
    // wakes. Its Start is left for the next frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"one.Update", "music.Update", "one.OnDisable", "one.OnDestroy",
                                                  "two.Awake", "two.OnEnable"}));
    g_events.clear();
    Step();
    // The new scene's Start comes before any Update, but music is older than "two" and so updates
    // first.
    EXPECT_EQ(g_events, (std::vector<std::string>{"two.Start", "music.Update", "two.Update"}));
    EXPECT_NE(world.Find("LoopBGSoundManager"), nullptr);
    EXPECT_EQ(world.Find("one"), nullptr);
}

TEST_F(LifecycleTest, UnknownSceneIsLoggedAndCurrentSceneStays) {
    world.RegisterScene("Home", [](World& w) { w.CreateObject("home"); });
    world.LoadSceneNow("Home");
    // Set up before the request, so the message is caught whether the request or the step logs it.
    log::Capture capture;
    world.LoadScene("Nowhere");
    world.Step(1.0 / 60);
    EXPECT_EQ(world.sceneName(), "Home");
    EXPECT_NE(world.Find("home"), nullptr);
    EXPECT_TRUE(capture.Contains("Nowhere"));
}

TEST_F(LifecycleTest, FindByPathAndSkipsInactiveUnlessAsked) {
    GameObject& root = world.CreateObject("UI Root");
    GameObject& panel = root.AddChild("Panel");
    panel.AddChild("PlayButton");
    panel.SetActive(false);
    EXPECT_EQ(world.Find("PlayButton"), nullptr);
    // The path may begin below the root; the second argument lets the search see inactive objects.
    EXPECT_NE(world.Find("Panel/PlayButton", true), nullptr);
    panel.SetActive(true);
    EXPECT_EQ(world.Find("UI Root/Panel/PlayButton"), world.Find("PlayButton"));
}

TEST_F(LifecycleTest, TemplatesBuildFreshTreesAndMissingOnesLogOnce) {
    // The first string is the key to ask for, "fx" the name the built root gets, and the function
    // fills that root with children.
    world.templates().Register("FX/star", {"fx", [](GameObject& o) { o.AddChild("spark"); }});
    GameObject* a = world.Instantiate("FX/star");
    GameObject* b = world.Instantiate("FX/star");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "fx");
    EXPECT_EQ(a->transform().childCount(), 1);
    log::Capture capture;
    EXPECT_EQ(world.Instantiate("FX/none"), nullptr);
    EXPECT_EQ(world.Instantiate("FX/none"), nullptr);
    // Both calls return null, but a missing key is logged only the first time.
    EXPECT_EQ(capture.Count("FX/none"), 1);
}

TEST_F(LifecycleTest, ReparentKeepsWorldPositionWhenAsked) {
    GameObject& a = world.CreateObject("a");
    a.transform().SetLocalPosition({10, 0, 0});
    a.transform().SetLocalScale({2, 2, 1});
    GameObject& b = world.CreateObject("b");
    b.transform().SetLocalPosition({4, 6, 0});
    b.transform().SetParent(&a.transform(), true);
    const Vec3 p = b.transform().position();
    EXPECT_FLOAT_EQ(p.x, 4);
    EXPECT_FLOAT_EQ(p.y, 6);
    // The parent stands at x 10 with scale 2, so world x 4 becomes (4 - 10) / 2 = -3.
    EXPECT_FLOAT_EQ(b.transform().localPosition().x, -3);
}

}  // namespace
}  // namespace meadow
