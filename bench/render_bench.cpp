// A busy 1280x720 frame drawn with SDL's software renderer: 300 sprites, 50 labels, 20 lines.

#include <benchmark/benchmark.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/backend/sdl_offscreen/software_canvas.h"

namespace meadow {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSprites = 300, kLabels = 50, kLines = 20, kSpriteKinds = 12;

// Round, soft-edged sprites like the game's, written once into a temporary folder.
class SpriteFolder {
public:
    // The process id in the folder name keeps two runs at the same time from writing to, or
    // deleting, each other's sprites.
    SpriteFolder() : m_root(std::filesystem::temp_directory_path() / ("meadow-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_root);
        for (int kind = 0; kind < kSpriteKinds; ++kind) {
            // Sizes cycle through 64, 80, 96 and 112 pixels, so the 12 kinds give three of each.
            const int size = 64 + 16 * (kind % 4);
            SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    // The distance from the middle is scaled so that 1 is the circle touching the
                    // sides; the corners lie beyond 1.
                    const float d = std::hypot(x - size / 2.0f, y - size / 2.0f) / (size / 2.0f);
                    // Opaque up to d = 0.875, then fading to clear at d = 1: d = 0.9375 gives 0.5
                    // * 255, cut to 127. The clamp keeps the corners at 0 instead of going
                    // negative.
                    const auto alpha = static_cast<Uint8>(std::clamp((1 - d) * 8, 0.0f, 1.0f) * 255);
                    // The pitch is in bytes and may exceed size * 4, so the row is found through a
                    // byte pointer before it is read as 32-bit pixels.
                    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
                    // Red wraps round past 255 from kind 7 on (280 becomes 24), while green falls
                    // to 35 at kind 11 without wrapping.
                    row[x] = SDL_MapRGBA(s->format, static_cast<Uint8>(40 * kind), static_cast<Uint8>(255 - 20 * kind),
                                         static_cast<Uint8>(x * 255 / size), alpha);
                }
            const std::string name = "sprite-" + std::to_string(kind);
            IMG_SavePNG(s.get(), (m_root / (name + ".png")).c_str());
        }
    }
    ~SpriteFolder() { std::filesystem::remove_all(m_root); }
    AssetLookup Lookup() const {
        // The lambda holds its own copy of the path, so it does not point back into this object.
        // The files themselves still vanish with the folder.
        const auto root = m_root;
        return {[root](std::string_view name) -> std::optional<std::filesystem::path> {
                    return root / (std::string(name) + ".png");
                },
                {}, {}};
    }

private:
    std::filesystem::path m_root;
};

DrawCommand RotatedQuad(DrawSource source, std::string name, Vec2 centre, Vec2 size, float degrees, Color color) {
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    // Turns an offset from the centre by the angle: at 90 degrees (1, 0) becomes (0, 1).
    auto corner = [&](float dx, float dy) { return Vec2{centre.x + dx * c - dy * s, centre.y + dx * s + dy * c}; };
    DrawCommand cmd;
    cmd.source = source;
    cmd.name = std::move(name);
    const float w = size.x / 2, h = size.y / 2;
    // Corners go round the quad with v = 1 on the side of larger y. The two triangles below share
    // the diagonal from corner 0 to corner 2, so this order and the indices must change together.
    cmd.vertices = {{corner(-w, h), {0, 1}, color}, {corner(-w, -h), {0, 0}, color},
                    {corner(w, -h), {1, 0}, color}, {corner(w, h), {1, 1}, color}};
    cmd.indices = {0, 1, 2, 0, 2, 3};
    return cmd;
}

// A wavy stroke of 24 points as a strip of triangles, as the line renderer gives.
DrawCommand Line(std::mt19937& random, Color color) {
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight);
    DrawCommand cmd;
    Vec2 at{x(random), y(random)};
    const float width = 14;
    for (int i = 0; i < 24; ++i) {
        const Vec2 next{at.x + 18, at.y + 30 * std::sin(i * 0.6f)};
        const Vec2 d = next - at;
        const float len = std::max(d.Length(), 1e-3f);
        // The step's direction turned a quarter and scaled to half the width, which puts the two
        // edge vertices 7 pixels either side of the point.
        const Vec2 normal{-d.y / len * width / 2, d.x / len * width / 2};
        cmd.vertices.push_back({at + normal, {}, color});
        cmd.vertices.push_back({at - normal, {}, color});
        // The first point has no pair before it to join. From then on each pair adds two
        // triangles: i = 1 gives b = 2 and the triangles 0, 1, 2 and 1, 3, 2. The 24 points make
        // 48 vertices and 46 triangles.
        if (i > 0) {
            const int b = 2 * i;
            cmd.indices.insert(cmd.indices.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
        }
        at = next;
    }
    return cmd;
}

// The generator restarts from the same seed on each call, so frames differ only in the label texts
// and the sizes measured from them. That keeps the cached and the all-new text benchmarks
// comparable.
std::vector<DrawList> BusyFrame(TtfFonts& fonts, int labelSerial) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), size(40, 140), angle(-30, 30), unit(0.5f, 1);
    DrawList list;
    list.targetSize = {kWidth, kHeight};
    list.clear = true;
    list.clearColor = {0.95f, 0.9f, 0.8f, 1};
    for (int i = 0; i < kSprites; ++i) {
        const float side = size(random);
        // Every third sprite is turned, 100 of the 300; the others stay upright. Each of the 12
        // pictures is used 25 times.
        list.commands.push_back(RotatedQuad(DrawSource::Sprite, "sprite-" + std::to_string(i % kSpriteKinds),
                                            {x(random), y(random)}, {side, side}, i % 3 ? 0 : angle(random),
                                            {1, 1, 1, unit(random)}));
    }
    for (int i = 0; i < kLabels; ++i) {
        const std::string text = "Word " + std::to_string(labelSerial + i);
        const int pixels = 28 + i % 3 * 6;
        // The quad takes the measured size of the text, so the pixel size and flag given here must
        // match the textStyle set below.
        const Vec2 measured = fonts.Measure(text, pixels, i % 4 == 0);
        DrawCommand label = RotatedQuad(DrawSource::Text, text, {x(random), y(random)}, measured, 0, {0.2f, 0.1f, 0.4f, 1});
        label.textStyle = {pixels, i % 4 == 0};
        list.commands.push_back(std::move(label));
    }
    for (int i = 0; i < kLines; ++i) list.commands.push_back(Line(random, {unit(random), 0.2f, 0.3f, 1}));
    return {list};
}

