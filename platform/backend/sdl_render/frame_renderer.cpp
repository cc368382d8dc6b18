/*
 * Plays draw lists through SDL, either as a whole frame or as the parts that differ from the lists
 * kept in m_damage. Both ways start a new frame in the caches, mark the pictures shown, draw the
 * targets and then the screen. RenderList walks a list's commands and Draw puts each on the
 * renderer by the first method that accepts it: quad copies, a rectangle, spans, then triangles.
 * FirstShown looks from the top down for where drawing can start. Between commands the renderer's
 * draw blend mode is kept at BLEND.
 */
#include "platform/backend/sdl_render/frame_renderer.h"

#include "platform/backend/sdl_render/colour_byte.h"
#include "platform/backend/sdl_render/quad_copy.h"
#include "platform/backend/sdl_render/span_fill.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace meadow {
namespace {

// Rectangles that do not overlap give zero width and height, which the callers test for.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
    return out;
}

// Untextured and opaque at every corner: nothing shows through it.
bool OpaqueColour(const DrawCommand& command) {
    // Alpha is judged after rounding to a byte, as it will be drawn: 0.999 becomes 255 and counts
    // as opaque.
    return command.source == DrawSource::Color &&
           std::all_of(command.vertices.begin(), command.vertices.end(),
                       [](const DrawVertex& v) { return ColourByte(v.color.a) == 255; });
}

// The comparisons are strict, so a box ending at x 10 does not meet an area starting there.
bool Meets(const Rect& b, const SDL_Rect& area) {
    return b.x < static_cast<float>(area.x + area.w) && b.y < static_cast<float>(area.y + area.h) &&
           b.x + b.width > static_cast<float>(area.x) && b.y + b.height > static_cast<float>(area.y);
}

// Rounds the two edges, not the size, so neighbours sharing an edge leave no gap: x 0.4 with width
// 10.2 covers pixels 0 to 10, and a box starting at 10.6 begins at pixel 11.
SDL_Rect Pixels(float x, float y, float width, float height) {
    const int left = static_cast<int>(std::lround(x)), top = static_cast<int>(std::lround(y));
    return {left, top, static_cast<int>(std::lround(x + width)) - left, static_cast<int>(std::lround(y + height)) - top};
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, AssetLookup assets, TtfFonts& fonts, ScreenSurface screen)
    : m_renderer(renderer), m_textures(renderer, std::move(assets)), m_text(renderer, fonts) {
    // A GPU scales pictures as it draws them, at no cost.
    if (IsSoftwareRenderer(renderer)) {
        // As much as the screen itself holds (a veil over it is one picture that big), and at least 4 MB.
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        // A 1920 by 1080 output gives 8,294,400 bytes; 800 by 600 would need only 1,920,000, so it
        // gets the 4 MB floor, as does a size query that fails.
        m_scaled.emplace(renderer, std::max<std::size_t>(4u << 20, static_cast<std::size_t>(width) * height * 4));
        m_tint.emplace(renderer);
        m_screen = std::move(screen);
    }
}

void FrameRenderer::DrawnOnScreen() {
    m_onScreen.reset();
    // The count runs on in m_scaled, so the difference from DrawingOnScreen's note leaves out what
    // was drawn into targets.
    if (m_scaled) m_drawnStraight = m_scaled->drawnOnto() - m_straightFrom;
}

void FrameRenderer::DrawingOnScreen(const SDL_Rect& gameArea) {
    m_onScreen.reset();
    m_straightFrom = m_scaled ? m_scaled->drawnOnto() : 0;
    // Asked for anew each time, so a pointer to a surface since replaced is not kept from an
    // earlier frame.
    SDL_Surface* surface = m_screen ? m_screen() : nullptr;
    if (!surface || SDL_MUSTLOCK(surface) || !surface->pixels ||
        (surface->format->format != SDL_PIXELFORMAT_ARGB8888 && surface->format->format != SDL_PIXELFORMAT_RGB888))
        return;
    // The pitch is in bytes and a pixel takes four, so a quarter of it is the row stride in
    // pixels, which may exceed the width.
    m_onScreen = ScreenPixels{static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h,
                              gameArea};
}

