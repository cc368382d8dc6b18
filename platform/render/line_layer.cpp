#include "platform/render/line_layer.h"

#include <algorithm>
#include <atomic>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_collector.h"
#include "platform/render/line_renderer.h"

namespace meadow {
namespace {

std::uint64_t NextGeneration() {
    static std::atomic<std::uint64_t> generation{0};
    return ++generation;
}

}  // namespace

bool LineLayer::View::operator==(const View& other) const {
    return pixels.x == other.pixels.x && pixels.y == other.pixels.y && pixels.width == other.pixels.width &&
           pixels.height == other.pixels.height && eye == other.eye && worldPerPixel == other.worldPerPixel;
}

void LineLayer::Keep(LineRenderer& line) {
    line.SetEnabled(false);
    m_lines.push_back({&line, 0});
}

std::vector<LineRenderer*> LineLayer::kept() const {
    std::vector<LineRenderer*> lines;
    for (const Line& line : m_lines)
        if (line.renderer) lines.push_back(line.renderer.Get());
    return lines;
}

std::shared_ptr<const LayerDraws> LineLayer::draws() {
    Refresh();
    return m_draws;
}

void LineLayer::Refresh() {
    if (!camera) return;
    const View view{camera->PixelRect(), camera->transform().position(), camera->WorldPerPixel()};
    bool again = !m_draws || !m_view || !(*m_view == view);
    for (std::size_t i = 0; i < m_drawn && !again; ++i)
        again = !m_lines[i].renderer || m_lines[i].renderer->meshVersion() != m_lines[i].meshVersion;
    if (again) Begin(view);
    for (; m_drawn < m_lines.size(); ++m_drawn) Draw(m_lines[m_drawn]);
}

void LineLayer::Begin(const View& view) {
    m_lines.erase(std::remove_if(m_lines.begin(), m_lines.end(), [](const Line& line) { return !line.renderer; }),
                  m_lines.end());
    m_draws = std::make_shared<LayerDraws>();
    m_draws->generation = NextGeneration();
    m_view = view;
    m_drawn = 0;
}

void LineLayer::Draw(Line& line) {
    if (!line.renderer) return;
    line.meshVersion = line.renderer->meshVersion();
    // As the camera draws the line.
    DrawList list;
    DrawCollector collector(*camera, list);
    const LineRenderer& renderer = *line.renderer;
    const DrawSource source = renderer.material.empty() ? DrawSource::Color : DrawSource::Texture;
    const MeshData& mesh = line.renderer->mesh();
    collector.AddMesh(source, renderer.material, mesh.positions, mesh.uvs, mesh.colors, mesh.indices, 0);
    for (DrawCommand& command : list.commands) m_draws->commands.push_back(std::move(command));
}

void LineLayer::CollectDraws(DrawCollector& collector) {
    Refresh();
    if (!m_draws || m_draws->commands.empty()) return;
    if (collector.WantsTargetList(target)) {
        DrawList list;
        list.target = target;
        list.targetSize = {m_view->pixels.width, m_view->pixels.height};
        list.clear = true;
        list.clearColor = {0, 0, 0, 0};
        list.layer = m_draws;
        collector.AddTargetList(std::move(list));
    }
    // The picture covers the layer's camera's view, pixel for pixel; a camera sees the part of it
    // in its own view (a close-up, a scaled copy of that part).
    const Camera& seeing = collector.camera();
    const Rect seen = seeing.PixelRect();
    const Vec3 eye = seeing.transform().position();
    const float perPixel = seeing.WorldPerPixel();
    const Vec3 e = m_view->eye;
    const float halfWidth = m_view->pixels.width / 2 * m_view->worldPerPixel;
    const float halfHeight = m_view->pixels.height / 2 * m_view->worldPerPixel;
    const float left = std::max(e.x - halfWidth, eye.x - seen.width / 2 * perPixel);
    const float right = std::min(e.x + halfWidth, eye.x + seen.width / 2 * perPixel);
    const float bottom = std::max(e.y - halfHeight, eye.y - seen.height / 2 * perPixel);
    const float top = std::min(e.y + halfHeight, eye.y + seen.height / 2 * perPixel);
    if (!(right > left && top > bottom)) return;
    const Vec3 corners[4] = {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}};
    const float u0 = (left - (e.x - halfWidth)) / (2 * halfWidth), u1 = (right - (e.x - halfWidth)) / (2 * halfWidth);
    const float v0 = (e.y + halfHeight - top) / (2 * halfHeight), v1 = (e.y + halfHeight - bottom) / (2 * halfHeight);
    collector.AddQuad(DrawSource::RenderTarget, target, corners, {u0, v0, u1 - u0, v1 - v0}, {1, 1, 1, collector.alpha()},
                      sortingOrder, SortingLayerId(sortingLayerName));
}

}  // namespace meadow
