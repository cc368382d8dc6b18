#include "platform/backend/sdl_render/turn.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/backend/sdl_render/mix_four.h"
#include "platform/backend/sdl_render/screen_copy.h"
#include "platform/backend/sdl_render/tint.h"

namespace meadow {
namespace {

std::uint32_t Round(float v) { return static_cast<std::uint32_t>(v + 0.5f); }

// The source at (u, v), in 65536ths of a pixel, bilinear over alpha-weighted colour; `coverage`
// scales its alpha. Inlined into the loop over a row, where the time goes.
[[gnu::always_inline]] inline std::uint32_t Sample(const PixelsView& source, std::int32_t u, std::int32_t v, float coverage) {
    const int x0 = u >> 16, y0 = v >> 16;
    const int x1 = std::min(x0 + 1, source.width - 1), y1 = std::min(y0 + 1, source.height - 1);
    const std::uint32_t* top = source.pixels + static_cast<std::ptrdiff_t>(y0) * source.pitch;
    const std::uint32_t* bottom = source.pixels + static_cast<std::ptrdiff_t>(y1) * source.pitch;
    const std::uint32_t q[4] = {top[x0], top[x1], bottom[x0], bottom[x1]};
    if (((q[0] | q[1] | q[2] | q[3]) >> 24) == 0) return 0;
    const float fx = static_cast<float>(u & 0xffff) / 65536, fy = static_cast<float>(v & 0xffff) / 65536;
    if (((q[0] & q[1] & q[2] & q[3]) >> 24) == 0xff) {
        // Opaque all round, as most of a picture is: the colours as they are, in 256ths, red and
        // blue side by side in one word.
        const auto wx = static_cast<std::uint32_t>(u & 0xffff) >> 8, wy = static_cast<std::uint32_t>(v & 0xffff) >> 8;
        const std::uint32_t alpha = coverage >= 1 ? 0xffu : Round(255 * coverage);
        return alpha << 24 | (MixFour(q, wx, wy) & 0xffffffu);
    }
    const float weight[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    float r = 0, g = 0, b = 0;
    float a = 0;
    for (int k = 0; k < 4; ++k) {
        const float alpha = static_cast<float>(q[k] >> 24) * weight[k];
        a += alpha;
        r += alpha * static_cast<float>((q[k] >> 16) & 0xff);
        g += alpha * static_cast<float>((q[k] >> 8) & 0xff);
        b += alpha * static_cast<float>(q[k] & 0xff);
    }
    const std::uint32_t alpha = Round(a * coverage);
    if (alpha == 0) return 0;
    const float unweigh = 1 / a;
    auto channel = [unweigh](float c) { return std::min(255u, Round(c * unweigh)); };
    return alpha << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
}

#if defined(__SSE2__)
// Four pixels side by side sampled as Sample samples each (coverage 1), to the same bits: pixel k
// at (u[k], v[k]) with the neighbours `q` (all within the picture). Opaque all round as MixFour
// mixes; clear all round clear; else the same float sums in the same order, four pixels a lane each.
[[gnu::always_inline]] inline __m128i SampleFour(const FourNeighbours& q, __m128i u, __m128i v) {
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u)), zero = _mm_setzero_si128();
    const __m128i all = _mm_and_si128(_mm_and_si128(q.topLeft, q.topRight), _mm_and_si128(q.bottomLeft, q.bottomRight));
    const __m128i any = _mm_or_si128(_mm_or_si128(q.topLeft, q.topRight), _mm_or_si128(q.bottomLeft, q.bottomRight));
    const __m128i opaque = _mm_cmpeq_epi32(_mm_and_si128(all, alphaMask), alphaMask);
    const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(any, alphaMask), zero);
    const __m128i mixed = _mm_or_si128(MixFourTimesFour(q, u, v), alphaMask);
    if (_mm_movemask_epi8(_mm_or_si128(opaque, clear)) == 0xffff) return _mm_and_si128(opaque, mixed);
    const __m128i low16 = _mm_set1_epi32(0xffff), byte = _mm_set1_epi32(0xff);
    const __m128 step = _mm_set1_ps(1.0f / 65536), one = _mm_set1_ps(1);
    const __m128 fx = _mm_mul_ps(_mm_cvtepi32_ps(_mm_and_si128(u, low16)), step);
    const __m128 fy = _mm_mul_ps(_mm_cvtepi32_ps(_mm_and_si128(v, low16)), step);
    const __m128 gx = _mm_sub_ps(one, fx), gy = _mm_sub_ps(one, fy);
    const __m128 weight[4] = {_mm_mul_ps(gx, gy), _mm_mul_ps(fx, gy), _mm_mul_ps(gx, fy), _mm_mul_ps(fx, fy)};
    const __m128i neighbour[4] = {q.topLeft, q.topRight, q.bottomLeft, q.bottomRight};
    auto channel = [&](__m128i p, int shift) {
        return _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(p, shift), byte));
    };
    __m128 a = _mm_setzero_ps(), r = a, g = a, b = a;
    for (int k = 0; k < 4; ++k) {
        const __m128 alpha = _mm_mul_ps(_mm_cvtepi32_ps(_mm_srli_epi32(neighbour[k], 24)), weight[k]);
        a = _mm_add_ps(a, alpha);
        r = _mm_add_ps(r, _mm_mul_ps(alpha, channel(neighbour[k], 16)));
        g = _mm_add_ps(g, _mm_mul_ps(alpha, channel(neighbour[k], 8)));
        b = _mm_add_ps(b, _mm_mul_ps(alpha, channel(neighbour[k], 0)));
    }
    // Rounded as Round rounds (half added, then cut); a channel held to 255.
    const __m128 halfStep = _mm_set1_ps(0.5f);
    const __m128i alpha = _mm_cvttps_epi32(_mm_add_ps(a, halfStep));
    const __m128 unweigh = _mm_div_ps(one, a);
    auto unweighed = [&](__m128 c) {
        const __m128i v32 = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(c, unweigh), halfStep));
        const __m128i over = _mm_cmpgt_epi32(v32, byte);
        return _mm_or_si128(_mm_and_si128(over, byte), _mm_andnot_si128(over, v32));
    };
    __m128i soft = _mm_or_si128(_mm_slli_epi32(alpha, 24), _mm_slli_epi32(unweighed(r), 16));
    soft = _mm_or_si128(soft, _mm_or_si128(_mm_slli_epi32(unweighed(g), 8), unweighed(b)));
    // Nothing where the rounded alpha is nothing (a = 0 too, whose colour is not a number).
    soft = _mm_andnot_si128(_mm_cmpeq_epi32(alpha, zero), soft);
    return _mm_or_si128(_mm_and_si128(opaque, mixed), _mm_andnot_si128(_mm_or_si128(opaque, clear), soft));
}

