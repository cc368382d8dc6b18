#pragma once
// Finished lines drawn once into a picture that keeps them (a render target the size of a
// camera's view), which every camera then copies: a board of hundreds of strokes costs a copy of
// the changed part a frame, not the drawing of every stroke under it, and a close-up camera
// shows a scaled copy of the picture instead of drawing every stroke again.
//
// A line kept is drawn over what the picture holds and its own renderer is switched off. When a
// kept line changes or goes (undo, a wipe), or the camera's view changes, the picture begins
// again with the lines still kept. The picture is drawn where the layer's object is in the
// drawing order, with its sorting layer and order, under the alpha of the groups around it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/drawable.h"
#include "platform/render/draw_list.h"

namespace meadow {

class Camera;
class LineRenderer;

class LineLayer : public Component, public Drawable {
public:
    std::string target = "LineLayer";  // the render target's name: one per layer shown
    Ref<Camera> camera;                // the lines are drawn at this camera's pixels (the screen's)
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // Where the lines can be, in world units: the picture covers only this part of the view
    // (none: all of it). Lines reaching past it are cut there.
    std::optional<Rect> area;

    // From now on the line is drawn in the picture, in the order kept.
    void Keep(LineRenderer& line);
    // The kept lines still there, oldest first.
    std::vector<LineRenderer*> kept() const;
    // What the picture holds, brought up to date with the lines and the camera.
    std::shared_ptr<const LayerDraws> draws();

    void CollectDraws(DrawCollector& collector) override;
    int drawDepth() const override { return sortingOrder; }

private:
    struct Line {
        Ref<LineRenderer> renderer;
        std::uint64_t meshVersion = 0;  // of the mesh in the picture
    };
    struct View {
        Rect pixels;  // the camera's
        Vec3 eye;
        float worldPerPixel = 0;
        Rect picture;  // whole pixels of the camera's rectangle that the picture covers
        bool operator==(const View& other) const;
    };
    View ViewNow() const;

    void Refresh();
    void Begin(const View& view);
    void Draw(Line& line);

    std::vector<Line> m_lines;
    std::size_t m_drawn = 0;  // m_lines[0, m_drawn) are in the picture
    std::shared_ptr<LayerDraws> m_draws;
    std::optional<View> m_view;
};

}  // namespace meadow
