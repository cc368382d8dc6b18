#include "frame/kit/overlay.h"

#include "frame/kit/button.h"
#include "frame/kit/look.h"
#include "frame/kit/scene_parts.h"
#include "platform/ui/blocker.h"
#include "platform/ui/color_widget.h"

namespace meadow {
namespace {

// Covers any screen; dark ink at part alpha over what is below (the colour the parent section's
// paper once showed through this ink, a fill now: the paper's faint texture did not show).
constexpr float kVeilSize = 4000;
constexpr Color kVeil{0.106f, 0.116f, 0.191f, 0.45f};

constexpr Vec2 kCardSize{640, 440};
constexpr float kTitleY = 90;
constexpr float kButtonsY = -80;
constexpr float kButtonsApart = 150;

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
    overlay.SetActive(false);
    return *panel;
}

ExitPanel AddExitPanel(GameObject& ui, const std::string& name, int depth, const ExitPanelTexts& texts) {
    Panel& panel = AddOverlay(ui, name, depth);
    GameObject& card = AddSprite(panel.gameObject(), "Card", "Panel_Blue", {}, look::kContentDepth, kCardSize)
                           .gameObject();
    AddLabel(card, "Title", texts.title, look::kTitleSize, look::kTitle, {0, kTitleY, 0}, look::kContentDepth + 1);
    ExitPanel exit;
    exit.panel = &panel.gameObject();
    exit.stayButton = &AddButton(card, "ResumeButton", {.sprite = "Button_Green", .text = texts.stay},
                                 {-kButtonsApart, kButtonsY, 0});
    exit.leaveButton = &AddButton(card, "ExitButton", {.sprite = "Button_Orange", .text = texts.leave},
                                  {kButtonsApart, kButtonsY, 0});
    return exit;
}

}  // namespace meadow
