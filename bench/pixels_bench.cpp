// The software renderer's pixel loops on pictures like the game's: a card with soft shadowed
// edges, and a picture standing on a clear ground, drawn bigger than they are (a card growing,
// spinning away). Items are pixels written.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/backend/sdl_render/stretch.h"
#include "platform/backend/sdl_render/tint.h"
#include "platform/backend/sdl_render/turn.h"

namespace meadow {
namespace {

// A rounded white card on a soft shadow, clear round it (no row of it opaque from side to side).
OwnedPixels Card(int width, int height) {
    OwnedPixels p{std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height), width, height};
    const float margin = 12, radius = 20;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float dx = std::max({margin + radius - x, x - (width - margin - radius), 0.0f});
            const float dy = std::max({margin + radius - y, y - (height - margin - radius), 0.0f});
            const float outside = std::hypot(dx, dy) - radius;
            const auto alpha = static_cast<std::uint32_t>(
                outside <= 0 ? 255 : std::clamp(1 - outside / margin, 0.0f, 1.0f) * 90);
            const std::uint32_t colour = outside <= 0 ? 0xfafafau : 0x8080b0u;
            p.pixels[static_cast<std::size_t>(y) * width + x] = alpha << 24 | (alpha ? colour : 0);
        }
    return p;
}

// A round picture with a soft edge and a few colours, on a clear ground.
OwnedPixels Picture(int size) {
    OwnedPixels p{std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size), size, size};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x - size / 2.0f, y - size / 2.0f) / (size * 0.45f);
            const auto alpha = static_cast<std::uint32_t>(std::clamp((1 - d) * 20, 0.0f, 1.0f) * 255);
            const std::uint32_t colour = (x * 7 / size) % 2 ? 0xe06020u : 0x3070e0u;
            p.pixels[static_cast<std::size_t>(y) * size + x] = alpha << 24 | (alpha ? colour : 0);
        }
    return p;
}

void StretchTo(benchmark::State& state, const OwnedPixels& source, float scale) {
    const int width = static_cast<int>(static_cast<float>(source.width) * scale);
    const int height = static_cast<int>(static_cast<float>(source.height) * scale);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height);
    for (auto _ : state) {
        Stretch(source.View(), width, height, {0, 0, width, height}, out.data(), width);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}

void BM_StretchCard(benchmark::State& state) { StretchTo(state, Card(220, 280), 1.6f * 1.3f); }
void BM_StretchPicture(benchmark::State& state) { StretchTo(state, Picture(128), 3); }
BENCHMARK(BM_StretchCard);
BENCHMARK(BM_StretchPicture);

// The picture spun by 30 degrees at `scale` times its size, about the middle of its bounding box.
void TurnTo(benchmark::State& state, const OwnedPixels& source, float scale) {
    const float angle = 30 * 3.14159265f / 180, c = std::cos(angle), s = std::sin(angle);
    const float w = static_cast<float>(source.width) * scale / 2, h = static_cast<float>(source.height) * scale / 2;
    const float half = std::hypot(w, h);
    const auto size = static_cast<int>(std::ceil(2 * half));
    auto corner = [&](float dx, float dy) { return Vec2{half + dx * c - dy * s, half + dx * s + dy * c}; };
    const Vec2 corners[4] = {corner(-w, h), corner(-w, -h), corner(w, -h), corner(w, h)};
    const Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    std::vector<std::uint32_t> out(static_cast<std::size_t>(size) * size);
    for (auto _ : state) {
        Turn(source.View(), corners, uvs, out.data(), size, size, size);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(4 * w * h));
}

void BM_TurnCard(benchmark::State& state) { TurnTo(state, Card(220, 280), 1.3f); }
void BM_TurnPicture(benchmark::State& state) { TurnTo(state, Picture(128), 2); }
BENCHMARK(BM_TurnCard);
BENCHMARK(BM_TurnPicture);

void BM_TintCard(benchmark::State& state) {
    const OwnedPixels card = Card(300, 380);
    std::vector<std::uint32_t> out(card.pixels.size());
    for (auto _ : state) {
        Tint(card.View(), SDL_Color{250, 235, 200, 255}, out.data(), card.width);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(card.pixels.size()));
}
BENCHMARK(BM_TintCard);

}  // namespace
}  // namespace meadow
