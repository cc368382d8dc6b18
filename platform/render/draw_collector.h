#pragma once
// Walks the scene for one camera and turns what its drawables report into a sorted DrawList.

#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"

namespace meadow {

class World;
class GameObject;

class DrawCollector {
public:
    // `targets`: where the render target lists that drawables make go (none: they make none).
    DrawCollector(const Camera& camera, DrawList& out, std::vector<DrawList>* targets = nullptr);

    const Camera& camera() const { return m_camera; }
    // Product of the alphas of the groups around the drawable being collected.
    float alpha() const { return m_alpha; }
    // Pixels per world unit for this camera.
    float PixelsPerWorld() const { return m_pixelsPerWorld; }

    // Corners in world space: bottom left, top left, top right, bottom right. `uv` spans the source.
    void AddQuad(DrawSource source, std::string name, const Vec3 (&corners)[4], Rect uv, Color color, int depth,
                 int sortingLayer = 0);
    void AddText(std::string text, TextStyle style, const Vec3 (&corners)[4], Color color, int depth);
    // Triangles in world space; uvs and colours per vertex.
    void AddMesh(DrawSource source, std::string name, const std::vector<Vec3>& positions, const std::vector<Vec2>& uvs,
                 const std::vector<Color>& colors, const std::vector<int>& indices, int depth, int sortingLayer = 0);

    // A render target's list that a drawable makes (a layer that keeps its picture), drawn before
    // every camera's; one a frame for each target, whichever camera meets the drawable first.
    bool WantsTargetList(const std::string& target) const;
    void AddTargetList(DrawList list);

    // Visits the active objects of the camera's layers below `root`.
    void Collect(GameObject& root);
    void Finish();

private:
    DrawVertex ToVertex(Vec3 world, Vec2 uv, Color color) const;
    void Push(DrawCommand command, int depth, int sortingLayer);

    const Camera& m_camera;
    DrawList& m_out;
    std::vector<DrawList>* m_targets;
    Rect m_pixelRect;
    Vec3 m_eye;
    float m_pixelsPerWorld = 1;
    float m_alpha = 1;
    int m_groupDepth = 0;
    bool m_clipped = false;
    Rect m_clip;
    std::uint64_t m_treeOrder = 0;
};

// Everything the cameras of the world draw this frame: render targets first, then the screen
// cameras from lowest depth to highest.
std::vector<DrawList> BuildFrame(World& world);

}  // namespace meadow
