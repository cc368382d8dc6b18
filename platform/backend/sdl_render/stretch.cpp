#include "platform/backend/sdl_render/stretch.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace meadow {
namespace {

// Each channel of a pixel, alpha-weighted: what bilinear sums are taken of.
struct Weighted {
    std::uint32_t a, r, g, b;  // r, g, b already times a
};

Weighted Weigh(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    return {a, ((p >> 16) & 0xff) * a, ((p >> 8) & 0xff) * a, (p & 0xff) * a};
}

// Where each output column (or row) samples the source: the two neighbours and the weight of the
// second, in 256ths.
struct Tap {
    int first, second;
    std::uint32_t weight;
};

std::vector<Tap> Taps(int sourceSize, int size, int from, int count) {
    std::vector<Tap> taps(static_cast<std::size_t>(count));
    const double scale = static_cast<double>(sourceSize) / size;
    for (int i = 0; i < count; ++i) {
        const double at = std::clamp((from + i + 0.5) * scale - 0.5, 0.0, static_cast<double>(sourceSize - 1));
        const int first = static_cast<int>(at);
        taps[static_cast<std::size_t>(i)] = {first, std::min(first + 1, sourceSize - 1),
                                             static_cast<std::uint32_t>(std::lround((at - first) * 256))};
    }
    return taps;
}

// Alpha bytes of a source row mixed across (MixAcross): whether both neighbours are opaque, both
// clear, or neither.
constexpr std::uint32_t kBothOpaque = 0xff000000u, kBothClear = 0, kSoft = 0x01000000u;

// Each output column's weight (of its second neighbour, in 256ths) four times over, a word each:
// two columns' worth is one register's worth of channel weights.
// Only the four-at-a-time mix reads them: none without SSE2.
std::vector<std::uint16_t> SpreadWeights(const std::vector<Tap>& columns) {
    std::vector<std::uint16_t> spread;
#if defined(__SSE2__)
    spread.resize(columns.size() * 4);
    for (std::size_t x = 0; x < columns.size(); ++x)
        std::fill_n(spread.begin() + static_cast<std::ptrdiff_t>(4 * x), 4, static_cast<std::uint16_t>(columns[x].weight));
#else
    (void)columns;
#endif
    return spread;
}

// A source row mixed across for each output column: its colours as they are (as MixRgb mixes them,
// red and blue side by side in one word) and, in the alpha byte, what the two neighbours' alphas
// are. Output rows sampling it mix it down once more where all four neighbours are opaque. With
// SSE2 four columns at a time, to the same bits.
void MixAcross(const std::uint32_t* from, const std::vector<Tap>& columns, const std::vector<std::uint16_t>& weights,
               std::uint32_t* into) {
    auto one = [&](std::size_t x) {
        const Tap& column = columns[x];
        const std::uint32_t a = from[column.first], b = from[column.second];
        const std::uint32_t kind = ((a & b) >> 24) == 0xff ? kBothOpaque : ((a | b) >> 24) == 0 ? kBothClear : kSoft;
        into[x] = kind | MixRgb(a, b, column.weight);
    };
    std::size_t x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), whole = _mm_set1_epi16(256);
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u)), soft = _mm_set1_epi32(static_cast<int>(kSoft));
    auto mix = [&](__m128i a, __m128i b, __m128i weight) {
        const __m128i keep = _mm_sub_epi16(whole, weight);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, keep), _mm_mullo_epi16(b, weight)), half), 8);
    };
    for (; x + 4 <= columns.size(); x += 4) {
        const Tap* c = &columns[x];
        const __m128i a = _mm_set_epi32(static_cast<int>(from[c[3].first]), static_cast<int>(from[c[2].first]),
                                        static_cast<int>(from[c[1].first]), static_cast<int>(from[c[0].first]));
        const __m128i b = _mm_set_epi32(static_cast<int>(from[c[3].second]), static_cast<int>(from[c[2].second]),
                                        static_cast<int>(from[c[1].second]), static_cast<int>(from[c[0].second]));
        const __m128i w01 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&weights[4 * x]));
        const __m128i w23 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&weights[4 * x + 8]));
        const __m128i mixed = _mm_packus_epi16(mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), w01),
                                               mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), w23));
        const __m128i opaque = _mm_cmpeq_epi32(_mm_and_si128(_mm_and_si128(a, b), alphaMask), alphaMask);
        const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(_mm_or_si128(a, b), alphaMask), zero);
        const __m128i kind = _mm_or_si128(_mm_and_si128(opaque, alphaMask), _mm_andnot_si128(_mm_or_si128(opaque, clear), soft));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(into + x), _mm_or_si128(_mm_andnot_si128(alphaMask, mixed), kind));
    }
