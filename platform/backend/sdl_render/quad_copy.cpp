#include "platform/backend/sdl_render/quad_copy.h"

#include "platform/backend/sdl_render/colour_byte.h"
#include "platform/backend/sdl_render/screen_copy.h"
#include "platform/backend/sdl_render/texture_cache.h"

#include <algorithm>
#include <cmath>

namespace meadow {
namespace {

constexpr float kTolerance = 0.01f;

bool Near(float a, float b) { return std::abs(a - b) <= kTolerance; }

bool IsQuadPattern(const DrawCommand& c) {
    if (c.vertices.size() % 4 != 0 || c.indices.size() != c.vertices.size() / 4 * 6) return false;
    for (size_t q = 0; q < c.vertices.size() / 4; ++q) {
        const int f = static_cast<int>(q * 4);
        const int* i = &c.indices[q * 6];
        if (i[0] != f || i[1] != f + 1 || i[2] != f + 2 || i[3] != f || i[4] != f + 2 || i[5] != f + 3) return false;
        const DrawVertex* v = &c.vertices[static_cast<size_t>(f)];
        for (int k = 1; k < 4; ++k)
            if (!(v[k].color == v[0].color)) return false;
        // The texture piece is a rectangle: left side shares u, top side shares v.
        if (!Near(v[0].uv.x, v[1].uv.x) || !Near(v[2].uv.x, v[3].uv.x) || !Near(v[1].uv.y, v[2].uv.y) ||
            !Near(v[0].uv.y, v[3].uv.y))
            return false;
        // The corners make a parallelogram with right angles (a turned rectangle).
        const Vec2 bottom = v[3].position - v[0].position, side = v[1].position - v[0].position;
        const Vec2 expected = v[1].position + bottom;
        const float scale = std::max(1.0f, bottom.Length() + side.Length());
        if (std::abs(expected.x - v[2].position.x) > 0.01f * scale ||
            std::abs(expected.y - v[2].position.y) > 0.01f * scale)
            return false;
        if (std::abs(bottom.x * side.x + bottom.y * side.y) > 0.01f * scale * scale) return false;
    }
    return true;
}

// A turned quad bigger than this (a screen and a half at 720p) is left to SDL.
constexpr double kMostTurnedPixels = 1.5 * 1280 * 720;

struct Copy {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    int texWidth, texHeight;
    ScaledPictures* scaled;
    const PictureKey* picture;
    SDL_Rect visible;
    int screenPixels;  // of the renderer's output
    const SDL_Rect* area;  // only quads that may colour it are drawn, when given
    TintScratch* tint;
    const ScreenPixels* screen;  // when drawing the screen with the software renderer
    std::vector<std::uint32_t>* row;  // a row of pixels, reused
};

// A quad's one colour, in bytes.
SDL_Color QuadColour(const DrawVertex* v) {
    return {ColourByte(v[0].color.r), ColourByte(v[0].color.g), ColourByte(v[0].color.b), ColourByte(v[0].color.a)};
}

// How far past its corners a quad may colour pixels: rounding, and a small turned quad snapped
// (SnapSmallTurn moves a corner up to four pixels).
constexpr float kMostPastCorners = 5;

bool MayColour(const DrawVertex* v, Vec2 offset, const SDL_Rect& area) {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int k = 1; k < 4; ++k) {
        x0 = std::min(x0, v[k].position.x), x1 = std::max(x1, v[k].position.x);
        y0 = std::min(y0, v[k].position.y), y1 = std::max(y1, v[k].position.y);
    }
    return x0 + offset.x - kMostPastCorners < static_cast<float>(area.x + area.w) &&
           x1 + offset.x + kMostPastCorners > static_cast<float>(area.x) &&
           y0 + offset.y - kMostPastCorners < static_cast<float>(area.y + area.h) &&
           y1 + offset.y + kMostPastCorners > static_cast<float>(area.y);
}

// `from` of `texture` (a picture of the software renderer's own) onto the screen's pixels at
// `destination` (pixels of the viewport, the same size), within the part being drawn, in `colour`
// and blended or not as SDL copies it; tinted by Tint first and blended plain when `tintFirst`
// (as a tinted copy from TintScratch is). False, nothing drawn, when it cannot be read so.
bool CopyOntoScreen(const Copy& to, SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& destination,
                    SDL_Color colour, bool blend, bool tintFirst = false) {
    if (!to.screen || !to.area || !to.row) return false;
    int access = SDL_TEXTUREACCESS_STATIC;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr);
    SDL_GetTextureBlendMode(texture, &mode);
    if (access != SDL_TEXTUREACCESS_STREAMING || mode != SDL_BLENDMODE_BLEND) return false;
    // Within the part being drawn and the screen (pixels of the screen).
    const ScreenPixels& screen = *to.screen;
    SDL_Rect shown{}, onScreen{};
    const SDL_Rect whole{-screen.viewport.x, -screen.viewport.y, screen.width, screen.height};
    if (!SDL_IntersectRect(&destination, to.area, &shown) || !SDL_IntersectRect(&shown, &whole, &onScreen)) return true;
    const SDL_Rect part{from.x + onScreen.x - destination.x, from.y + onScreen.y - destination.y, onScreen.w, onScreen.h};
    // What waits to be drawn under it lands first.
    SDL_RenderFlush(to.renderer);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &part, &pixels, &pitch) != 0) return false;
    to.row->resize(static_cast<std::size_t>(part.w));
    for (int y = 0; y < part.h; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(pixels) + y * pitch);
        std::uint32_t* onto = screen.pixels + static_cast<std::ptrdiff_t>(onScreen.y + screen.viewport.y + y) * screen.pitch +
                              onScreen.x + screen.viewport.x;
        if (tintFirst) {
            Tint({line, part.w, 1, part.w}, colour, to.row->data(), part.w);
            CopyAsSdl(to.row->data(), part.w, SDL_Color{255, 255, 255, 255}, true, onto);
        } else {
            CopyAsSdl(line, part.w, colour, blend, onto);
        }
    }
    SDL_UnlockTexture(texture);
    return true;
}