// `at`, at + step, at + 2 step and at + 3 step.
__m128i FourSteps(std::int32_t at, std::int32_t step) {
    return _mm_add_epi32(_mm_set1_epi32(at), _mm_set_epi32(3 * step, 2 * step, step, 0));
}
#endif

// The quad's pixels within `clip` (of the picture `width` pixels wide the corners are in) row by
// row: `rows.Line(y)` says where row y's pixels go (the clip's first column first); once the
// quad's span in it, [from, to) of the clip's columns, is written, `rows.Done(y, line, from, to)`.
// Every pixel is what it is when the whole is turned, however it is clipped.
template <typename Rows>
void TurnWithin(const PixelsView& picture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], int width,
                const Window& clip, Rows& rows) {
    // A copy of its own, which the pixels written cannot alias: its sizes are not read again for
    // every pixel.
    const PixelsView source = picture;
    // A point is top left + s (top right - top left) + t (bottom left - top left).
    const Vec2 origin = corners[1], across = corners[2] - corners[1], down = corners[0] - corners[1];
    const float det = across.x * down.y - across.y * down.x;
    if (std::abs(det) < 1e-3f || source.width <= 0 || source.height <= 0) {
        for (int y = clip.y; y < clip.y + clip.height; ++y) rows.Done(y, rows.Line(y), 0, 0);
        return;
    }
    // Pixels from the sides: for s, the height of the quad over `down`; for t, over `across`.
    const float acrossPixels = std::abs(det) / std::max(1e-3f, down.Length());
    const float downPixels = std::abs(det) / std::max(1e-3f, across.Length());
    // s and t move by these for a pixel to the right.
    const float dsx = down.y / det, dtx = -across.y / det;
    const Vec2 uvOrigin = uvs[1], uvAcross = uvs[2] - uvs[1], uvDown = uvs[0] - uvs[1];
    const float w = static_cast<float>(source.width), h = static_cast<float>(source.height);
    // Half a pixel past an edge still shows, fading.
    const float sMargin = 0.5f / acrossPixels, tMargin = 0.5f / downPixels;
    for (int y = clip.y; y < clip.y + clip.height; ++y) {
        std::uint32_t* const line = rows.Line(y);
        const float py = static_cast<float>(y) + 0.5f - origin.y;
        // The row's s and t at x = 0, and the span of x where both are within the quad.
        const float px0 = 0.5f - origin.x;
        const float s0 = (px0 * down.y - py * down.x) / det, t0 = (across.x * py - across.y * px0) / det;
        float from = 0, to = static_cast<float>(width);
        auto narrow = [&](float value, float step, float low, float high) {
            if (std::abs(step) < 1e-9f) {
                if (value < low || value > high) from = to;
                return;
            }
            float a = (low - value) / step, b = (high - value) / step;
            if (a > b) std::swap(a, b);
            from = std::max(from, std::floor(a));
            to = std::min(to, std::ceil(b) + 1);
        };
        narrow(s0, dsx, -sMargin, 1 + sMargin);
        narrow(t0, dtx, -tMargin, 1 + tMargin);
        const int first = std::max(0, static_cast<int>(from)), last = std::min(width, static_cast<int>(to));
        // The span within the clip.
        const int clipTo = clip.x + clip.width;
        const int spanFrom = std::clamp(first, clip.x, clipTo), spanTo = std::clamp(last, spanFrom, clipTo);
        // The source position moves by a constant step too.
        const float su = uvAcross.x * w, tu = uvDown.x * w, sv = uvAcross.y * h, tv = uvDown.y * h;
        const float dux = dsx * su + dtx * tu, dvx = dsx * sv + dtx * tv;
        float s = s0 + dsx * static_cast<float>(first), t = t0 + dtx * static_cast<float>(first);
        float u = uvOrigin.x * w - 0.5f + s * su + t * tu, v = uvOrigin.y * h - 0.5f + s * sv + t * tv;
        // The source position in 65536ths of a pixel, stepped in integers (off by far less than a
        // 256th of a pixel across any row).
        auto fixed = [](float value) { return static_cast<std::int32_t>(std::lround(value * 65536)); };
        std::int32_t fixedU = fixed(u), fixedV = fixed(v);
        const std::int32_t fixedDu = fixed(dux), fixedDv = fixed(dvx);
        const std::int32_t mostU = (source.width - 1) << 16, mostV = (source.height - 1) << 16;
        // Within half a pixel of the sides a pixel is faded by how far in it is; further in (a
        // pixel short of where that is worked out, for the rounding) it is whole and not asked.
        if (sMargin >= 0.5f || tMargin >= 0.5f) from = to;  // thinner than a pixel: faded all over
        narrow(s0, dsx, sMargin, 1 - sMargin);
        narrow(t0, dtx, tMargin, 1 - tMargin);
        const int whole0 = std::clamp(static_cast<int>(from) + 2, first, last);
        const int whole1 = std::clamp(static_cast<int>(to) - 3, whole0, last);
        std::uint32_t* const at = line - clip.x;  // at[x] is pixel x of the row
        auto faded = [&](int x) {
            const float edge = std::min(std::min(s, 1 - s) * acrossPixels, std::min(t, 1 - t) * downPixels) + 0.5f;
            at[x] = edge > 0 ? Sample(source, std::clamp(fixedU, 0, mostU), std::clamp(fixedV, 0, mostV),
                                      std::min(1.0f, edge))
                             : 0u;
        };
        auto next = [&] { s += dsx, t += dtx, fixedU += fixedDu, fixedV += fixedDv; };
        int x = first;
        // Left of the clip: stepped over as the whole would step (its fades are worked out from s and t).
        for (; x < spanFrom; ++x) next();
        for (; x < std::min(whole0, spanTo); ++x, next()) faded(x);
        const int wholeTo = std::min(whole1, spanTo);
#if defined(__SSE2__)
        // Four at a time where each right and lower neighbour is within the picture (one past the pixel).
        auto sampledFour = [&]() {
            const std::int32_t lastU = fixedU + 3 * fixedDu, lastV = fixedV + 3 * fixedDv;
            if (std::min(fixedU, lastU) < 0 || std::max(fixedU, lastU) >= mostU || std::min(fixedV, lastV) < 0 ||
                std::max(fixedV, lastV) >= mostV)
                return false;
            const std::uint32_t* tops[4];
            const std::uint32_t* bottoms[4];
            for (int k = 0; k < 4; ++k) {
                tops[k] = source.pixels + static_cast<std::ptrdiff_t>((fixedV + k * fixedDv) >> 16) * source.pitch +
                          ((fixedU + k * fixedDu) >> 16);
                bottoms[k] = tops[k] + source.pitch;
            }
            const __m128i sampled = SampleFour(LoadFourNeighbours(tops, bottoms), FourSteps(fixedU, fixedDu),
                                               FourSteps(fixedV, fixedDv));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(at + x), sampled);
            return true;
        };
        for (; x + 4 <= wholeTo; x += 4) {
            if (!sampledFour())
                for (int k = 0; k < 4; ++k)
                    at[x + k] = Sample(source, std::clamp(fixedU + k * fixedDu, 0, mostU),
                                       std::clamp(fixedV + k * fixedDv, 0, mostV), 1.0f);
            for (int k = 0; k < 4; ++k) next();
        }
#endif
        for (; x < wholeTo; ++x, next())
            at[x] = Sample(source, std::clamp(fixedU, 0, mostU), std::clamp(fixedV, 0, mostV), 1.0f);
        for (; x < spanTo; ++x, next()) faded(x);
        rows.Done(y, line, spanFrom - clip.x, spanTo - clip.x);
    }
}

}  // namespace