#else
    (void)weights;
#endif
    for (; x < columns.size(); ++x) one(x);
}

// Where both rows' mixes across are of opaque neighbours only: those mixed down by `weight`, opaque;
// where both are of clear ones: clear. Else `soft` is asked for the pixel. With SSE2 four pixels at
// a time, to the same bit.
template <typename Soft>
void MixDown(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t weight, std::size_t count,
             std::uint32_t* line, Soft&& soft) {
    auto one = [&](std::size_t x) {
        const std::uint32_t t = top[x], b = bottom[x];
        if ((t & b & kBothOpaque) == kBothOpaque)
            line[x] = kBothOpaque | MixRgb(t, b, weight);
        else if (((t | b) & kBothOpaque) == kBothClear)
            line[x] = 0;
        else
            line[x] = soft(x);
    };
    std::size_t x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - weight)), take = _mm_set1_epi16(static_cast<short>(weight));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(kBothOpaque));
    auto mix = [&](__m128i t, __m128i b) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(t, keep), _mm_mullo_epi16(b, take)), half), 8);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + x));
        const __m128i kinds = _mm_and_si128(_mm_and_si128(t, b), opaque);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(kinds, opaque)) == 0xffff) {
            const __m128i low = mix(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(b, zero));
            const __m128i high = mix(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(b, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(line + x), _mm_or_si128(_mm_packus_epi16(low, high), opaque));
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(_mm_or_si128(t, b), opaque), zero)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(line + x), zero);
            continue;
        }
        for (std::size_t k = x; k < x + 4; ++k) one(k);
    }
#endif
    for (; x < count; ++x) one(x);
}

}  // namespace

OwnedPixels Halve(const PixelsView& s) {
    OwnedPixels out;
    out.width = (s.width + 1) / 2;
    out.height = (s.height + 1) / 2;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        const std::uint32_t* top = s.pixels + static_cast<std::ptrdiff_t>(2 * y) * s.pitch;
        const std::uint32_t* bottom = s.pixels + static_cast<std::ptrdiff_t>(std::min(2 * y + 1, s.height - 1)) * s.pitch;
        for (int x = 0; x < out.width; ++x) {
            const int x0 = 2 * x, x1 = std::min(2 * x + 1, s.width - 1);
            const std::uint32_t q[4] = {top[x0], top[x1], bottom[x0], bottom[x1]};
            std::uint32_t& to = out.pixels[static_cast<std::size_t>(y) * out.width + x];
            if (((q[0] | q[1] | q[2] | q[3]) >> 24) == 0) {
                to = 0;
            } else if (((q[0] & q[1] & q[2] & q[3]) >> 24) == 0xff) {
                std::uint32_t r = 0, g = 0, b = 0;
                for (std::uint32_t p : q) r += (p >> 16) & 0xff, g += (p >> 8) & 0xff, b += p & 0xff;
                to = 0xff000000u | ((r + 2) / 4) << 16 | ((g + 2) / 4) << 8 | ((b + 2) / 4);
            } else {
                float a = 0, r = 0, g = 0, b = 0;
                for (std::uint32_t p : q) {
                    const Weighted w = Weigh(p);
                    a += static_cast<float>(w.a), r += static_cast<float>(w.r), g += static_cast<float>(w.g),
                        b += static_cast<float>(w.b);
                }
                const float unweigh = 1 / a;
                auto channel = [unweigh](float c) { return static_cast<std::uint32_t>(std::min(255.0f, c * unweigh + 0.5f)); };
                to = static_cast<std::uint32_t>(a / 4 + 0.5f) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
            }
        }
    }
    return out;
}