// `from` of `drawn` (the picture, or a stretched copy of it) onto `destination`, in the quad's colour.
void CopyTinted(const Copy& to, const DrawVertex* v, SDL_Texture* drawn, const SDL_Rect& from, const SDL_Rect& destination) {
    const SDL_Color colour = QuadColour(v);
    // Nothing shows through an opaque picture: a plain copy, no blending.
    const bool cover = colour.a == 255 && IsOpaque(to.texture);
    if (CopyOntoScreen(to, drawn, from, destination, colour, !cover)) return;
    SDL_SetTextureColorMod(drawn, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(drawn, colour.a);
    if (cover) SDL_SetTextureBlendMode(drawn, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(to.renderer, drawn, &from, &destination);
    if (cover) SDL_SetTextureBlendMode(drawn, SDL_BLENDMODE_BLEND);
    if (drawn != to.texture) {
        SDL_SetTextureColorMod(drawn, 255, 255, 255);
        SDL_SetTextureAlphaMod(drawn, 255);
    }
}

// The part of a big picture that shows (`part`, pixels of the drawn size at `at`), seen for the first
// time, stretched and copied a band of rows at a time: its whole stretched copy is never held.
bool CopyInBands(const Copy& to, const DrawVertex* v, const SDL_Rect& piece, const SDL_Rect& at, const SDL_Rect& part,
                 bool mirrorX, bool mirrorY) {
    for (int y = part.y; y < part.y + part.h; y += ScaledPictures::kBandRows) {
        const SDL_Rect band{part.x, y, part.w, std::min(ScaledPictures::kBandRows, part.y + part.h - y)};
        SDL_Texture* drawn = to.scaled->StretchedBand(*to.picture, to.texture, piece, at.w, at.h, mirrorX, mirrorY, band);
        // Nothing drawn yet: the caller draws it otherwise; else what is drawn stays drawn once.
        if (!drawn) return y != part.y;
        CopyTinted(to, v, drawn, {0, 0, band.w, band.h}, {at.x + band.x, at.y + band.y, band.w, band.h});
    }
    return true;
}

// A picture drawn at `at`'s size, not asked for at it before, stretched straight onto the screen
// within the part being drawn (ScaledPictures::StretchedOnto), in the quad's colour as CopyTinted
// copies; false when it is to be made whole and copied.
bool StretchOnto(const Copy& to, const DrawVertex* v, const SDL_Rect& piece, const SDL_Rect& at, bool mirrorX,
                 bool mirrorY) {
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&at, to.area, &shown)) return true;
    const SDL_Color colour = QuadColour(v);
    const bool cover = colour.a == 255 && IsOpaque(to.texture);
    return to.scaled->StretchedOnto(*to.picture, to.texture, piece, at.w, at.h, mirrorX, mirrorY,
                                    {shown.x - at.x, shown.y - at.y, shown.w, shown.h}, {shown.x, shown.y}, colour,
                                    !cover, *to.screen);
}

