/*
 * Judges whether two image files show the same picture, and draws where they do not. CompareFrames
 * cuts both frames into square regions and lets the region with the largest share of differing
 * pixels decide. SaveFrameDiff loads the files again and applies the same pixel test, so with the
 * same tolerance its red pixels are among those already counted. Its caller passes in the worst
 * region, so the comparison comes first.
 */
#include "tests/tour/frame_compare.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace meadow::testing {
namespace {

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, FreeSurface>;

// In one known layout, so pixels can be read as bytes.
Picture LoadPicture(const std::filesystem::path& file) {
    Picture loaded(IMG_Load(file.c_str()));
    if (!loaded) return nullptr;
    // The conversion makes a new surface, so `loaded` can be freed on return. A failed conversion
    // gives null, like an unreadable file.
    return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

const std::uint8_t* PixelAt(const SDL_Surface& s, int x, int y) {
    // Rows are `pitch` bytes apart, which can be more than w * 4 when they are padded.
    return static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * 4;
}

bool Near(const std::uint8_t* p, const std::uint8_t* q, int channel) {
    // Alpha is left out. With a tolerance of 40, 128 is near 168 but not 169.
    for (int c = 0; c < 3; ++c)
        if (std::abs(p[c] - q[c]) > channel) return false;
    return true;
}

// Whether the pixel of `a` has no like in `b` at its place or one pixel around it: edges that
// two renderers place half a pixel apart do not count.
bool Unmatched(const SDL_Surface& a, const SDL_Surface& b, int x, int y, int channel) {
    const std::uint8_t* p = PixelAt(a, x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int qx = x + dx, qy = y + dy;
            if (qx >= 0 && qy >= 0 && qx < b.w && qy < b.h && Near(p, PixelAt(b, qx, qy), channel)) return false;
        }
    return true;
}

bool Differs(const SDL_Surface& a, const SDL_Surface& b, int x, int y, int channel) {
    // Both ways are needed: where only `a` has a line one pixel wide, the pixels of `b` still find
    // their background beside it.
    return Unmatched(a, b, x, y, channel) || Unmatched(b, a, x, y, channel);
}

}  // namespace

FrameDifference CompareFrames(const std::filesystem::path& a, const std::filesystem::path& b,
                              const FrameTolerance& tolerance) {
    FrameDifference out;
    Picture p = LoadPicture(a), q = LoadPicture(b);
    if (!p || !q) {
        out.why = "cannot read " + (!p ? a : b).string();
        return out;
    }
    if (p->w != q->w || p->h != q->h) {
        out.why = "the frames are " + std::to_string(p->w) + "x" + std::to_string(p->h) + " and " +
                  std::to_string(q->w) + "x" + std::to_string(q->h);
        return out;
    }
    const int size = tolerance.region;
    for (int top = 0; top < p->h; top += size) {
        for (int left = 0; left < p->w; left += size) {
            // Regions at the right and bottom edges are cut short: a width of 100 in steps of 32
            // ends with one 4 wide, judged by its own pixels.
            const int width = std::min(size, p->w - left), height = std::min(size, p->h - top);
            int differing = 0;
            for (int y = top; y < top + height; ++y)
                for (int x = left; x < left + width; ++x) differing += Differs(*p, *q, x, y, tolerance.channel);
            const double share = static_cast<double>(differing) / (width * height);
            // The first of equal regions is kept, and frames without a differing pixel leave
            // `worst` at 0x0.
            if (share > out.worstShare) {
                out.worstShare = share;
                out.worst = {left, top, width, height};
            }
        }
    }
    // At the default 0.3, a full 32x32 region passes with 307 differing pixels of 1024 and fails
    // with 308.
    out.same = out.worstShare <= tolerance.regionShare;
    return out;
}

bool SaveFrameDiff(const std::filesystem::path& a, const std::filesystem::path& b, const FrameRegion& worst,
                   const FrameTolerance& tolerance, const std::filesystem::path& out) {
    Picture p = LoadPicture(a), q = LoadPicture(b);
    if (!p || !q || p->w != q->w || p->h != q->h) return false;
    Picture diff(SDL_CreateRGBSurfaceWithFormat(0, p->w, p->h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!diff) return false;
    for (int y = 0; y < p->h; ++y) {
        for (int x = 0; x < p->w; ++x) {
            auto* d = static_cast<std::uint8_t*>(diff->pixels) + y * diff->pitch + x * 4;
            const std::uint8_t* s = PixelAt(*p, x, y);
            const bool inX = x >= worst.x && x < worst.x + worst.width;
            const bool inY = y >= worst.y && y < worst.y + worst.height;
            // The frame covers the region's own outermost pixels and wins over red; a 0x0 region
            // draws none.
            const bool framed = (inX && (y == worst.y || y == worst.y + worst.height - 1)) ||
                                (inY && (x == worst.x || x == worst.x + worst.width - 1));
            if (framed) {
                d[0] = 255, d[1] = 0, d[2] = 255;
            } else if (Differs(*p, *q, x, y, tolerance.channel)) {
                d[0] = 255, d[1] = 0, d[2] = 0;
            } else {
                for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(s[c] / 4);
            }
            d[3] = 255;
        }
    }
    return IMG_SavePNG(diff.get(), out.c_str()) == 0;
}

}  // namespace meadow::testing
