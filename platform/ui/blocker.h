#pragma once
// Overlays (pause, exit, result panels) stop taps from reaching the screen below them with a
// collider that covers the whole screen, drawn beneath the overlay's own widgets. The overlay
// must be a panel of higher depth than what it covers.

namespace meadow {

class GameObject;
class Panel;

// Adds the blocker as the overlay's first child, named "Blocker"; returns it.
GameObject& AddBlocker(Panel& overlay);

}  // namespace meadow
