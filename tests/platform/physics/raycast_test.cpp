/*
 * Checks which collider a ray hits and in what order several are listed. The fixture's camera
 * looks along +z from z -10, so a smaller z is nearer; tests place boxes with Box and read the
 * name under a pixel through HitAt. Many checks change the world and cast again with no step
 * between, so the answer must follow the change at once. Destruction is different: the tests run a
 * step before they look again. The last two tests need no camera and use a world without the
 * fixture's setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/render/drawable.h"

namespace meadow {
namespace {

// Stands in for a widget: only its depth matters to rays.
class DepthWidget : public Component, public Drawable {
public:
    explicit DepthWidget(int depth) : m_depth(depth) {}
    void CollectDraws(DrawCollector&) override {}
    int drawDepth() const override { return m_depth; }

private:
    int m_depth;
};

// The tests count on 360 pixels to a world unit, with pixel (640, 360) looking at world (0, 0).
// Pixel 640 + 1.5 x 360 = 1180 thus looks at x 1.5.
class RaycastTest : public ::testing::Test {
protected:
    RaycastTest() {
        world.SetScreenSize({1280, 720});
        camera = world.CreateObject("camera").AddComponent<Camera>();
        camera->transform().SetLocalPosition({0, 0, -10});
    }

    // Depth 0 adds no DepthWidget, so it stands for an object that draws nothing. The collider
    // keeps its default size, which the tests take to be one unit wide: at x 0 it spans -0.5 to
    // 0.5.
    Collider* Box(const std::string& name, Vec3 position, int depth = 0, Transform* parent = nullptr) {
        GameObject& o = world.CreateObject(name, parent);
        o.transform().SetLocalPosition(position);
        if (depth != 0) o.AddComponent<DepthWidget>(depth);
        return o.AddComponent<Collider>();
    }

    // The name hit through a screen pixel, or "" for none.
    std::string HitAt(Vec2 pixel) {
        RaycastHit hit;
        if (!Physics::Raycast(world, camera->ScreenPointToRay(pixel), hit)) return "";
        return hit.collider->gameObject().name();
    }
    std::string HitAtCentre() { return HitAt({640, 360}); }

    World world;
    Camera* camera = nullptr;
};

// "first" is always created before "second", and a depth of 0 means no widget at all. Smaller z is
// nearer the camera.
struct TieCase {
    const char* label;
    float firstZ;
    int firstDepth;
    float secondZ;
    int secondDepth;
    const char* expected;
};

TEST_F(RaycastTest, NearestWinsThenHigherDepthThenLaterObject) {
    const TieCase cases[] = {
        {"same place and depth: the later object", 0, 3, 0, 3, "second"},
        {"same place: the higher depth, made first", 0, 5, 0, 2, "first"},
        {"same place: the higher depth, made later", 0, 2, 0, 5, "second"},
        {"negative depth loses to none", 0, -4, 0, 0, "second"},
        {"nearer beats a higher depth made later", -1, 0, 0, 9, "first"},
        {"a hundredth nearer beats a later object", -0.01f, 0, 0, 0, "first"},
        {"nearer made later", 0, 0, -2, 0, "second"},
    };
    for (const TieCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A world for each case, since boxes left from an earlier case would also lie on the ray
        // and spoil the count of two below.
        World fresh;
        fresh.SetScreenSize({1280, 720});
        Camera* cam = fresh.CreateObject("camera").AddComponent<Camera>();
        auto make = [&](const char* name, float z, int depth) {
            GameObject& o = fresh.CreateObject(name);
            o.transform().SetLocalPosition({0, 0, z});
            if (depth != 0) o.AddComponent<DepthWidget>(depth);
            o.AddComponent<Collider>();
        };
        make("first", c.firstZ, c.firstDepth);
        make("second", c.secondZ, c.secondDepth);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(fresh, cam->ScreenPointToRay({640, 360}), hit));
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        // The list must agree with the single hit about the winner, so both queries have to follow
        // the same tie rules.
        const auto all = Physics::RaycastAll(fresh, cam->ScreenPointToRay({640, 360}));
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all.front().collider, hit.collider);
    }
}

TEST_F(RaycastTest, ColliderNearerTheCameraCoversTheOneBehindAndReportsItsOwnFace) {
    // The high depth would win a tie, but there is none: the cover is 9 units from the camera and
    // the dot 10.
    Collider* dot = Box("checkpoint", {0, 0, 0}, /*depth=*/50);
    dot->size = {0.2f, 0.2f, 0};
    Collider* cover = Box("cover", {0, 0, -1});
    cover->size = {1, 1, 0};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world, camera->ScreenPointToRay({640, 360}), hit));
    EXPECT_EQ(hit.collider, cover);
    EXPECT_FLOAT_EQ(hit.point.z, -1);
    // Outside the cover but on the dot's edge, the dot is hit.
    cover->transform().SetLocalPosition({0.65f, 0, -1});
    // The cover now spans x 0.15 to 1.15 and the dot -0.1 to 0.1. This pixel looks at x -0.09,
    // which is inside the dot alone.
    EXPECT_EQ(HitAt({640 - 0.09f * 360, 360}), "checkpoint");
}

