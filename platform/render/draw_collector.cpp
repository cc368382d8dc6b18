/*
 * Turns the scene into draw lists, one for each active camera. BuildFrame gives every such camera
 * a collector that walks the roots depth first: groups change the alpha, depth and clip for what
 * lies below them, and drawables call the Add methods, which turn world corners into target pixels
 * and leave Push to stamp the sort key and the clip in force. Commands stand in tree order until
 * Finish sorts them, so it must follow the last Collect. Lists that drawables make are shared by
 * all cameras of the frame.
 */
#include "platform/render/draw_collector.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/render/drawable.h"

namespace meadow {

DrawCollector::DrawCollector(const Camera& camera, DrawList& out, std::vector<DrawList>* targets)
    : m_camera(camera), m_out(out), m_targets(targets), m_pixelRect(camera.PixelRect()), m_eye(camera.transform().position()) {
    const float k = camera.WorldPerPixel();
    // A scale of 0 puts every vertex at the rectangle's centre rather than dividing by zero.
    m_pixelsPerWorld = k > 0 ? 1 / k : 0;
}

DrawVertex DrawCollector::ToVertex(Vec3 world, Vec2 uv, Color color) const {
    // Target pixels with the origin at the top left of this camera's rectangle.
    const float px = m_pixelRect.width / 2 + (world.x - m_eye.x) * m_pixelsPerWorld;
    // World y grows upwards and target y downwards, hence the minus: at height 200 and 10 pixels
    // per unit, a point 3 units above the eye lands at 100 - 30 = 70.
    const float py = m_pixelRect.height / 2 - (world.y - m_eye.y) * m_pixelsPerWorld;
    return {{px, py}, uv, color};
}

void DrawCollector::Push(DrawCommand command, int depth, int sortingLayer) {
    // Group depth counts in sorting layer 0 alone; elsewhere panels do not affect the order. The
    // running tree order makes each key unique, so equal depths draw in the order they were added.
    command.key = {sortingLayer, sortingLayer == 0 ? m_groupDepth : 0, depth, m_treeOrder++};
    command.clipped = m_clipped;
    command.clip = m_clip;
    m_out.commands.push_back(std::move(command));
}

void DrawCollector::AddQuad(DrawSource source, std::string name, const Vec3 (&c)[4], Rect uv, Color color, int depth,
                            int sortingLayer) {
    if (color.a <= 0) return;
    DrawCommand cmd;
    cmd.source = source;
    cmd.name = std::move(name);
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    // uv origin at the top left of the source image
    cmd.vertices = {ToVertex(c[0], {u0, v1}, color), ToVertex(c[1], {u0, v0}, color), ToVertex(c[2], {u1, v0}, color),
                    ToVertex(c[3], {u1, v1}, color)};
    cmd.indices = {0, 1, 2, 0, 2, 3};
    Push(std::move(cmd), depth, sortingLayer);
}

void DrawCollector::AddText(std::string text, TextStyle style, const Vec3 (&corners)[4], Color color, int depth) {
    // Must reject whatever AddQuad rejects: if AddQuad added nothing, back() below would be some
    // other command, or none at all.
    if (text.empty() || color.a <= 0) return;
    const Rect full{0, 0, 1, 1};
    AddQuad(DrawSource::Text, std::move(text), corners, full, color, depth);
    m_out.commands.back().textStyle = style;
}

void DrawCollector::AddMesh(DrawSource source, std::string name, const std::vector<Vec3>& positions,
                            const std::vector<Vec2>& uvs, const std::vector<Color>& colors,
                            const std::vector<int>& indices, int depth, int sortingLayer) {
    if (positions.empty() || indices.empty()) return;
    DrawCommand cmd;
    cmd.source = source;
    cmd.name = std::move(name);
    cmd.vertices.reserve(positions.size());
    // Starts inside out, so the first vertex sets both corners.
    Vec2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    for (size_t i = 0; i < positions.size(); ++i) {
        cmd.vertices.push_back(ToVertex(positions[i], i < uvs.size() ? uvs[i] : Vec2{},
                                        i < colors.size() ? colors[i] : Color::White()));
        const Vec2 at = cmd.vertices.back().position;
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    // A mesh wholly outside what the camera sees is not drawn (a close-up camera sees little).
    if (high.x < 0 || high.y < 0 || low.x > m_pixelRect.width || low.y > m_pixelRect.height) return;
    cmd.indices = indices;
    Push(std::move(cmd), depth, sortingLayer);
}

bool DrawCollector::WantsTargetList(const std::string& target) const {
    return m_targets && std::none_of(m_targets->begin(), m_targets->end(),
                                     [&](const DrawList& list) { return list.target == target; });
}

void DrawCollector::AddTargetList(DrawList list) {
    // Tests again, so a second list for the same target is dropped even if the caller did not ask
    // first.
    if (WantsTargetList(list.target)) m_targets->push_back(std::move(list));
}

void DrawCollector::Collect(GameObject& object) {
    if (!object.activeSelf() || object.destroyRequested()) return;
    const float savedAlpha = m_alpha;
    const int savedDepth = m_groupDepth;
    const bool savedClipped = m_clipped;
    const Rect savedClip = m_clip;
    // The layer mask hides only this object's own drawables; its groups still apply and its
    // children are still visited, each with its own layer.
    const bool visible = m_camera.RendersLayer(object.layer());
    // Groups are applied in a pass of their own, so a panel also affects drawables on its own
    // object, whatever the component order. Alpha multiplies with the outer groups' while group
    // depth replaces theirs.
    for (const auto& owned : object.components()) {
        Component* component = owned.get();
        if (!component->enabled() || !component->Life().Alive()) continue;
        if (auto* group = dynamic_cast<DrawGroup*>(component)) {
            m_alpha *= group->groupAlpha();
            m_groupDepth = group->groupDepth();
            Vec3 lo, hi;
            if (group->groupClip(lo, hi)) {
                const DrawVertex a = ToVertex(lo, {}, {}), b = ToVertex(hi, {}, {});
                Rect r{std::min(a.position.x, b.position.x), std::min(a.position.y, b.position.y),
                       std::abs(b.position.x - a.position.x), std::abs(b.position.y - a.position.y)};
                // Nested clips narrow each other: an outer 0..100 and an inner 80..150 leave
                // 80..100. Clips that do not meet leave a size of 0 and still count as clipped.
                if (m_clipped) {
                    const float x0 = std::max(r.x, m_clip.x), y0 = std::max(r.y, m_clip.y);
                    const float x1 = std::min(r.x + r.width, m_clip.x + m_clip.width);
                    const float y1 = std::min(r.y + r.height, m_clip.y + m_clip.height);
                    r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
                }
                m_clipped = true;
                m_clip = r;
            }
        }
    }
    if (visible && m_alpha > 0)
        for (const auto& owned : object.components())
            if (auto* drawable = dynamic_cast<Drawable*>(owned.get()); drawable && owned->enabled())
                drawable->CollectDraws(*this);
    if (m_alpha > 0)
        for (const auto& child : object.children()) Collect(*child);
    // Siblings visited next must not inherit this object's group state.
    m_alpha = savedAlpha;
    m_groupDepth = savedDepth;
    m_clipped = savedClipped;
    m_clip = savedClip;
}

void DrawCollector::Finish() {
    std::stable_sort(m_out.commands.begin(), m_out.commands.end(),
                     [](const DrawCommand& a, const DrawCommand& b) { return a.key < b.key; });
}

std::vector<DrawList> BuildFrame(World& world) {
    std::vector<DrawList> lists;
    std::vector<DrawList> made;  // by drawables, drawn first: cameras' targets may show them
    std::vector<Camera*> cameras = Camera::All(world);
    // Targets come before the screen cameras that may show them; being stable, it keeps the depth
    // order within both halves.
    std::stable_partition(cameras.begin(), cameras.end(), [](Camera* c) { return !c->targetTexture.empty(); });
    for (Camera* camera : cameras) {
        if (!camera->isActiveAndEnabled()) continue;
        DrawList list;
        list.target = camera->targetTexture;
        const Rect r = camera->PixelRect();
        list.targetSize = {r.width, r.height};
        const float screenHeight = camera->targetTexture.empty() ? world.screenSize().y : r.height;
        // Turns a lower left origin into a top left one: on a screen 600 high, a rectangle at y
        // 100 with height 200 starts 600 - 300 = 300 pixels down.
        list.offset = {r.x, screenHeight - (r.y + r.height)};
        list.clear = camera->clearColorBuffer;
        list.clearColor = camera->backgroundColor;
        DrawCollector collector(*camera, list, &made);
        for (auto& root : world.roots()) collector.Collect(*root);
        collector.Finish();
        lists.push_back(std::move(list));
    }
    lists.insert(lists.begin(), std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
    return lists;
}

}  // namespace meadow