// Member order matters: the canvas is built from the folder's lookup and the fonts, and, as
// members are destroyed in reverse, it goes before them and the folder is deleted last.
struct Scene {
    SpriteFolder sprites;
    TtfFonts fonts{FindAndika({})};
    SoftwareCanvas canvas{kWidth, kHeight, sprites.Lookup(), fonts};
};

// Labels drawn before: their textures come from the cache, as in most frames of the game.
void BM_SoftwareFrame(benchmark::State& state) {
    Scene scene;
    const std::vector<DrawList> frame = BusyFrame(scene.fonts, 0);
    scene.canvas.Draw(frame);  // loads the sprites, renders the labels
    for (auto _ : state) scene.canvas.Draw(frame);
    state.counters["draws"] = static_cast<double>(scene.canvas.drawnLastFrame());
    state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

// Every label's text new each frame: the worst case for the text cache.
void BM_SoftwareFrameAllTextNew(benchmark::State& state) {
    Scene scene;
    scene.canvas.Draw(BusyFrame(scene.fonts, 0));
    int serial = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The serial moves on by a whole frame of labels, so after "Word 0" to "Word 49" comes
        // "Word 50" to "Word 99" and no text repeats. Building and measuring happen with the clock
        // stopped, leaving only the drawing timed.
        const std::vector<DrawList> frame = BusyFrame(scene.fonts, serial += kLabels);
        state.ResumeTiming();
        scene.canvas.Draw(frame);
    }
}
BENCHMARK(BM_SoftwareFrameAllTextNew)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace meadow
