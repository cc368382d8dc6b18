#include "platform/ui/toggle_groups.h"

#include <algorithm>

#include "platform/ui/toggle.h"

namespace meadow {

void ToggleGroups::Remove(Toggle& toggle) {
    m_toggles.erase(std::remove(m_toggles.begin(), m_toggles.end(), &toggle), m_toggles.end());
}

void ToggleGroups::TurnOffOthers(const Toggle& on, int group) {
    // A copy: change handlers may enable or disable toggles.
    const std::vector<Toggle*> toggles = m_toggles;
    for (Toggle* t : toggles)
        if (t != &on && t->group == group && t->value()) t->SetValue(false);
}

}  // namespace meadow
