/*
 * Builds the object tree of a screen from named children, each fitted with the widget it needs.
 * MakeScreen makes the root and the background, PinToScreen adds points that follow the screen's
 * edges, and the Add functions hang sprites, labels and containers under whatever parent they are
 * given. They return what they made, so the caller can go on changing it or put children under it.
 */
#include "frame/kit/scene_parts.h"

#include "frame/kit/look.h"
#include "platform/ui/ui_root.h"

namespace meadow {
namespace {

// The backgrounds are drawn 1600 x 720: the middle 960 is what matters, the rest fills wide screens.
constexpr Vec2 kBackgroundSize{1600, 720};
// Shared by MakeScreen and ScreenBackground: the background is found again by this name alone.
constexpr const char* kBackgroundName = "BackGround";

}  // namespace

GameObject& MakeScreen(World& world, const std::string& backgroundTexture) {
    GameObject& ui = MakeUIRoot(world, "UIRoot").gameObject();
    auto* background = ui.AddChild(kBackgroundName).AddComponent<TextureWidget>();
    background->texturePath = backgroundTexture;
    background->SetDimensions(kBackgroundSize.x, kBackgroundSize.y);
    background->depth = look::kBackgroundDepth;
    return ui;
}

// Null when `ui` has no such child, or when the child carries no TextureWidget.
TextureWidget* ScreenBackground(GameObject& ui) {
    Transform* background = ui.transform().Find(kBackgroundName);
    return background ? background->gameObject().GetComponent<TextureWidget>() : nullptr;
}

GameObject& PinToScreen(GameObject& ui, const std::string& name, Vec2 relative) {
    GameObject& pin = ui.AddChild(name);
    auto* widget = pin.AddComponent<Widget>();
    widget->SetDimensions(0, 0);
    // Opposite sides are anchored to the same fraction of the screen, which shrinks the widget to
    // a point. With `relative` {0, 1} left and right both lie on the screen's left edge, bottom
    // and top both on its top edge.
    widget->SetAnchor(Side::Left, &ui, relative.x, 0);
    widget->SetAnchor(Side::Right, &ui, relative.x, 0);
    widget->SetAnchor(Side::Bottom, &ui, relative.y, 0);
    widget->SetAnchor(Side::Top, &ui, relative.y, 0);
    return pin;
}

Sprite& AddSprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at, int depth,
                  Vec2 size) {
    GameObject& o = parent.AddChild(name);
    o.transform().SetLocalPosition(at);
    auto* s = o.AddComponent<Sprite>();
    s->SetSpriteName(sprite);
    // Both sides must be positive for `size` to count: {200, 0} still gives the sprite's own size.
    // The sprite name has to be set before this, as that size comes from the sprite.
    if (size.x > 0 && size.y > 0)
        s->SetDimensions(size.x, size.y);
    else
        s->MakePixelPerfect();
    s->depth = depth;
    return *s;
}

Label& AddLabel(GameObject& parent, const std::string& name, const std::string& text, float fontSize, Color color,
                Vec3 at, int depth) {
    GameObject& o = parent.AddChild(name);
    o.transform().SetLocalPosition(at);
    auto* l = o.AddComponent<Label>();
    l->SetText(text);
    l->SetFontSize(fontSize);
    l->SetBold(true);
    l->color = color;
    l->depth = depth;
    return *l;
}

Widget& AddContainer(GameObject& parent, const std::string& name, Vec3 at, Vec2 size) {
    GameObject& o = parent.AddChild(name);
    o.transform().SetLocalPosition(at);
    auto* w = o.AddComponent<Widget>();
    w->SetDimensions(size.x, size.y);
    return *w;
}

}  // namespace meadow
