#pragma once
// Playing a screen of either suite in tests: the screen's controller, when a clip was heard, and
// a grown-up's press and hold.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/testing/driver.h"

namespace meadow::testing {

// The component on the object at `path`; fails the test when there is none.
template <class T>
T& ControllerAt(Driver& d, std::string_view path) {
    GameObject* object = d.Find(path);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) throw std::runtime_error("no controller at " + std::string(path));
    return *component;
}

// The game time the clip was first heard at or after `since`.
inline std::optional<double> FirstHeard(const Driver& d, std::string_view clip, double since) {
    for (const auto& sound : d.HeardSince(since))
        if (sound.path == clip) return sound.gameTime;
    return std::nullopt;
}

inline int TimesHeard(const Driver& d, std::string_view clip, double since) {
    int count = 0;
    for (const auto& sound : d.HeardSince(since)) count += sound.path == clip ? 1 : 0;
    return count;
}

// As a grown-up opens a guarded button: press, hold, let go.
inline void PressAndHold(Driver& d, std::string_view path, double seconds) {
    const auto at = d.UiPointOf(path);
    ASSERT_TRUE(at) << d.lastError();
    d.Press(*at);
    d.Advance(seconds);
    d.Release();
}

inline std::string ParentName(const Driver& d, std::string_view path) {
    GameObject* object = d.Find(path);
    return object && object->parentObject() ? object->parentObject()->name() : std::string();
}

}  // namespace meadow::testing
