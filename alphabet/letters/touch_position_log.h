#pragma once
// A diagnostic for laying out touch areas: on each press it logs where the pointer is on the
// screen, in the world and in this object's own space. It changes nothing.

#include "platform/core/component.h"

namespace meadow {

class MyInputePossition : public Component {
public:
    void Update() override;
};

}  // namespace meadow
