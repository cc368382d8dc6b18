/*
 * Builds hidden overlay panels and keeps, for each world, a list of the ones now showing.
 * AddExitPanel builds on AddOverlayCard, which builds on AddOverlay, so they all carry an
 * OverlayShows component. Its enable and disable callbacks add the overlay to the world's
 * ShownOverlays or take it out, and then call the watchers. UnderOverlay reads that same list, so
 * a watcher can call it to learn the new state.
 */
#include "frame/kit/overlay.h"

#include <algorithm>
#include <vector>

#include "frame/kit/button.h"
#include "frame/kit/look.h"
#include "frame/kit/scene_parts.h"
#include "platform/ui/blocker.h"
#include "platform/core/world.h"
#include "platform/ui/color_widget.h"

namespace meadow {
namespace {

// Covers any screen; dark ink at part alpha over what is below (the colour the parent section's
// paper once showed through this ink, a fill now: the paper's faint texture did not show).
constexpr float kVeilSize = 4000;
constexpr Color kVeil{0.106f, 0.116f, 0.191f, 0.45f};

// In from the card's top and right edges to the close button's position.
constexpr float kCloseInsideCorner = 30;
constexpr float kButtonsY = -80;
constexpr float kButtonsApart = 150;

// The overlays showing in a world, and who wants to know when that changes.
class ShownOverlays : public WorldSystem {
public:
    static ShownOverlays& Of(World& world) { return world.System<ShownOverlays>(); }

    std::vector<Ref<GameObject>> shown;
    // Weak, so the list keeps no watch alive: once its holder lets go of the shared pointer, the
    // function is no longer called.
    std::vector<std::weak_ptr<std::function<void()>>> watchers;

    void Changed() {
        // A copy: a watcher may start or end watches.
        const auto now = watchers;
        // lock() also keeps the function alive while it runs, even if the call makes its holder
        // drop the watch.
        for (const auto& watcher : now)
            if (auto call = watcher.lock()) (*call)();
        // Ended watches are swept out after the calls, so those that ended during them go too. One
        // that ends later stays as an expired entry, skipped by lock(), until the next change.
        watchers.erase(std::remove_if(watchers.begin(), watchers.end(), [](const auto& w) { return w.expired(); }),
                       watchers.end());
    }
};

// On every overlay: tells the world's list when it shows and hides.
class OverlayShows : public Component {
protected:
    void OnEnable() override {
        ShownOverlays& overlays = ShownOverlays::Of(gameObject().world());
        // Listed before the watchers are called, so that UnderOverlay already counts this overlay
        // when they ask.
        overlays.shown.emplace_back(&gameObject());
        overlays.Changed();
    }
    void OnDisable() override {
        ShownOverlays& overlays = ShownOverlays::Of(gameObject().world());
        auto& shown = overlays.shown;
        // Entries whose object is gone are dropped along with this one. As when showing, the list
        // is changed before the watchers hear of it.
        shown.erase(std::remove_if(shown.begin(), shown.end(),
                                   [this](const Ref<GameObject>& o) { return !o || o.Get() == &gameObject(); }),
                    shown.end());
        overlays.Changed();
    }
};

// Walks up the parents starting with the object itself, so an overlay also holds itself.
bool Holds(const GameObject& ancestor, const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parentObject())
        if (o == &ancestor) return true;
    return false;
}

}  // namespace

Panel& AddOverlay(GameObject& ui, const std::string& name, int depth) {
    GameObject& overlay = ui.AddChild(name);
    auto* panel = overlay.AddComponent<Panel>();
    panel->depth = depth;
    AddBlocker(*panel);
    auto* veil = overlay.AddChild("Veil").AddComponent<ColorWidget>();
    veil->color = kVeil;
    veil->SetDimensions(kVeilSize, kVeilSize);
    veil->depth = look::kBackgroundDepth;
    overlay.AddComponent<OverlayShows>();
    overlay.SetActive(false);
    return *panel;
}

bool UnderOverlay(const GameObject& object) {
    // An overlay never covers its own content: a button on a pause panel is free while only that
    // panel shows, and covered once a second overlay shows that is not one of the button's
    // ancestors.
    for (const Ref<GameObject>& overlay : ShownOverlays::Of(object.world()).shown)
        if (overlay && overlay->activeInHierarchy() && !Holds(*overlay, object)) return true;
    return false;
}

// The returned pointer is the only owner of the function, so a caller that discards it gets no
// calls. Registering does not call `changed`; the first call comes with the next overlay that
// shows or hides.
OverlayWatch WatchOverlays(World& world, std::function<void()> changed) {
    auto watch = std::make_shared<std::function<void()>>(std::move(changed));
    ShownOverlays::Of(world).watchers.push_back(watch);
    return watch;
}

// Places are measured from the card's centre, y upwards. For the default 640 x 440 card the title
// sits at y = 220 - 130 = 90 and the close button at (320 - 30, 220 - 30) = (290, 190). Without a
// close button name `closeButton` stays null, so callers must test it.
OverlayCard AddOverlayCard(GameObject& ui, const std::string& name, int depth, const CardLook& look) {
    Panel& panel = AddOverlay(ui, name, depth);
    OverlayCard made;
    made.panel = &panel.gameObject();
    made.card = &AddSprite(*made.panel, "Card", look.sprite, {}, look::kContentDepth, look.size).gameObject();
    if (!look.title.empty())
        AddLabel(*made.card, "Title", look.title, look::kTitleSize, look::kTitle,
                 {0, look.size.y / 2 - look.titleBelowTop, 0}, look::kContentDepth + 1);
    if (!look.closeButton.empty())
        made.closeButton = &AddButton(*made.card, look.closeButton, {.sprite = "Button_Close", .depth = look::kContentDepth + 1},
                                      {look.size.x / 2 - kCloseInsideCorner, look.size.y / 2 - kCloseInsideCorner, 0});
    return made;
}

// Uses the default card without a close button, so the two buttons, 150 to either side of the
// centre and 80 below it, are its only ones. What they do is left to the caller, who gets pointers
// to both.
ExitPanel AddExitPanel(GameObject& ui, const std::string& name, int depth, const ExitPanelTexts& texts) {
    const OverlayCard made = AddOverlayCard(ui, name, depth, {.title = texts.title});
    GameObject& card = *made.card;
    ExitPanel exit;
    exit.panel = made.panel;
    exit.stayButton = &AddButton(card, "ResumeButton", {.sprite = "Button_Green", .text = texts.stay},
                                 {-kButtonsApart, kButtonsY, 0});
    exit.leaveButton = &AddButton(card, "ExitButton", {.sprite = "Button_Orange", .text = texts.leave},
                                  {kButtonsApart, kButtonsY, 0});
    return exit;
}

}  // namespace meadow