TEST_F(RaycastTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
    GameObject& group = world.CreateObject("group");
    Collider* inner = Box("inner", {0, 0, 0}, 0, &group.transform());
    EXPECT_EQ(HitAtCentre(), "inner");

    inner->SetEnabled(false);
    EXPECT_EQ(HitAtCentre(), "");
    inner->SetEnabled(true);
    EXPECT_EQ(HitAtCentre(), "inner");

    // The object's own flag and that of its parent are tried in turn; either one being off must
    // hide the collider.
    inner->gameObject().SetActive(false);
    EXPECT_EQ(HitAtCentre(), "");
    inner->gameObject().SetActive(true);
    group.SetActive(false);
    EXPECT_EQ(HitAtCentre(), "");
    group.SetActive(true);
    EXPECT_EQ(HitAtCentre(), "inner");

    world.Destroy(&group);
    world.Step(1.0 / 60);
    EXPECT_EQ(HitAtCentre(), "");
    // Destroying the group takes its child along, and the physics system must drop the child's
    // collider too.
    EXPECT_EQ(world.System<PhysicsSystem>().colliderCount(), 0u);
}

TEST_F(RaycastTest, ColliderAddedToAnInactiveObjectIsHitOnceItIsActivated) {
    GameObject& o = world.CreateObject("late");
    o.SetActive(false);
    o.AddComponent<Collider>();
    EXPECT_EQ(HitAtCentre(), "");
    o.SetActive(true);
    EXPECT_EQ(HitAtCentre(), "late");
}

// Rays reuse the boxes of earlier rays; every kind of change must still be seen at once.
TEST_F(RaycastTest, RaysSeeMovesScalesReparentingAndBoxChangesAtOnce) {
    const Vec2 right{640 + 1.5f * 360, 360};  // world (1.5, 0)
    GameObject& holder = world.CreateObject("holder");
    GameObject& other = world.CreateObject("other");
    other.transform().SetLocalPosition({3, 0, 0});
    Collider* box = Box("box", {0, 0, 0}, 0, &holder.transform());
    EXPECT_EQ(HitAtCentre(), "box");
    EXPECT_EQ(HitAt(right), "");

    // The box now spans x 1 to 2, so it has left the centre and covers the right-hand pixel.
    box->transform().SetLocalPosition({1.5f, 0, 0});
    EXPECT_EQ(HitAt(right), "box");
    EXPECT_EQ(HitAtCentre(), "");

    box->transform().SetLocalPosition({0, 0, 0});
    holder.transform().SetLocalScale({4, 1, 1});  // the box now spans x -2..2
    EXPECT_EQ(HitAt(right), "box");
    holder.transform().SetLocalScale({1, 1, 1});
    EXPECT_EQ(HitAt(right), "");

    box->center = {1.5f, 0, 0};
    EXPECT_EQ(HitAt(right), "box");
    box->center = {};
    // A width of 3.2 spans -1.6 to 1.6, just enough to take in x 1.5.
    box->size = {3.2f, 1, 0};
    EXPECT_EQ(HitAt(right), "box");
    box->size = {1, 1, 0};

    box->transform().SetParent(&other.transform());  // keeps local values: now at x 3
    EXPECT_EQ(HitAt(right), "");
    other.transform().SetLocalPosition({1.5f, 0, 0});
    EXPECT_EQ(HitAt(right), "box");
    // The old parent may go; the box must not be read through it.
    world.Destroy(&holder);
    world.Step(1.0 / 60);
    EXPECT_EQ(HitAt(right), "box");
}

TEST_F(RaycastTest, RaycastAllListsEveryBoxNearestFirst) {
    // Created out of order, so creation order cannot produce the expected list. From the camera
    // the three on the ray are 15, 5 and 10 units away; "aside" is off the ray.
    Box("far", {0, 0, 5});
    Box("near", {0, 0, -5});
    Box("middle", {0, 0, 0});
    Box("aside", {5, 0, 0});
    std::vector<std::string> names;
    for (const RaycastHit& h : Physics::RaycastAll(world, camera->ScreenPointToRay({640, 360})))
        names.push_back(h.collider->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"near", "middle", "far"}));
}

TEST_F(RaycastTest, ACollidersTemplateIsHitAsSoonAsItIsInstantiated) {
    // The collider sits on a child of the template's root, and the ray is cast with no step after
    // the instantiation.
    world.templates().Register("Prefabs/card", Template{"card", [](GameObject& root) {
                                                            root.AddChild("face").AddComponent<Collider>();
                                                        }});
    ASSERT_NE(world.Instantiate("Prefabs/card"), nullptr);
    EXPECT_EQ(HitAtCentre(), "face");
}

// The first collider of a world makes the physics system; that may happen inside another
// system's hook, while the world goes through its systems.
TEST(RaycastWithoutColliders, TheFirstColliderMayAppearInsideAnotherSystemsHook) {
    struct Spawner : WorldSystem {
        void OnTweens(World& world) override {
            // The check by name keeps the second step from adding another collider.
            if (!world.Find("late")) world.CreateObject("late").AddComponent<Collider>();
        }
    };
    // Added after Spawner, so the world's systems do not end with the one that causes a new system
    // to be made.
    struct Bystander : WorldSystem {};
    World world;
    world.System<Spawner>();
    world.System<Bystander>();
    // The first step gains the physics system partway through; the second runs with it there from
    // the start.
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(world, Ray{{0, 0, -100}, {0, 0, 1}}, hit));
}

TEST(RaycastWithoutColliders, MissesInAWorldThatNeverHadOne) {
    World world;
    RaycastHit hit;
    // No collider has made a physics system here, so both queries must manage without one.
    EXPECT_FALSE(Physics::Raycast(world, Ray{{0, 0, -100}, {0, 0, 1}}, hit));
    EXPECT_TRUE(Physics::RaycastAll(world, Ray{{0, 0, -100}, {0, 0, 1}}).empty());
}

}  // namespace
}  // namespace meadow