// An upright quad, mirrored or not, at whole pixels (the edges rounded, so a picture that moves
// keeps its size), copied at its own size; false when the quad is turned.
bool CopyUpright(const Copy& to, const DrawVertex* v, Vec2 offset) {
    SDL_Rect at{};
    if (!UprightPixels(v, offset, at)) return false;
    const Vec2 p0 = v[0].position + offset, p1 = v[1].position + offset, p3 = v[3].position + offset;
    // Only where it can show (a veil is far bigger than any screen).
    SDL_Rect shown{};
    if (at.w <= 0 || at.h <= 0 || !SDL_IntersectRect(&at, &to.visible, &shown)) return true;
    // Which way the picture runs across the rectangle.
    const float uLeft = p0.x <= p3.x ? v[0].uv.x : v[3].uv.x, uRight = p0.x <= p3.x ? v[3].uv.x : v[0].uv.x;
    const float vTop = p1.y <= p0.y ? v[1].uv.y : v[0].uv.y, vBottom = p1.y <= p0.y ? v[0].uv.y : v[1].uv.y;
    const bool mirrorX = uLeft > uRight, mirrorY = vTop > vBottom;
    const float u0 = std::min(uLeft, uRight), u1 = std::max(uLeft, uRight);
    const float w0 = std::min(vTop, vBottom), w1 = std::max(vTop, vBottom);
    const int sx = static_cast<int>(std::lround(u0 * to.texWidth)), sy = static_cast<int>(std::lround(w0 * to.texHeight));
    const SDL_Rect piece{sx, sy, std::max(1, static_cast<int>(std::lround(u1 * to.texWidth)) - sx),
                         std::max(1, static_cast<int>(std::lround(w1 * to.texHeight)) - sy)};
    SDL_Texture* drawn = to.texture;
    const SDL_Rect* from = &piece;
    SDL_Rect destination = at;
    SDL_Rect fittedPart{};
    if (at.w != piece.w || at.h != piece.h || mirrorX || mirrorY) {
        SDL_Texture* fitted = nullptr;
        const SDL_Rect part{shown.x - at.x, shown.y - at.y, shown.w, shown.h};
        const bool fitsScreen = static_cast<long long>(at.w) * at.h <= static_cast<long long>(to.screenPixels);
        if (fitsScreen && to.scaled->FirstSightInBands(*to.picture, to.texture, piece, at.w, at.h, mirrorX, mirrorY, part) &&
            CopyInBands(to, v, piece, at, part, mirrorX, mirrorY))
            return true;
        if (fitsScreen && to.screen && to.area && StretchOnto(to, v, piece, at, mirrorX, mirrorY)) return true;
        if (fitsScreen) {
            // Stretched whole at the size it is drawn, and the part that shows copied from that:
            // the same pixels however it is clipped (scrolled, or drawn again in parts).
            SDL_Rect whole{};
            fitted = to.scaled->StretchedWhole(*to.picture, to.texture, piece, at.w, at.h, mirrorX, mirrorY, whole);
            fittedPart = {whole.x + part.x, whole.y + part.y, part.w, part.h};
        } else {
            // Bigger than the screen (a veil): stretched only where it shows.
            fitted = to.scaled->Stretched(*to.picture, to.texture, piece, at.w, at.h, part, mirrorX, mirrorY);
            fittedPart = {0, 0, part.w, part.h};
        }
        if (!fitted) return false;
        drawn = fitted;
        from = &fittedPart;
        destination = shown;
    }
    CopyTinted(to, v, drawn, *from, destination);
    return true;
}

