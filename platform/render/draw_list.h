#pragma once
// What one camera draws in a frame: textured triangles in target pixels (origin at the top
// left, as backends draw), already sorted back to front.

#include <cstdint>
#include <memory>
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

// The draws of a layer that keeps its picture between frames (platform/render/line_layer.h): new
// draws only ever come at the end, until the layer begins again as another LayerDraws.
struct LayerDraws {
    std::uint64_t generation = 0;  // this beginning's, never used by another
    std::vector<DrawCommand> commands;
};

struct DrawList {
    std::string target;  // empty: the screen; else the render target's name
    Vec2 targetSize;
    Vec2 offset;  // where this camera's rectangle starts in the target, pixels from the top left
    bool clear = false;
    Color clearColor{0, 0, 0, 1};
    std::vector<DrawCommand> commands;
    // A render target's list only: when set, the target shows these draws in place of `commands`,
    // and a renderer that drew the first of them into it before draws only the rest.
    std::shared_ptr<const LayerDraws> layer;
};

// What the list draws.
inline const std::vector<DrawCommand>& DrawsOf(const DrawList& list) {
    return list.layer ? list.layer->commands : list.commands;
}

}  // namespace meadow