void Stretch(const PixelsView& source, int width, int height, const Window& part, std::uint32_t* out, int outPitch) {
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0 || part.width <= 0 || part.height <= 0)
        return;
    // Halved while more than twice the size, so every source pixel counts.
    PixelsView s = source;
    OwnedPixels halved;
    while (s.width > 2 * width || s.height > 2 * height) {
        halved = Halve(s);
        s = halved.View();
    }
    const std::vector<Tap> columns = Taps(s.width, width, part.x, part.width);
    const std::vector<Tap> rows = Taps(s.height, height, part.y, part.height);
    const auto outColumns = static_cast<std::size_t>(part.width);
    const std::vector<std::uint16_t> weights = SpreadWeights(columns);
    // Each source row sampled mixed across once, for the output rows that sample it.
    std::vector<std::uint32_t> across[2] = {std::vector<std::uint32_t>(outColumns), std::vector<std::uint32_t>(outColumns)};
    int held[2] = {-1, -1};
    auto acrossFor = [&](int sourceRow, int keepRow) -> const std::uint32_t* {
        for (std::size_t slot = 0; slot < 2; ++slot)
            if (held[slot] == sourceRow) return across[slot].data();
        const std::size_t slot = held[0] == keepRow ? 1 : 0;
        MixAcross(s.pixels + static_cast<std::size_t>(sourceRow) * s.pitch, columns, weights, across[slot].data());
        held[slot] = sourceRow;
        return across[slot].data();
    };
    for (int y = 0; y < part.height; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        const std::uint32_t* top = acrossFor(row.first, row.second);
        const std::uint32_t* bottom = acrossFor(row.second, row.first);
        const std::uint32_t* topSource = s.pixels + static_cast<std::size_t>(row.first) * s.pitch;
        const std::uint32_t* bottomSource = s.pixels + static_cast<std::size_t>(row.second) * s.pitch;
        // Where the four neighbours are neither all opaque nor all clear: alpha-weighted, in integers.
        auto soft = [&](std::size_t x) -> std::uint32_t {
            const Tap& column = columns[x];
            const std::uint32_t q[4] = {topSource[column.first], topSource[column.second], bottomSource[column.first],
                                        bottomSource[column.second]};
            const std::uint32_t wx = column.weight, wy = row.weight;
            const std::uint32_t w[4] = {(256 - wx) * (256 - wy), wx * (256 - wy), (256 - wx) * wy, wx * wy};
            // Alpha times 65536; colour times alpha times 65536 (below 2^32: 255 * 255 * 65536).
            std::uint32_t a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const std::uint32_t weight = w[k] * (q[k] >> 24);
                a += weight;
                r += weight * ((q[k] >> 16) & 0xff), g += weight * ((q[k] >> 8) & 0xff), b += weight * (q[k] & 0xff);
            }
            if (a < 32768) return 0;  // under half a step of alpha: nothing
            const float unweigh = 1 / static_cast<float>(a);
            auto channel = [unweigh](std::uint32_t c) {
                return static_cast<std::uint32_t>(std::min(255.0f, static_cast<float>(c) * unweigh + 0.5f));
            };
            return ((a + 32768) >> 16) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
        };
        MixDown(top, bottom, row.weight, outColumns, out + static_cast<std::size_t>(y) * outPitch, soft);
    }
}

}  // namespace meadow
