#include "platform/backend/sdl/sdl_alert_dialog.h"

#include <string>

#include "platform/backend/sdl/box_quit_signals.h"
#include "platform/io/log.h"

namespace meadow {

void SdlAlertDialog::Show(const AlertRequest& request, AlertCallback answered) {
    enum { kYes = 0, kNo = 1 };
    // SDL lays buttons out in array order on some systems and reversed on others; the ids say which is which.
    const SDL_MessageBoxButtonData buttons[] = {
        {0, kYes, request.yesText.c_str()},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, request.noText.c_str()},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, m_window, request.title.c_str(), request.message.c_str(),
                                 SDL_arraysize(buttons), buttons, nullptr};
    int pressed = -1;
    bool quit = false;
    {
        BoxQuitSignals signals;
        const bool shown = SDL_ShowMessageBox(&box, &pressed) == 0;
        quit = signals.quitAsked();
        if (!shown && !quit) log::Warning(std::string("cannot show the alert: ") + SDL_GetError());
    }
    if (quit) {
        // The box was ended unanswered: the loop hears of the quit as SDL would have told it.
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
        return;
    }
    std::string answer = pressed == kYes ? request.yesText : request.noText;
    m_queue.Post([answered = std::move(answered), answer = std::move(answer)]() mutable {
        if (answered) answered(std::move(answer));
    });
}

}  // namespace meadow
