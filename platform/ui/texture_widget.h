#pragma once
// A whole texture over the widget's rectangle: an image resource by path, or what a camera
// renders into its named target. The shader name is kept for the game; drawing ignores it.

#include <string>

#include "platform/ui/widget.h"

namespace meadow {

class TextureWidget : public Widget {
public:
    std::string texturePath;   // e.g. "Textures/Background"
    std::string renderTarget;  // a camera's target texture; wins over texturePath when set
    Rect uvRect{0, 0, 1, 1};   // the part of the texture shown, origin top left
    std::string shader;

    void CollectDraws(DrawCollector& collector) override;
};

}  // namespace meadow