void Turn(const PixelsView& picture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], std::uint32_t* out, int width,
          int height, int outPitch) {
    // Into `out`, cleared outside the quad.
    struct Into {
        std::uint32_t* out;
        int width, pitch;
        std::uint32_t* Line(int y) const { return out + static_cast<std::ptrdiff_t>(y) * pitch; }
        void Done(int, std::uint32_t* line, int from, int to) const {
            std::fill_n(line, from, 0u);
            std::fill_n(line + to, width - to, 0u);
        }
    } into{out, width, outPitch};
    TurnWithin(picture, corners, uvs, width, {0, 0, width, height}, into);
}

void TurnOnto(const PixelsView& picture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], int width, int height,
              const Window& clip, SDL_Color colour, std::uint32_t* screen, int screenPitch) {
    if (clip.x < 0 || clip.y < 0 || clip.width <= 0 || clip.height <= 0 || clip.x + clip.width > width ||
        clip.y + clip.height > height)
        return;
    // Each row turned into a row of its own, then tinted and blended onto the screen's.
    struct Onto {
        std::vector<std::uint32_t> row;
        Window clip;
        SDL_Color colour;
        std::uint32_t* screen;
        int pitch;
        std::uint32_t* Line(int) { return row.data(); }
        void Done(int y, std::uint32_t* line, int from, int to) const {
            if (to <= from) return;
            // Tinted as the picture of the whole quad was, then blended as SDL blends that.
            const bool plain = colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255;
            if (!plain) Tint({line + from, to - from, 1, to - from}, colour, line + from, to - from);
            std::uint32_t* onto = screen + static_cast<std::ptrdiff_t>(y - clip.y) * pitch;
            CopyAsSdl(line + from, to - from, SDL_Color{255, 255, 255, 255}, true, onto + from);
        }
    } onto{std::vector<std::uint32_t>(static_cast<std::size_t>(clip.width)), clip, colour, screen, screenPitch};
    TurnWithin(picture, corners, uvs, width, clip, onto);
}

