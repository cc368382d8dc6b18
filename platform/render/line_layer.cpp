/*
 * Keeps a running list of draw commands for finished lines and shows it as one textured quad. Both
 * draws() and CollectDraws() go through Refresh(), which either appends the lines not yet drawn or
 * has Begin() start an empty list for all of them. Draw() turns one line's mesh into commands
 * measured from the picture's corner. CollectDraws() then hands the list over as a render target's
 * content and places the quad by undoing the arithmetic of ViewNow().
 */
#include "platform/render/line_layer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_collector.h"
#include "platform/render/line_renderer.h"

namespace meadow {
namespace {

// One counter serves all layers, so two pictures never share a number; the first is 1, which
// leaves 0 for "none yet".
std::uint64_t NextGeneration() {
    static std::atomic<std::uint64_t> generation{0};
    return ++generation;
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

bool LineLayer::View::operator==(const View& other) const {
    return SameRect(pixels, other.pixels) && eye == other.eye && worldPerPixel == other.worldPerPixel &&
           SameRect(picture, other.picture);
}

// World y grows upwards and pixel y downwards, so the area's upper edge gives y0. With an 800x600
// view, the eye at 0,0, 0.5 world units per pixel and the area {-50, -25, 100, 50}, the picture is
// {300, 250, 200, 100}. An area outside the view clamps to zero width or height, and
// CollectDraws() then draws nothing.
LineLayer::View LineLayer::ViewNow() const {
    View view{camera->PixelRect(), camera->transform().position(), camera->WorldPerPixel(), {}};
    view.picture = {0, 0, view.pixels.width, view.pixels.height};
    if (area && view.worldPerPixel > 0) {
        // Whole pixels, so the lines land on the very pixels the camera would draw them on.
        const float x0 = std::floor(view.pixels.width / 2 + (area->x - view.eye.x) / view.worldPerPixel);
        const float x1 = std::ceil(view.pixels.width / 2 + (area->x + area->width - view.eye.x) / view.worldPerPixel);
        const float y0 = std::floor(view.pixels.height / 2 - (area->y + area->height - view.eye.y) / view.worldPerPixel);
        const float y1 = std::ceil(view.pixels.height / 2 - (area->y - view.eye.y) / view.worldPerPixel);
        const float left = std::clamp(x0, 0.0f, view.pixels.width), right = std::clamp(x1, 0.0f, view.pixels.width);
        const float top = std::clamp(y0, 0.0f, view.pixels.height), bottom = std::clamp(y1, 0.0f, view.pixels.height);
        view.picture = {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    return view;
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

// Null until a camera has been set. The caller shares the object: lines kept later are appended to
// it, while a new beginning leaves it as it was.
std::shared_ptr<const LayerDraws> LineLayer::draws() {
    Refresh();
    return m_draws;
}

void LineLayer::Refresh() {
    if (!camera) return;
    const View view = ViewNow();
    // With five lines kept and three drawn, an unchanged view and meshes mean only the last two
    // are drawn; a new mesh on any of the first three means all five are.
    bool again = !m_draws || !m_view || !(*m_view == view);
    for (std::size_t i = 0; i < m_drawn && !again; ++i)
        again = !m_lines[i].renderer || m_lines[i].renderer->meshVersion() != m_lines[i].meshVersion;
    if (again) Begin(view);
    for (; m_drawn < m_lines.size(); ++m_drawn) Draw(m_lines[m_drawn]);
}

void LineLayer::Begin(const View& view) {
    // Lines that are gone are erased only here, where m_drawn returns to 0: erasing elsewhere
    // would shift the indexes it counts.
    m_lines.erase(std::remove_if(m_lines.begin(), m_lines.end(), [](const Line& line) { return !line.renderer; }),
                  m_lines.end());
    m_draws = std::make_shared<LayerDraws>();
    m_draws->generation = NextGeneration();
    m_view = view;
    m_drawn = 0;
}

void LineLayer::Draw(Line& line) {
    // Refresh() still counts this line as drawn, so its next call finds it gone and begins again
    // without it.
    if (!line.renderer) return;
    line.meshVersion = line.renderer->meshVersion();
    // As the camera draws the line.
    DrawList list;
    DrawCollector collector(*camera, list);
    const LineRenderer& renderer = *line.renderer;
    const DrawSource source = renderer.material.empty() ? DrawSource::Color : DrawSource::Texture;
    const MeshData& mesh = line.renderer->mesh();
    collector.AddMesh(source, renderer.material, mesh.positions, mesh.uvs, mesh.colors, mesh.indices, 0);
    for (DrawCommand& command : list.commands) {
        // With the picture at 300, 250, a vertex at 310, 260 moves to 10, 10.
        for (DrawVertex& v : command.vertices) v.position = v.position - Vec2{m_view->picture.x, m_view->picture.y};
        m_draws->commands.push_back(std::move(command));
    }
}

void LineLayer::CollectDraws(DrawCollector& collector) {
    Refresh();
    if (!m_draws || m_draws->commands.empty() || m_view->picture.width <= 0 || m_view->picture.height <= 0) return;
    const Rect& picture = m_view->picture;
    if (collector.WantsTargetList(target)) {
        DrawList list;
        list.target = target;
        list.targetSize = {picture.width, picture.height};
        list.clear = true;
        list.clearColor = {0, 0, 0, 0};
        list.layer = m_draws;
        collector.AddTargetList(std::move(list));
    }
    // The picture covers its pixels of the layer's camera's view, pixel for pixel; a camera sees
    // the part of it in its own view (a close-up, a scaled copy of that part).
    const Camera& seeing = collector.camera();
    const Rect seen = seeing.PixelRect();
    const Vec3 eye = seeing.transform().position();
    const float perPixel = seeing.WorldPerPixel();
    const Vec3 e = m_view->eye;
    const float wpp = m_view->worldPerPixel;
    // The picture's rectangle back in world units: {300, 250, 200, 100} from the example in
    // ViewNow() gives left -50, top 25, width 100 and height 50.
    const float pictureLeft = e.x + (picture.x - m_view->pixels.width / 2) * wpp;
    const float pictureTop = e.y - (picture.y - m_view->pixels.height / 2) * wpp;
    const float pictureWidth = picture.width * wpp, pictureHeight = picture.height * wpp;
    const float left = std::max(pictureLeft, eye.x - seen.width / 2 * perPixel);
    const float right = std::min(pictureLeft + pictureWidth, eye.x + seen.width / 2 * perPixel);
    const float bottom = std::max(pictureTop - pictureHeight, eye.y - seen.height / 2 * perPixel);
    const float top = std::min(pictureTop, eye.y + seen.height / 2 * perPixel);
    // Also keeps the divisions below from a zero width or height, as when worldPerPixel is 0.
    if (!(right > left && top > bottom)) return;
    const Vec3 corners[4] = {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}};
    // v runs down from the picture's top. A close-up seeing x from -25 to 25 of that picture gets
    // u from 0.25 to 0.75.
    const float u0 = (left - pictureLeft) / pictureWidth, u1 = (right - pictureLeft) / pictureWidth;
    const float v0 = (pictureTop - top) / pictureHeight, v1 = (pictureTop - bottom) / pictureHeight;
    // The alpha goes on the quad alone, so a fading group does not make the picture begin again.
    collector.AddQuad(DrawSource::RenderTarget, target, corners, {u0, v0, u1 - u0, v1 - v0}, {1, 1, 1, collector.alpha()},
                      sortingOrder, SortingLayerId(sortingLayerName));
}

}  // namespace meadow
