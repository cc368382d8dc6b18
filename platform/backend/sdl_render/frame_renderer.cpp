#include "platform/backend/sdl_render/frame_renderer.h"

#include "platform/backend/sdl_render/quad_copy.h"

#include <algorithm>
#include <cmath>

namespace meadow {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
    return out;
}

SDL_Rect Pixels(float x, float y, float width, float height) {
    const int left = static_cast<int>(std::lround(x)), top = static_cast<int>(std::lround(y));
    return {left, top, static_cast<int>(std::lround(x + width)) - left, static_cast<int>(std::lround(y + height)) - top};
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, AssetLookup assets, TtfFonts& fonts)
    : m_renderer(renderer), m_textures(renderer, std::move(assets)), m_text(renderer, fonts) {}

void FrameRenderer::Render(const std::vector<DrawList>& lists, const SDL_Rect& gameArea) {
    m_drawn = 0;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    for (const DrawList& list : lists) {
        if (list.target.empty()) continue;
        SDL_Texture* target = m_textures.Target(list.target, list.targetSize);
        if (!target || SDL_SetRenderTarget(m_renderer, target) != 0) continue;
        SDL_RenderSetViewport(m_renderer, nullptr);
        RenderList(list);
    }
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_RenderSetViewport(m_renderer, &gameArea);
    for (const DrawList& list : lists)
        if (list.target.empty()) RenderList(list);
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

void FrameRenderer::RenderList(const DrawList& list) {
    const SDL_Rect cameraRect = Pixels(list.offset.x, list.offset.y, list.targetSize.x, list.targetSize.y);
    if (list.clear) {
        // Only this camera's rectangle, which SDL_RenderClear would not respect.
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, Channel(list.clearColor.r), Channel(list.clearColor.g),
                               Channel(list.clearColor.b), Channel(list.clearColor.a));
        SDL_RenderFillRect(m_renderer, &cameraRect);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    }
    for (const DrawCommand& command : list.commands)
        if (Draw(command, list.offset, cameraRect)) ++m_drawn;
}

SDL_Texture* FrameRenderer::TextureFor(const DrawCommand& command) {
    switch (command.source) {
        case DrawSource::Color: return nullptr;
        case DrawSource::Sprite:
        case DrawSource::Texture: return m_textures.Picture(command.source, command.name);
        case DrawSource::RenderTarget: return m_textures.ExistingTarget(command.name);
        case DrawSource::Text: return m_text.Get(command.name, command.textStyle.pixelSize, command.textStyle.bold);
    }
    return nullptr;
}

bool FrameRenderer::Draw(const DrawCommand& command, Vec2 offset, const SDL_Rect& cameraRect) {
    if (command.vertices.empty() || command.indices.empty()) return false;
    SDL_Texture* texture = TextureFor(command);
    if (!texture && command.source != DrawSource::Color) return false;

    // A camera draws only inside its rectangle; a clipping panel narrows that.
    SDL_Rect clip = cameraRect;
    if (command.clipped)
        clip = Intersect(clip, Pixels(command.clip.x + offset.x, command.clip.y + offset.y, command.clip.width,
                                      command.clip.height));
    if (clip.w <= 0 || clip.h <= 0) return false;
    SDL_RenderSetClipRect(m_renderer, &clip);
    if (DrawAsQuadCopies(m_renderer, texture, command, offset)) return true;

    m_vertices.clear();
    for (const DrawVertex& v : command.vertices)
        m_vertices.push_back({{v.position.x + offset.x, v.position.y + offset.y},
                              {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                              {v.uv.x, v.uv.y}});
    return SDL_RenderGeometry(m_renderer, texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                              command.indices.data(), static_cast<int>(command.indices.size())) == 0;
}

}  // namespace meadow
