#pragma once
// The headless alert: answers with scripted button texts (by default the second button) and records
// what it was asked to show.

#include <deque>
#include <string>
#include <vector>

#include "platform/services/alert_dialog.h"
#include "platform/services/main_thread_queue.h"

namespace meadow {

class ScriptedAlertDialog : public AlertDialog {
public:
    explicit ScriptedAlertDialog(MainThreadQueue& queue) : m_queue(queue) {}

    void Show(const AlertRequest& request, AlertCallback answered) override;

    // The next Show answers with `buttonText`; answers queue up in order.
    void AnswerNextWith(std::string buttonText);
    const std::vector<AlertRequest>& Shown() const { return m_shown; }

private:
    MainThreadQueue& m_queue;
    std::deque<std::string> m_answers;
    std::vector<AlertRequest> m_shown;
};

}  // namespace meadow
