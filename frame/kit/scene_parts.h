#pragma once
// The pieces every scene is built from: the UI root with its background, points pinned
// to the screen's sides (so edge buttons follow the screen from 4:3 to 16:9 and wider), sprites
// and labels.
//
//   GameObject& ui = MakeScreen(world, "Textures/BG_Read");
//   GameObject& topLeft = PinToScreen(ui, "TopLeft", {0, 1});
//   AddSprite(topLeft, "Badge", "Star_On", {70, -70, 0});

#include <string>

#include "platform/core/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"

namespace meadow {

// The shaders the controllers hand to their backgrounds (greyscale is never applied).
inline constexpr const char* kUnlitTransparentColored = "Unlit/Transparent Colored";
inline constexpr const char* kGreyscaleShader = "Unlit/Greyscale";

// The UI root ("UIRoot") with a full-screen background ("BackGround") behind everything.
GameObject& MakeScreen(World& world, const std::string& backgroundTexture);
// The screen's background widget, for the controller's m_BackGround.
TextureWidget* ScreenBackground(GameObject& ui);

// An empty widget that stays on a point of the screen: `relative` (0, 0) is the lower left
// corner, (1, 1) the upper right. Children are placed in UI units from that point.
GameObject& PinToScreen(GameObject& ui, const std::string& name, Vec2 relative);

// A sprite at its own size (or at `size` when given).
Sprite& AddSprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at,
                  int depth, Vec2 size = {});
Label& AddLabel(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                Color color, Vec3 at, int depth);
// An empty widget of a size, a container for others.
Widget& AddContainer(GameObject& parent, const std::string& name, Vec3 at, Vec2 size);

}  // namespace meadow