void FrameRenderer::ReleasePictures() {
    m_textures.ReleasePictures();
    m_text.Clear();
    if (m_scaled) m_scaled->Clear();
    if (m_tint) m_tint->Clear();
    // The kept lists and layers describe pictures drawn before, so they are forgotten along with
    // the caches; otherwise the next frame would build on them.
    m_damage.Forget();
    m_layers.Forget();
}

void FrameRenderer::RenderTarget(const DrawList& list) {
    SDL_Texture* target = m_textures.Target(list.target, list.targetSize);
    if (!target || SDL_SetRenderTarget(m_renderer, target) != 0) return;
    SDL_RenderSetViewport(m_renderer, nullptr);
    int width = 0, height = 0;
    SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    // A layer's target keeps what was drawn into it: only the draws added since go on top.
    const std::size_t from = list.layer ? m_layers.DrawFrom(list.target, target, width, height, *list.layer) : 0;
    // With 12 draws already in a layer, drawing starts at command 12 and skips the clear, which
    // would wipe those 12. From 0 the clear is drawn too.
    RenderList(list, nullptr, nullptr, DrawStart{0, from, from == 0});
    // The null target sends drawing back to the output, where the screen lists go next.
    SDL_SetRenderTarget(m_renderer, nullptr);
}

void FrameRenderer::RenderScreen(const std::vector<DrawList>& lists, const SDL_Rect& gameArea) {
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    // SDL_RenderClear ignores the viewport, so the bars are blackened too. The viewport set after
    // it makes later coordinates relative to the game area.
    SDL_RenderClear(m_renderer);
    SDL_RenderSetViewport(m_renderer, &gameArea);
    const SDL_Rect whole{0, 0, gameArea.w, gameArea.h};
    const DrawStart start = FirstShown(lists, whole, nullptr);
    DrawingOnScreen(gameArea);
    // Only the starting list begins part of the way in; later ones are drawn from their first
    // command, clear included.
    for (std::size_t i = start.list; i < lists.size(); ++i)
        if (lists[i].target.empty()) RenderList(lists[i], &whole, nullptr, i == start.list ? start : DrawStart{});
    DrawnOnScreen();
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

// Walks back from the topmost command. If command 3 of list 1 covers the area, the result is {1,
// 3, false}: list 0, the clear of list 1 and its commands 0 to 2 are skipped. When nothing covers
// it, the default start draws everything.
DrawStart FrameRenderer::FirstShown(const std::vector<DrawList>& lists, const SDL_Rect& area,
                                               const std::vector<std::vector<Rect>>* bounds) {
    for (std::size_t l = lists.size(); l-- > 0;) {
        const DrawList& list = lists[l];
        if (!list.target.empty()) continue;
        const SDL_Rect cameraRect = Pixels(list.offset.x, list.offset.y, list.targetSize.x, list.targetSize.y);
        // Commands are cut to their camera's rectangle, so a camera that does not hold the whole
        // area cannot cover it.
        const bool inCamera = cameraRect.x <= area.x && cameraRect.y <= area.y &&
                              cameraRect.x + cameraRect.w >= area.x + area.w &&
                              cameraRect.y + cameraRect.h >= area.y + area.h;
        for (std::size_t i = list.commands.size(); inCamera && i-- > 0;) {
            const DrawCommand& command = list.commands[i];
            if (bounds && !Meets((*bounds)[l][i], area)) continue;
            // Labels and render targets never end the search. Passing over one that does cover the
            // area only means drawing more than needed.
            const bool candidate = command.source == DrawSource::Color || command.source == DrawSource::Sprite ||
                                   command.source == DrawSource::Texture;
            if (!candidate) continue;
            SDL_Rect visible = cameraRect;
            if (command.clipped)
                visible = Intersect(visible, Pixels(command.clip.x + list.offset.x, command.clip.y + list.offset.y,
                                                    command.clip.width, command.clip.height));
            if (CoversOpaquely(command, TextureFor(command), list.offset, visible, area)) return {l, i, false};
        }
        // The clear lies beneath all of its list's commands, so it is considered after them and
        // drawing then starts at command 0.
        if (inCamera && list.clear && ColourByte(list.clearColor.a) == 255) return {l, 0, true};
    }
    return {};
}

void FrameRenderer::Preload(const std::vector<DrawList>& lists) {
    // The pairs point at names inside the lists, so they hold only while the lists do.
    std::vector<std::pair<DrawSource, const std::string*>> pictures;
    for (const DrawList& list : lists)
        for (const DrawCommand& command : DrawsOf(list))
            if (command.source == DrawSource::Sprite || command.source == DrawSource::Texture)
                pictures.push_back({command.source, &command.name});
    m_textures.Preload(pictures);
}

// RenderChanges may draw few of the commands on show, so each picture is marked here and not just
// when drawn. A label is found by the same string, size and weight that TextureFor uses.
void FrameRenderer::KeepShown(const std::vector<DrawList>& lists) {
    for (const DrawList& list : lists)
        for (const DrawCommand& command : DrawsOf(list)) {
            if (command.source == DrawSource::Sprite || command.source == DrawSource::Texture)
                m_textures.Shown(command.source, command.name);
            else if (command.source == DrawSource::Text)
                m_text.Shown(command.name, command.textStyle.pixelSize, command.textStyle.bold);
        }
}

void FrameRenderer::Render(const std::vector<DrawList>& lists, const SDL_Rect& gameArea) {
    m_drawn = 0;
    m_drawnStraight = 0;
    m_textures.NextFrame();
    m_text.NextFrame();
    // This frame is not compared with the kept lists, so they no longer describe the output.
    m_damage.Forget();
    KeepShown(lists);
    Preload(lists);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    // Targets come first because screen commands may use their textures as pictures.
    for (const DrawList& list : lists)
        if (!list.target.empty()) RenderTarget(list);
    RenderScreen(lists, gameArea);
    if (m_scaled) m_scaled->EndFrame();
}

const DrawnArea& FrameRenderer::RenderChanges(std::vector<DrawList> lists, const SDL_Rect& gameArea,
                                              bool outputKeepsPixels) {
    // A moved or resized game area puts the kept pixels in the wrong place, so nothing of the last
    // frame can be reused.
    if (gameArea.x != m_changesArea.x || gameArea.y != m_changesArea.y || gameArea.w != m_changesArea.w ||
        gameArea.h != m_changesArea.h)
        m_damage.Forget();
    m_changesArea = gameArea;
    const FrameChanges changes =
        m_damage.Compare(std::move(lists), {static_cast<float>(gameArea.w), static_cast<float>(gameArea.h)});
    // The lists were moved into m_damage, so from here on they are read from there.
    const std::vector<DrawList>& current = m_damage.lists();
    m_drawn = 0;
    m_drawnStraight = 0;
    m_drawnArea = {};
    m_textures.NextFrame();
    m_text.NextFrame();
    KeepShown(current);
    // A new scene's first frame: its pictures decoded side by side.
    if (changes.everything) Preload(current);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < current.size(); ++i)
        if (changes.drawTarget[i]) RenderTarget(current[i]);
    if (m_scaled) m_scaled->EndFrame();
    // The area returned here is neither whole nor has rectangles, so DrawnArea::nothing() is true.
    if (changes.nothing()) return m_drawnArea;
    // Without kept pixels a partial draw would leave the rest of the output undefined, so any
    // change redraws the whole screen.
    if (changes.everything || !outputKeepsPixels) {
        RenderScreen(current, gameArea);
        m_drawnArea.whole = true;
        return m_drawnArea;
    }
    SDL_RenderSetViewport(m_renderer, &gameArea);
    DrawingOnScreen(gameArea);
    for (const Rect& r : changes.areas) {
        const SDL_Rect area = Pixels(r.x, r.y, r.width, r.height);
        // Each changed part has its own starting point, since a picture may cover one part and not
        // another.
        const DrawStart start = FirstShown(current, area, &m_damage.bounds());
        for (std::size_t i = start.list; i < current.size(); ++i)
            if (current[i].target.empty())
                RenderList(current[i], &area, &m_damage.bounds()[i], i == start.list ? start : DrawStart{});
        // Reported in output pixels: x 20 in a game area that begins at 100 becomes 120.
        m_drawnArea.rects.push_back({area.x + gameArea.x, area.y + gameArea.y, area.w, area.h});
    }
    DrawnOnScreen();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    return m_drawnArea;
}

