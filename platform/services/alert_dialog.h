#pragma once
// A native two-button alert ("Quit" / "Do you want to quit the game?" / "Yes" / "No").

#include <functional>
#include <string>

namespace meadow {

struct AlertRequest {
    std::string title;
    std::string message;
    std::string yesText;
    std::string noText;
};

// Receives the text of the pressed button; a dialog closed without a button reports noText.
using AlertCallback = std::function<void(std::string pressedButtonText)>;

class AlertDialog {
public:
    virtual ~AlertDialog() = default;
    // The answer always arrives later on the main thread, through the main-thread queue, never inside Show.
    virtual void Show(const AlertRequest& request, AlertCallback answered) = 0;
};

}  // namespace meadow
