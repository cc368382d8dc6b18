#pragma once
// The back key (Escape, or the platform's back action), polled by every screen once per frame:
// close the topmost open overlay; when none is open, do what the screen does instead (open its
// exit or pause panel, go home, ask whether to quit).
//
//   void Update() override {
//       HandleBackKey(gameObject().world(), {{m_PausePanel, [this] { ClosePause(); }},
//                                            {m_ExitPanel, [this] { CloseExit(); }}},
//                     [this] { if (m_BackButton->activeInHierarchy()) OpenExit(); });
//   }

#include <functional>
#include <vector>

namespace meadow {

class GameObject;
class World;

// Open while its panel is active in the hierarchy.
struct BackKeyOverlay {
    const GameObject* panel = nullptr;
    std::function<void()> close;
};

// Whether the back key went down in this frame (once per press).
bool BackKeyDown(World& world);

// On a press in this frame: closes the last open overlay of `overlaysBottomFirst`, else runs
// `whenNoneOpen`. False when the key was not pressed.
bool HandleBackKey(World& world, const std::vector<BackKeyOverlay>& overlaysBottomFirst,
                   const std::function<void()>& whenNoneOpen);

}  // namespace meadow
