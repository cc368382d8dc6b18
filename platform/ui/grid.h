#pragma once
// Lays out the active children on fixed cells: `maxPerLine` to a line (0: one line), lines
// going across (Horizontal) or down (Vertical). The pivot says which point of the block sits
// on the origin.

#include <vector>

#include "platform/ui/layout_group.h"

namespace meadow {

class Grid : public LayoutGroup {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;

protected:
    void Arrange(const std::vector<Transform*>& children) override;
};

}  // namespace meadow
