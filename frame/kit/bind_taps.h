#pragma once
// A controller's scene buttons and the handlers their taps call, bound together in one place, its
// Start. Buttons made while the screen runs (strip buttons, word tiles) are bound as they are made.
//
//   BindTaps(*this, {{m_BackButton, &ReadScreenScript::BackButtonOnTap},
//                    {m_ReplayButton, &ReadScreenScript::ReplayButtonOnTap}});

#include <initializer_list>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/ui/tap_handler.h"

namespace meadow {

template <class Controller>
using TapOf = std::pair<GameObject*, void (Controller::*)(GameObject&)>;

template <class Controller>
void BindTaps(Controller& controller, std::initializer_list<TapOf<Controller>> taps) {
    for (const TapOf<Controller>& tap : taps) {
        auto onTap = tap.second;
        Bind(*tap.first, [&controller, onTap](GameObject& button) { (controller.*onTap)(button); });
    }
}

}  // namespace meadow