void FrameRenderer::RenderList(const DrawList& list, const SDL_Rect* area, const std::vector<Rect>* bounds,
                               DrawStart from) {
    const SDL_Rect cameraRect = Pixels(list.offset.x, list.offset.y, list.targetSize.x, list.targetSize.y);
    const SDL_Rect drawn = area ? Intersect(cameraRect, *area) : cameraRect;
    if (drawn.w <= 0 || drawn.h <= 0) return;
    if (list.clear && from.clear) {
        // Only this camera's rectangle, which SDL_RenderClear would not respect.
        SDL_RenderSetClipRect(m_renderer, nullptr);
        // Without blending, a translucent clear colour replaces the old pixels, alpha included,
        // instead of mixing with them.
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, ColourByte(list.clearColor.r), ColourByte(list.clearColor.g),
                               ColourByte(list.clearColor.b), ColourByte(list.clearColor.a));
        SDL_RenderFillRect(m_renderer, &drawn);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    }
    const std::vector<DrawCommand>& commands = DrawsOf(list);
    for (std::size_t i = from.command; i < commands.size(); ++i) {
        // A command that has no entry in the bounds is drawn, not skipped.
        if (bounds && area && i < bounds->size() && !Meets((*bounds)[i], *area)) continue;
        if (Draw(commands[i], list.offset, cameraRect, drawn)) ++m_drawn;
    }
}

