// A scene is laid out as soon as it is built: its controllers read anchored sizes and laid-out
// tables in Start (and Awake) as they will be drawn, on any screen.

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/ui/table.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace meadow {
namespace {

// Notes what the area and the table look like when its scene starts.
class AreaProbe : public Component {
public:
    Widget* area = nullptr;
    Table* table = nullptr;
    float widthAtStart = -1;
    float lastCellXAtStart = -1;

    void Start() override {
        widthAtStart = area->width();
        lastCellXAtStart = table->transform().GetChild(2).localPosition().x;
    }
};

TEST(SceneLayout, ControllersStartWithTheirSceneAlreadyLaidOut) {
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}}) {
        SCOPED_TRACE(screen.x);
        World world;
        world.SetScreenSize(screen);
        world.RegisterScene("Areas", [](World& w) {
            GameObject& ui = MakeUIRoot(w, "UIRoot").gameObject();
            auto* area = ui.AddChild("Area").AddComponent<Widget>();
            area->SetAnchor(ui, 40, 30, -360, -100);
            auto* table = area->gameObject().AddChild("Table").AddComponent<Table>();
            table->columns = 3;
            for (const char* name : {"a", "b", "c"})
                table->gameObject().AddChild(name).AddComponent<Widget>()->SetDimensions(50, 50);
            auto* probe = ui.AddChild("Probe").AddComponent<AreaProbe>();
            probe->area = area;
            probe->table = table;
        });
        ASSERT_TRUE(world.LoadSceneNow("Areas"));
        const float uiWidth = screen.x / screen.y * 720;
        auto* probe = world.Find("Probe")->GetComponent<AreaProbe>();
        world.Step(1.0 / 60);
        EXPECT_NEAR(probe->widthAtStart, uiWidth - 400, 1e-2);
        EXPECT_GT(probe->lastCellXAtStart, 0) << "the table was not laid out";
    }
}

}  // namespace
}  // namespace meadow
