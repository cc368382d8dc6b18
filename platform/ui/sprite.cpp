/*
 * Draws an atlas sprite as one quad, or as a triangle fan when a radial fill is partial.
 * CollectDraws first checks the name through the cached size lookup, then skips anything that
 * would be invisible, then picks the quad or DrawRadial. Partial fills cut the rectangle and its
 * texture coordinates together, so the picture is uncovered rather than squeezed. The cached size
 * is tied to both the name and the resources generation, and goes stale when either changes.
 */
#include "platform/ui/sprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/world.h"
#include "platform/io/log.h"
#include "platform/render/draw_collector.h"
#include "platform/ui/ui_resources.h"

namespace meadow {
namespace {
constexpr float kSpritePi = 3.14159265358979f;
}  // namespace

void Sprite::SetFillAmount(float amount) { m_fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Sprite::SetSpriteName(std::string name) {
    if (name == m_spriteName) return;
    m_spriteName = std::move(name);
    // Forces a new lookup; without it spriteSize would return the previous name's size until the
    // resources generation moved.
    m_sizeGeneration = kNotLookedUp;
}

std::optional<Vec2> Sprite::spriteSize() const {
    if (m_spriteName.empty()) return std::nullopt;
    const UIResources& r = resources();
    // A missing sprite is cached too, as nullopt, so it costs one lookup per generation. Clearing
    // the reported flag lets a name still missing after a reload reach the log call again.
    if (m_sizeGeneration != r.generation()) {
        m_size = r.atlas().SpriteSize(m_spriteName);
        m_sizeGeneration = r.generation();
        m_reportedMissing = false;
    }
    return m_size;
}

void Sprite::MakePixelPerfect() {
    const auto size = spriteSize();
    if (!size) return;
    SetDimensions(size->x, size->y);
    // A zero height would divide by zero, so the old ratio stays.
    if (size->y > 0) aspectRatio = size->x / size->y;
}

Rect Sprite::FlippedUv(Rect uv) const {
    // A negative width makes u run backwards from the mirrored start: x 0, width 0.25 becomes x 1,
    // width -0.25, covering 1 down to 0.75.
    if (flip == Flip::Horizontally || flip == Flip::Both) uv = {1 - uv.x, uv.y, -uv.width, uv.height};
    if (flip == Flip::Vertically || flip == Flip::Both) uv = {uv.x, 1 - uv.y, uv.width, -uv.height};
    return uv;
}

void Sprite::CollectDraws(DrawCollector& collector) {
    if (m_spriteName.empty()) return;
    if (!spriteSize()) {
        // The log keeps one line per name; this keeps the lookup out of every frame.
        if (!m_reportedMissing)
            log::WarningOnce("sprite:" + m_spriteName, "there is no sprite named \"" + m_spriteName + "\"");
        m_reportedMissing = true;
        return;
    }
    const Color c = DrawColor(collector);
    if (c.a <= 0) return;
    if (type == Type::Filled && m_fillAmount <= 0) return;
    // A full ring covers the whole rectangle, so it falls through to the plain quad.
    if (type == Type::Filled && fillDirection == FillDirection::Radial360 && m_fillAmount < 1) {
        DrawRadial(collector, c);
        return;
    }
    // The part of the rectangle shown, and where it lies in the sprite (uv: 0..1, v down).
    Rect r = localRect();
    Rect uv{0, 0, 1, 1};
    if (type == Type::Filled && m_fillAmount < 1) {
        const float f = m_fillAmount;
        if (fillDirection == FillDirection::Horizontal) {
            // Moves the left edge first, while r.width is still the full width; after the next
            // line the shift would be too small.
            if (invert) r.x += r.width * (1 - f);
            r.width *= f;
            uv = {invert ? 1 - f : 0, 0, f, 1};
        } else {
            if (invert) r.y += r.height * (1 - f);
            r.height *= f;
            // Since v runs down while y runs up, a fill from the bottom shows the end of the v
            // range: at 0.25 it covers v 0.75 to 1.
            uv = {0, invert ? 0 : 1 - f, 1, f};
        }
    }
    const Mat4 toWorld = transform().LocalToWorld();
    const Vec3 corners[4] = {toWorld.TransformPoint({r.x, r.y, 0}), toWorld.TransformPoint({r.x, r.y + r.height, 0}),
                             toWorld.TransformPoint({r.x + r.width, r.y + r.height, 0}),
                             toWorld.TransformPoint({r.x + r.width, r.y, 0})};
    collector.AddQuad(DrawSource::Sprite, m_spriteName, corners, FlippedUv(uv), c, depth);
}

void Sprite::DrawRadial(DrawCollector& collector, Color tint) {
    // A fan from the centre: the top middle, the corners passed, and the point the fill reaches.
    const Rect r = localRect();
    const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    const float hw = r.width / 2, hh = r.height / 2;
    const float mirror = invert ? -1.0f : 1.0f;
    // Finds where a ray from the centre meets the rectangle's edge. Angle 0 points up and grows
    // clockwise, or anticlockwise when mirrored; t is the nearer of the side and the top or bottom
    // edge. The 1e30 stands in for an edge the ray runs parallel to, avoiding a division by almost
    // zero.
    auto boundary = [&](float angle) {
        const float s = std::sin(angle), c = std::cos(angle);
        const float t = std::min(std::abs(s) > 1e-6f ? hw / std::abs(s) : 1e30f, std::abs(c) > 1e-6f ? hh / std::abs(c) : 1e30f);
        return Vec2{centre.x + mirror * s * t, centre.y + c * t};
    };
    const float end = m_fillAmount * 2 * kSpritePi;
    const float cornerAngle = std::atan2(hw, hh);
    const float corners[4] = {cornerAngle, kSpritePi - cornerAngle, kSpritePi + cornerAngle, 2 * kSpritePi - cornerAngle};

    std::vector<Vec2> points{centre, boundary(0)};
    // Corners must be added in rising angle for the fan to stay in order. On a square at fill 0.5
    // the end is 180 degrees, so the corners at 45 and 135 are added: five points with the centre,
    // top and end, making three triangles. The strict comparison leaves a corner exactly at the
    // end to the line after the loop.
    for (float a : corners)
        if (a < end) points.push_back(boundary(a));
    points.push_back(boundary(end));

    const Mat4 toWorld = transform().LocalToWorld();
    const bool flipU = flip == Flip::Horizontally || flip == Flip::Both;
    const bool flipV = flip == Flip::Vertically || flip == Flip::Both;
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<Color> colors(points.size(), tint);
    for (const Vec2& p : points) {
        positions.push_back(toWorld.TransformPoint({p.x, p.y, 0}));
        // Taken from the point's place in the rectangle, so invert changes which part is uncovered
        // without mirroring the picture.
        float u = r.width > 0 ? (p.x - r.x) / r.width : 0;
        float v = r.height > 0 ? 1 - (p.y - r.y) / r.height : 0;
        uvs.push_back({flipU ? 1 - u : u, flipV ? 1 - v : v});
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    collector.AddMesh(DrawSource::Sprite, m_spriteName, positions, uvs, colors, indices, depth);
}

}  // namespace meadow