// Null stands for plain colour as well as for a picture that was not found; Draw tells them apart
// by the source.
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

bool FrameRenderer::Draw(const DrawCommand& command, Vec2 offset, const SDL_Rect& cameraRect, const SDL_Rect& area) {
    if (command.vertices.empty() || command.indices.empty()) return false;
    SDL_Texture* texture = TextureFor(command);
    if (!texture && command.source != DrawSource::Color) return false;

    // A camera draws only inside its rectangle; a clipping panel narrows that; and only the part
    // being drawn again is touched.
    SDL_Rect visible = cameraRect;
    if (command.clipped)
        visible = Intersect(visible, Pixels(command.clip.x + offset.x, command.clip.y + offset.y, command.clip.width,
                                            command.clip.height));
    // With a camera from 0 to 800, a panel from 100 to 300 and a changed part from 250 to 400,
    // only 250 to 300 is touched. The uncut `visible` is still passed on to the quad copies.
    const SDL_Rect clip = Intersect(visible, area);
    if (clip.w <= 0 || clip.h <= 0) return false;
    SDL_RenderSetClipRect(m_renderer, &clip);
    // A target's name stays the same while its picture changes, so its version is part of the key.
    const PictureKey picture{command.source, &command.name, command.textStyle,
                             command.source == DrawSource::RenderTarget ? m_textures.TargetVersion(command.name) : 0};
    // m_onScreen is set only while the screen lists are drawn, so a command going into a target
    // gets null here and is not written to the screen's pixels.
    if (DrawAsQuadCopies(m_renderer, texture, command, offset, m_scaled ? &*m_scaled : nullptr, picture, visible, &clip,
                         m_tint ? &*m_tint : nullptr, m_onScreen ? &*m_onScreen : nullptr, &m_row))
        return true;
    // Opaque colour is written, not blended: the same pixels, and SDL's software renderer blends a
    // triangle through a temporary picture of its size, made and freed for every triangle.
    const bool opaque = OpaqueColour(command);
    if (opaque) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    // Spans are tried only when the command is not a plain rectangle, and triangles only when both
    // decline.
    bool drawn = FillAsRectangle(m_renderer, command, offset) || FillAsSpans(m_renderer, command, offset, clip, m_spans);
    if (!drawn) {
        m_vertices.clear();
        // SDL_RenderGeometry takes no offset, so the camera's is added to each vertex. The cleared
        // vector keeps its memory for the next mesh.
        for (const DrawVertex& v : command.vertices)
            m_vertices.push_back({{v.position.x + offset.x, v.position.y + offset.y},
                                  {ColourByte(v.color.r), ColourByte(v.color.g), ColourByte(v.color.b), ColourByte(v.color.a)},
                                  {v.uv.x, v.uv.y}});
        drawn = SDL_RenderGeometry(m_renderer, texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                                   command.indices.data(), static_cast<int>(command.indices.size())) == 0;
    }
    // Later commands count on blending, so it comes back whether or not the drawing succeeded.
    if (opaque) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    return drawn;
}

}  // namespace meadow
