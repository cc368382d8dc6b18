#pragma once
// What one camera draws in a frame: textured triangles in target pixels (origin at the top
// left, as backends draw), already sorted back to front.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace meadow {

enum class DrawSource {
    Color,         // untextured
    Sprite,        // `name` is a sprite name
    Texture,       // `name` is a texture resource path
    RenderTarget,  // `name` is a camera's target texture
    Text,          // `name` is the text; the backend renders it with `textStyle` into the quad
};

struct TextStyle {
    int pixelSize = 32;  // font size in target pixels
    bool bold = false;
};

struct DrawVertex {
    Vec2 position;  // target pixels, origin top left
    Vec2 uv;        // 0..1 over the source
    Color color;
};

// Back-to-front order: sorting layer, then group (panel) depth, then depth, then tree order.
struct DrawSortKey {
    int sortingLayer = 0;
    int groupDepth = 0;
    int depth = 0;
    std::uint64_t treeOrder = 0;
    friend bool operator<(const DrawSortKey& a, const DrawSortKey& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.groupDepth != b.groupDepth) return a.groupDepth < b.groupDepth;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.treeOrder < b.treeOrder;
    }
};

struct DrawCommand {
    DrawSource source = DrawSource::Color;
    std::string name;
    TextStyle textStyle;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // triangles
    bool clipped = false;
    Rect clip;  // target pixels, origin top left
    DrawSortKey key;
};

struct DrawList {
    std::string target;  // empty: the screen; else the render target's name
    Vec2 targetSize;
    Vec2 offset;  // where this camera's rectangle starts in the target, pixels from the top left
    bool clear = false;
    Color clearColor{0, 0, 0, 1};
    std::vector<DrawCommand> commands;
};

}  // namespace meadow
