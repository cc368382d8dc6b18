#pragma once
// The native alert: an SDL message box over the game window, two buttons.

#include <SDL.h>

#include "platform/services/alert_dialog.h"
#include "platform/services/main_thread_queue.h"

namespace meadow {

class SdlAlertDialog : public AlertDialog {
public:
    SdlAlertDialog(SDL_Window* window, MainThreadQueue& queue) : m_window(window), m_queue(queue) {}

    // Blocks the main loop while the box is open (the frame after it is clamped like any stall);
    // a quit signal meanwhile ends the box unanswered and quits the game.
    void Show(const AlertRequest& request, AlertCallback answered) override;

private:
    SDL_Window* m_window;
    MainThreadQueue& m_queue;
};

}  // namespace meadow
