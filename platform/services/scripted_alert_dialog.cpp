/*
 * Records each request and posts one answer, taken from the scripted list while it lasts and from
 * the request's own noText after that.
 */
#include "platform/services/scripted_alert_dialog.h"

namespace meadow {

void ScriptedAlertDialog::Show(const AlertRequest& request, AlertCallback answered) {
    m_shown.push_back(request);
    std::string answer = request.noText;
    if (!m_answers.empty()) {
        answer = std::move(m_answers.front());
        m_answers.pop_front();
    }
    // Tested after the pop, so a Show without a callback still uses up one scripted answer.
    if (!answered) return;
    m_queue.Post([answered = std::move(answered), answer = std::move(answer)] { answered(answer); });
}

void ScriptedAlertDialog::AnswerNextWith(std::string buttonText) { m_answers.push_back(std::move(buttonText)); }

}  // namespace meadow
