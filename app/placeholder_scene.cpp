/*
 * Returns a builder that puts the scene's name on a background and hands the way out to a
 * PlaceholderScreenScript, which acts on taps and the back key.
 */
#include "app/placeholder_scene.h"

#include "app/placeholder_screen.h"
#include "frame/kit/button.h"
#include "frame/kit/look.h"
#include "frame/kit/scene_parts.h"

namespace meadow {
namespace {

constexpr Vec3 kCornerButton{70, -70, 0};

}  // namespace

SceneBuilder PlaceholderScene(std::string sceneName, PlaceholderWayOut wayOut) {
    // Captures copies of both arguments, since the builder can run after this call has returned.
    return [sceneName, wayOut](World& world) {
        GameObject& ui = MakeScreen(world, wayOut.background);
        AddLabel(ui, sceneName, sceneName, look::kTitleSize, look::kTitle, {}, look::kContentDepth);
        auto* screen = ui.AddChild("PlaceholderScreen").AddComponent<PlaceholderScreenScript>();
        screen->backTo = wayOut.backTo;
        screen->leaveDelay = wayOut.leaveDelay;
        screen->tapSound = wayOut.tapSound;
        // Without a target m_BackButton stays null, which Start() checks before binding a tap.
        if (!wayOut.backTo.empty()) {
            GameObject& topLeft = PinToScreen(ui, "TopLeft", {0, 1});
            screen->m_BackButton = &AddButton(topLeft, "BackButton", {.sprite = "Button_Back"}, kCornerButton);
        }
    };
}

}  // namespace meadow
