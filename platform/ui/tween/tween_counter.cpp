/*
 * Takes the starting number from the label's text and writes new numbers back as plain digits.
 */
#include "platform/ui/tween/tween_counter.h"

#include <charconv>
#include <string>

#include "platform/ui/label.h"

namespace meadow {

Label* TweenCounter::Target() {
    if (!m_target) {
        m_target = gameObject().GetComponent<Label>();
        if (!m_target) m_target = gameObject().GetComponentInChildren<Label>();
    }
    return m_target.Get();
}

int TweenCounter::value() {
    const Label* label = Target();
    if (!label) return 0;
    const std::string& text = label->text();
    int number = 0;
    // Reads leading digits and ignores the rest: "12 coins" gives 12, while "x5" or a number too
    // big for int gives 0.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    return result.ec == std::errc() ? number : 0;
}

void TweenCounter::SetValue(int number) {
    // m_hasShown lets a first 0 through, as m_shown starts at 0 too.
    if (m_hasShown && number == m_shown) return;
    Label* label = Target();
    if (!label) return;
    m_shown = number;
    m_hasShown = true;
    label->SetText(std::to_string(number));
}

}  // namespace meadow
