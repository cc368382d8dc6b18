#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace meadow {
namespace {

// A widget anchored while its scene is being built and hidden before the build ends was left in
// the layout after its scene went (a use-after-free under the sanitizer).
TEST(AnchorLifetime, AWidgetHiddenBeforeItsSceneStartedLeavesTheLayoutWithItsScene) {
    World world;
    world.RegisterScene("Built", [](World& w) {
        GameObject& ui = MakeUIRoot(w, "UIRoot").gameObject();
        GameObject& logo = ui.AddChild("Logo");
        auto* widget = logo.AddComponent<Widget>();
        widget->SetAnchor(ui, 10, 10, -10, -10);
        logo.SetActive(false);
    });
    world.RegisterScene("Next", [](World& w) { MakeUIRoot(w, "UIRoot"); });
    ASSERT_TRUE(world.LoadSceneNow("Built"));
    // Left before a single frame ran its layout.
    ASSERT_TRUE(world.LoadSceneNow("Next"));
    for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(world.sceneName(), "Next");
    EXPECT_EQ(world.Find("Logo", true), nullptr);
}

}  // namespace
}  // namespace meadow
