/*
 * Builds a demo screen under one UI root: a background, a title, three letter buttons, a picture
 * and a wavy line. AddSprite and AddLabel return the widgets they make, so the caller can resize
 * them, bind taps or start a tween. A ShowcaseScript on its own child object then repeats a star
 * effect, placed under the root through the burstParent pointer the builder gives it.
 */
#include "app/showcase_scene.h"

#include <cmath>

#include "platform/audio/audio.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/texture_widget.h"
#include "platform/ui/tween/tween_scale.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
namespace {

constexpr const char* kBurst = "FX/FX_Prefabs/fx_stars";

// Bursts stars over the letters now and then, and says "tap" when a letter is tapped.
class ShowcaseScript : public Component {
public:
    // Has to be set before Start(), whose first burst already uses it.
    Transform* burstParent = nullptr;

    void Start() override {
        Burst();
        // The repeat first fires after 2.5 s, hence the direct call above. An effect is destroyed
        // after 2.4 s, 0.1 s before the next is due, so they don't pile up.
        InvokeRepeating("Burst", 2.5f, 2.5f, [this] { Burst(); });
    }

private:
    void Burst() {
        // A null result skips this burst and leaves the repeat running.
        if (GameObject* fx = gameObject().world().Instantiate(kBurst, burstParent)) {
            fx->transform().SetLocalPosition({0, 60, -100});
            gameObject().world().Destroy(fx, 2.4f);
        }
    }
};

Sprite& AddSprite(GameObject& parent, const char* name, const char* sprite, Vec3 at, int depth) {
    GameObject& o = parent.AddChild(name);
    o.transform().SetLocalPosition(at);
    auto* s = o.AddComponent<Sprite>();
    s->SetSpriteName(sprite);
    // Sizes the widget from its sprite, so the name has to be set first; a caller's SetDimensions
    // then overrides it.
    s->MakePixelPerfect();
    s->depth = depth;
    return *s;
}

Label& AddLabel(GameObject& parent, const char* name, const char* text, Vec3 at, float size, Color color, int depth) {
    GameObject& o = parent.AddChild(name);
    o.transform().SetLocalPosition(at);
    auto* l = o.AddComponent<Label>();
    l->SetText(text);
    l->SetFontSize(size);
    l->SetBold(true);
    l->color = color;
    l->depth = depth;
    return *l;
}

}  // namespace

void BuildShowcaseScene(World& world) {
    UIRoot& root = MakeUIRoot(world, "UIRoot");
    GameObject& ui = root.gameObject();

    GameObject& background = ui.AddChild("Background");
    auto* texture = background.AddComponent<TextureWidget>();
    texture->texturePath = "Textures/BG_Meadow";
    texture->SetDimensions(1600, 720);
    texture->depth = -10;

    AddLabel(ui, "Title", "Crayon Meadow", {0, 250, 0}, 72, {0.25f, 0.3f, 0.6f, 1}, 5);

    // Three letter buttons: the sprites and labels every screen is made of.
    const char* letters[] = {"A", "B", "C"};
    const char* backgrounds[] = {"Letter_Button_Bg_1", "Letter_Button_Bg_3", "Letter_Button_Bg_5"};
    for (int i = 0; i < 3; ++i) {
        const std::string name = std::string("Letter_") + letters[i];
        Sprite& button = AddSprite(ui, name.c_str(), backgrounds[i], {-200.0f + 200.0f * i, 40, 0}, 1);
        button.SetDimensions(150, 150);
        // As a child of the button the letter scales with it, and depth 2 puts it above the
        // button's 1.
        AddLabel(button.gameObject(), "Letter", letters[i], {0, 0, 0}, 96, {1, 1, 1, 1}, 2);
        // Comes after SetDimensions, so the tap area fits the 150 x 150 button and not the
        // sprite's own size.
        ResizeCollider(button);
        Bind(button.gameObject(), [](GameObject&) { Audio::PlayClipAtPoint("Sounds/onec/ButtonTap", {}); });
        if (i == 1) TweenScale::Begin(button.gameObject(), 0.8f, {1.1f, 1.1f, 1})->style = Tweener::Style::PingPong;
    }
    Sprite& apple = AddSprite(ui, "Picture", "apple", {380, 40, 0}, 1);
    apple.SetDimensions(160, 160);

    // A crayon line along the bottom, drawn above the UI.
    GameObject& stroke = ui.AddChild("CrayonLine");
    auto* line = stroke.AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = 0.14f;
    line->startColor = {1, 0.8f, 0, 1};
    line->endColor = {1, 0.3f, 0.2f, 1};
    line->sortingLayerName = "foreground";
    line->sortingOrder = 10;
    const int points = 40;
    line->SetPositionCount(points);
    for (int i = 0; i < points; ++i) {
        // Dividing by points - 1 lands the ends exactly: i = 0 gives x = -420 and i = 39 gives
        // 420, so points must be at least 2. The sine keeps y between -240 and -160.
        const float x = -420.0f + 840.0f * static_cast<float>(i) / (points - 1);
        line->SetPosition(i, {x, -200.0f + 40.0f * std::sin(x / 70.0f), 0});
    }

    GameObject& controller = ui.AddChild("Showcase");
    controller.AddComponent<ShowcaseScript>()->burstParent = &ui.transform();
}

}  // namespace meadow
