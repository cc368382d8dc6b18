#pragma once
// The widget's rectangle in its colour alone, no picture: a veil over the screen is a fill, which
// costs next to nothing to draw and holds no picture at all.

#include "platform/ui/widget.h"

namespace meadow {

class ColorWidget : public Widget {
public:
    void CollectDraws(DrawCollector& collector) override;
};

}  // namespace meadow
