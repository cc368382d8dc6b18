#pragma once
// Overlays of the screens (exit and pause panels, the parent section's panels): a panel
// above the screen that dims what is below and stops taps from reaching it.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/panel.h"

namespace meadow {

// A hidden panel of `depth` under `ui`, with a dimming veil and a tap blocker.
Panel& AddOverlay(GameObject& ui, const std::string& name, int depth);

struct CardLook {
    std::string sprite = "Panel_Blue";
    Vec2 size{640, 440};
    std::string title;
    float titleBelowTop = 130;  // from the card's top edge to the title's middle
    // A round close button at the card's top right corner, named so (none when empty).
    std::string closeButton;
};

struct OverlayCard {
    GameObject* panel = nullptr;  // the overlay, hidden
    GameObject* card = nullptr;   // what the panel's content goes on, centred on the screen
    GameObject* closeButton = nullptr;
};

// An overlay with a card in the middle of the screen, its title near the card's top.
OverlayCard AddOverlayCard(GameObject& ui, const std::string& name, int depth, const CardLook& look);

// Whether an overlay is showing over `object`: one that does not hold it.
bool UnderOverlay(const GameObject& object);

// Calls `changed` whenever an overlay of the world shows or hides, for as long as the returned
// watch is kept.
using OverlayWatch = std::shared_ptr<std::function<void()>>;
OverlayWatch WatchOverlays(World& world, std::function<void()> changed);

struct ExitPanel {
    GameObject* panel = nullptr;
    GameObject* stayButton = nullptr;   // back to the activity
    GameObject* leaveButton = nullptr;  // out of it
};

struct ExitPanelTexts {
    std::string title = "Stop playing?";
    std::string stay = "Play on";
    std::string leave = "Exit";
};

// The exit panel: a title and two buttons on a card in the middle of the screen, hidden.
ExitPanel AddExitPanel(GameObject& ui, const std::string& name, int depth, const ExitPanelTexts& texts = {});

}  // namespace meadow
