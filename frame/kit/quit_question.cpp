/*
 * Asks through the platform's alert and quits from its callback; an answer without "Yes" in it, an
 * empty one included, changes nothing.
 */
#include "frame/kit/quit_question.h"

#include <string>

#include "platform/services/services.h"

namespace meadow {

void AskToQuitTheGame() {
    Services::Shared().ShowAlert("Quit", "Do you want to quit the game?", "Yes", "No", [](std::string pressed) {
        if (pressed.find("Yes") != std::string::npos) Services::Shared().Quit();
    });
}

}  // namespace meadow