void CopyQuad(const Copy& to, const DrawVertex* v, Vec2 offset) {
    // A burst's quads are one command, drawn again in each changed part it meets: turned only for
    // the parts they fall in.
    if (to.area && !MayColour(v, offset, *to.area)) return;
    if (to.scaled && CopyUpright(to, v, offset)) return;
    SDL_Texture* texture = to.texture;
    const int texWidth = to.texWidth, texHeight = to.texHeight;
    const Vec2 p0 = v[0].position + offset, p1 = v[1].position + offset, p2 = v[2].position + offset;
    const Vec2 p3 = v[3].position + offset;
    const Vec2 bottom = p3 - p0, side = p1 - p0;
    const float width = bottom.Length(), height = side.Length();
    if (width < 0.01f || height < 0.01f) return;

    int flip = SDL_FLIP_NONE;
    // In screen space (y down) an upright quad's side runs up: a cross product of the wrong sign
    // means the quad is mirrored top to bottom.
    if (bottom.x * side.y - bottom.y * side.x > 0) flip ^= SDL_FLIP_VERTICAL;
    float u0 = v[0].uv.x, u1 = v[3].uv.x, vTop = v[1].uv.y, vBottom = v[0].uv.y;
    if (u0 > u1) {
        std::swap(u0, u1);
        flip ^= SDL_FLIP_HORIZONTAL;
    }
    if (vTop > vBottom) {
        std::swap(vTop, vBottom);
        flip ^= SDL_FLIP_VERTICAL;
    }
    const int sx = static_cast<int>(std::lround(u0 * texWidth)), sy = static_cast<int>(std::lround(vTop * texHeight));
    const SDL_Rect source{sx, sy, std::max(1, static_cast<int>(std::lround(u1 * texWidth)) - sx),
                          std::max(1, static_cast<int>(std::lround(vBottom * texHeight)) - sy)};
    const Vec2 centre = (p0 + p2) * 0.5f;
    const SDL_FRect target{centre.x - width / 2, centre.y - height / 2, width, height};
    const double angle = std::atan2(bottom.y, bottom.x) * 180.0 / 3.14159265358979;
    if (to.scaled && static_cast<double>(width) * height <= kMostTurnedPixels) {
        const Vec2 corners[4] = {p0, p1, p2, p3};
        const Vec2 uvs[4] = {v[0].uv, v[1].uv, v[2].uv, v[3].uv};
        const SDL_Color colour = QuadColour(v);
        // A big one straight onto the screen's pixels, where it shows.
        if (to.screen && to.area && to.scaled->TurnedOnto(*to.picture, texture, corners, uvs, colour, *to.screen, *to.area))
            return;
        SDL_Rect at{}, from{};
        if (SDL_Texture* turned = to.scaled->Turned(*to.picture, texture, corners, uvs, at, from)) {
            const bool plain = colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255;
            if (CopyOntoScreen(to, turned, from, at, colour, true, !plain)) return;
            // Tinted only where it shows in the part being drawn.
            SDL_Rect shown = at;
            if (to.area && !SDL_IntersectRect(&at, to.area, &shown)) return;
            const SDL_Rect part{from.x + shown.x - at.x, from.y + shown.y - at.y, shown.w, shown.h};
            if (SDL_Texture* tinted = plain || !to.tint ? nullptr : to.tint->Tinted(turned, part, colour)) {
                const SDL_Rect tintedPart{0, 0, shown.w, shown.h};
                SDL_RenderCopy(to.renderer, tinted, &tintedPart, &shown);
                return;
            }
            SDL_SetTextureColorMod(turned, colour.r, colour.g, colour.b);
            SDL_SetTextureAlphaMod(turned, colour.a);
            SDL_RenderCopy(to.renderer, turned, &from, &at);
            SDL_SetTextureColorMod(turned, 255, 255, 255);
            SDL_SetTextureAlphaMod(turned, 255);
            return;
        }
    }
    const SDL_Color colour = QuadColour(v);
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    SDL_RenderCopyExF(to.renderer, texture, &source, &target, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace

bool DrawAsQuadCopies(SDL_Renderer* renderer, SDL_Texture* texture, const DrawCommand& command, Vec2 offset,
                      ScaledPictures* scaled, const PictureKey& picture, const SDL_Rect& visible,
                      const SDL_Rect* area, TintScratch* tint, const ScreenPixels* screen,
                      std::vector<std::uint32_t>* row) {
    if (!texture || !IsQuadPattern(command)) return false;
    int texWidth = 0, texHeight = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &texWidth, &texHeight) != 0) return false;
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    const Copy copy{renderer, texture,  texWidth, texHeight, picture.name ? scaled : nullptr, &picture, visible,
                    outputWidth * outputHeight, area, tint, screen, row};
    for (size_t f = 0; f < command.vertices.size(); f += 4) CopyQuad(copy, &command.vertices[f], offset);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

bool UprightPixels(const DrawVertex* v, Vec2 offset, SDL_Rect& at) {
    const Vec2 p0 = v[0].position + offset, p1 = v[1].position + offset, p2 = v[2].position + offset;
    const Vec2 p3 = v[3].position + offset;
    if (std::abs(p0.x - p1.x) > kTolerance || std::abs(p3.x - p2.x) > kTolerance ||
        std::abs(p0.y - p3.y) > kTolerance || std::abs(p1.y - p2.y) > kTolerance)
        return false;
    const int left = static_cast<int>(std::lround(std::min(p0.x, p3.x)));
    const int top = static_cast<int>(std::lround(std::min(p0.y, p1.y)));
    at = {left, top, static_cast<int>(std::lround(std::max(p0.x, p3.x))) - left,
          static_cast<int>(std::lround(std::max(p0.y, p1.y))) - top};
    return true;
}

bool CoversOpaquely(const DrawCommand& command, SDL_Texture* texture, Vec2 offset, const SDL_Rect& visible,
                    const SDL_Rect& area) {
    if (command.vertices.size() != 4 || !IsQuadPattern(command) || ColourByte(command.vertices[0].color.a) != 255)
        return false;
    const bool picture = command.source == DrawSource::Sprite || command.source == DrawSource::Texture;
    if (!(command.source == DrawSource::Color || (picture && texture && IsOpaque(texture)))) return false;
    SDL_Rect at{};
    if (!UprightPixels(command.vertices.data(), offset, at)) return false;
    auto inside = [&area](const SDL_Rect& r) {
        return r.x <= area.x && r.y <= area.y && r.x + r.w >= area.x + area.w && r.y + r.h >= area.y + area.h;
    };
    return inside(at) && inside(visible);
}

bool FillAsRectangle(SDL_Renderer* renderer, const DrawCommand& command, Vec2 offset) {
    if (command.source != DrawSource::Color || !IsQuadPattern(command) || command.vertices.size() != 4) return false;
    // Whole pixels, the edges rounded, as pictures are copied.
    const DrawVertex* v = command.vertices.data();
    SDL_Rect at{};
    if (!UprightPixels(v, offset, at)) return false;
    if (at.w > 0 && at.h > 0) {
        SDL_SetRenderDrawColor(renderer, ColourByte(v[0].color.r), ColourByte(v[0].color.g), ColourByte(v[0].color.b),
                               ColourByte(v[0].color.a));
        SDL_RenderFillRect(renderer, &at);
    }
    return true;
}

}  // namespace meadow
