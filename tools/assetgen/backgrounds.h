#pragma once
// Full-screen backgrounds for the screens' texture widgets, drawn with cairo at 1600 x 720 (a
// 720-unit-high screen up to 20:9 wide; narrower screens show the middle).

#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/colour.h"

namespace meadow::assetgen {

enum class Scene { Meadow, Paper, Blackboard, Felt };

// One full-screen background: its name, its scene and its colours.
struct BackgroundDrawing {
    std::string name;
    Scene scene = Scene::Meadow;
    Colour top, bottom;  // sky or paper gradient
    Colour accent;       // hills, doodles or felt pattern
    bool foreground = true;  // meadow: the near hill with flowers (off where the screen puts ground)
};

inline constexpr int kBackgroundWidth = 1600;
inline constexpr int kBackgroundHeight = 720;

const std::vector<BackgroundDrawing>& BackgroundTable();
void DrawBackground(const BackgroundDrawing& drawing, const Canvas& canvas);
std::string Describe(const BackgroundDrawing& drawing);

}  // namespace meadow::assetgen
