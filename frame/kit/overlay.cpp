#include "frame/kit/overlay.h"

#include "frame/kit/button.h"
#include "frame/kit/look.h"
#include "frame/kit/scene_parts.h"
#include "platform/ui/blocker.h"
#include "platform/ui/texture_widget.h"

namespace meadow {
namespace {

// Covers any screen; drawn in dark ink at part alpha over what is below.
constexpr float kVeilSize = 4000;
constexpr Color kVeil{0.12f, 0.12f, 0.2f, 0.45f};

constexpr float kCloseInsideCorner = 30;
constexpr float kButtonsY = -80;
constexpr float kButtonsApart = 150;

}  // namespace

Panel& AddOverlay(GameObject& ui, const std::string& name, int depth) {
    GameObject& overlay = ui.AddChild(name);
    auto* panel = overlay.AddComponent<Panel>();
    panel->depth = depth;
    AddBlocker(*panel);
    auto* veil = overlay.AddChild("Veil").AddComponent<TextureWidget>();
    veil->texturePath = "Textures/BG_Parent";
    veil->color = kVeil;
    veil->SetDimensions(kVeilSize, kVeilSize);
    veil->depth = look::kBackgroundDepth;
    overlay.SetActive(false);
    return *panel;
}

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
