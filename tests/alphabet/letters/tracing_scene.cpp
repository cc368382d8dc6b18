/*
 * Builds the tracing scene in code and gives tests handles to it. RegisterTracingScene returns a
 * callback that registers the letters suite and then a scene whose builder lays out the checkpoint
 * groups, star rows, crayons and buttons and wires them to DrawLine and the scorer. Tracing and
 * LitStars later look the running objects up by name, so the object names used while building are
 * a contract with them and with the tests that search by name.
 */
#include "tracing_scene.h"

#include <gtest/gtest.h>

#include "frame/kit/scene_parts.h"
#include "frame/settings.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget_collider.h"

namespace meadow::testing {
namespace {

GameObject& AddTapTarget(GameObject& parent, const std::string& name, Vec3 at) {
    Sprite& sprite = AddSprite(parent, name, "Button_Replay", at, 5);
    ResizeCollider(sprite);
    return sprite.gameObject();
}

void BuildTracingScene(World& world, const TracingGroups& groups) {
    World::BuildScope scope(world);
    UIRoot& root = MakeUIRoot(world, "UIRoot");
    GameObject& ui = root.gameObject();

    auto* screen = world.CreateObject("Screen").AddComponent<WriteSceenScript>();
    screen->SetEnabled(false);
    screen->isDrawEnable = true;

    // The position in each list is the letter number a reset message carries, so the groups must
    // be added in letter order; the same index goes into the object's name.
    std::vector<GameObject*> upper, lower;
    GameObject& points = ui.AddChild("Points");
    for (std::size_t i = 0; i < groups.upper.size(); ++i)
        upper.push_back(&AddCheckpointGroup(points, "Upper_" + std::to_string(i), groups.upper[i], groups.colliderSide, 8));
    for (std::size_t i = 0; i < groups.lower.size(); ++i)
        lower.push_back(&AddCheckpointGroup(points, "Lower_" + std::to_string(i), groups.lower[i], groups.colliderSide, 8));
    const StarRow first = AddStarRow(ui, "StarsPro", {-400, 300, 0}, {60, 0}, 0.5f, 2);
    const StarRow second = AddStarRow(ui, "StarsFree", {400, 300, 0}, {60, 0}, 0.5f, 2);
    // The scorer takes the checkpoint groups and both star rows as arguments, so it can only be
    // added once those are built.
    AddPlayHandler(ui, upper, lower, first, second);

    const Crayons pro = AddCrayons(ui, "CrayonsPro", {-500, -300, 0}, 50, 0.5f, 2);
    const Crayons free = AddCrayons(ui, "CrayonsFree", {-500, 100, 0}, 50, 0.5f, 2);
    GameObject& area = AddContainer(ui, "Area", {}, kTracingArea).gameObject();
    GameObject& drawLineObject = ui.AddChild("DrawLine");
    // Half the area's width to the left, -600 / 2 = -300, puts this object's origin on the left
    // border of the writing area.
    drawLineObject.transform().SetLocalPosition({-kTracingArea.x / 2, 0, 0});
    auto* panel = drawLineObject.AddChild("Panel").AddComponent<Panel>();
    // The panel is tied to the area with slack: a whole area width, 600, on the left, none on the
    // right, and 400 / 48, about 8.33, below and above.
    panel->SetAnchor(Side::Left, &area, 0, -kTracingArea.x);
    panel->SetAnchor(Side::Right, &area, 1, 0);
    panel->SetAnchor(Side::Bottom, &area, 0, -kTracingArea.y / 48);
    panel->SetAnchor(Side::Top, &area, 1, kTracingArea.y / 48);
    auto* drawLine = drawLineObject.AddComponent<DrawLine>();
    // Each colour gets the crayon of both layouts.
    drawLine->m_RedColorButton = {pro.red, free.red};
    drawLine->m_YellowColorButton = {pro.yellow, free.yellow};
    drawLine->m_BlueColorButton = {pro.blue, free.blue};
    drawLine->_WriteSceenScript = screen;
    drawLine->m_UIPanel = panel;
    drawLine->m_EraserButton = &AddTapTarget(ui, "EraserButton", {500, -100, 0});
    drawLine->m_ReplayButton = &AddTapTarget(ui, "ReplayButton", {500, -250, 0});
    drawLine->MyCamera = root.camera();
    drawLine->m_Parent = &world.CreateObject("Lines");
    // The screen and the crayon point at each other, so this half of the link has to wait until
    // DrawLine exists.
    screen->_DrawLine = drawLine;
}

}  // namespace

// The spot with index 3 lies at x = -260 + 40 * 3 = -140. Index 14 is the first at 300, so a row
// of 20 ends at x = 500, well outside the writing area. A count of zero gives an empty list.
std::vector<CheckpointSpot> RowOfSpots(int count, const std::string& prefix, float y) {
    std::vector<CheckpointSpot> spots;
    for (int i = 0; i < count; ++i) spots.push_back({prefix + std::to_string(i), {-260 + 40.0f * static_cast<float>(i), y}});
    return spots;
}

std::function<void(World&)> RegisterTracingScene(TracingGroups groups) {
    // Both lambdas hold their own copy of the groups, because the scene is built after this
    // function has returned and its parameter is gone.
    return [groups](World& world) {
        RegisterLettersSuite(world);
        world.RegisterScene(kTracingScene, [groups](World& w) { BuildTracingScene(w, groups); });
    };
}

// The scene must already be loaded when this is constructed, since the lookups are dereferenced at
// once. The references are valid only as long as that scene's objects live.
Tracing::Tracing(Driver& driver)
    : screen(*driver.Find("Screen")->GetComponent<WriteSceenScript>()),
      drawLine(*driver.Find("DrawLine")->GetComponent<DrawLine>()),
      scorer(*driver.Find("PlayHandler")->GetComponent<PlayHandler>()) {}

// A mismatch between the rows is recorded as a test failure but does not stop the test; the first
// row's result is still returned.
std::string LitStars(Driver& driver) {
    std::string first, second;
    for (int i = 1; i <= 3; ++i) {
        const std::string star = "Star_" + std::to_string(i);
        // A star is lit when it is switched on, whether or not its layout shows.
        if (driver.Find("StarsPro/" + star + "/" + star + "_On")->activeSelf()) first += std::to_string(i);
        if (driver.Find("StarsFree/" + star + "/" + star + "_On")->activeSelf()) second += std::to_string(i);
    }
    EXPECT_EQ(first, second) << "both rows of stars light together";
    return first;
}

}  // namespace meadow::testing
