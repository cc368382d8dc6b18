#pragma once
// Put drawn lines and particle effects on the sorting layer "foreground", so they draw above the
// UI. They act once, on their first frame (after whoever added them has set iSortingOrder): the
// object's own renderer first gets order 10, then every renderer of the object and its active
// children gets iSortingOrder.

#include <cstdint>

#include "platform/core/component.h"

namespace meadow {

class LineRendererSortLayerScript : public Component {
public:
    std::int32_t iSortingOrder = 10;
    void Start() override;
};

class ParticleSortLayerScript : public Component {
public:
    std::int32_t iSortingOrder = 10;
    void Start() override;
};

}  // namespace meadow