bool SnapSmallTurn(Vec2 (&corners)[4]) {
    const Vec2 across = corners[2] - corners[1], down = corners[0] - corners[1];
    const float width = across.Length(), height = down.Length();
    if (width < 0.5f || height < 0.5f || width > kMostSnappedSide || height > kMostSnappedSide) return false;
    // A rectangle: the sides at right angles, the fourth corner where they meet.
    const float cross = across.x * down.y - across.y * down.x;
    const Vec2 fourth = corners[3] - (corners[0] + across);
    if (std::abs(across.x * down.x + across.y * down.y) > 0.01f * width * height || fourth.Length() > 0.01f)
        return false;
    constexpr float kPi = 3.14159265358979f;
    const float step = kSnapDegrees * kPi / 180;
    const float angle = std::round(std::atan2(across.y, across.x) / step) * step;
    const Vec2 along{std::cos(angle), std::sin(angle)};
    // Down is along turned a quarter round, one way or the other (a mirrored quad).
    const Vec2 side = cross > 0 ? Vec2{-along.y, along.x} : Vec2{along.y, -along.x};
    const float w = std::max(1.0f, std::round(width)), h = std::max(1.0f, std::round(height));
    const Vec2 middle = (corners[0] + corners[2]) * 0.5f;
    const Vec2 centre{std::round(middle.x), std::round(middle.y)};
    corners[1] = centre - along * (w / 2) - side * (h / 2);
    corners[2] = corners[1] + along * w;
    corners[0] = corners[1] + side * h;
    corners[3] = corners[0] + along * w;
    return true;
}

}  // namespace meadow
