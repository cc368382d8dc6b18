#include "tests/platform/backend/support/test_assets.h"

#include <SDL_image.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace meadow::testing_support {
namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

TestAssetFolder::TestAssetFolder() {
    static std::atomic<int> counter{0};
    m_root = std::filesystem::temp_directory_path() /
             ("meadow-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);
}

TestAssetFolder::~TestAssetFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

std::filesystem::path TestAssetFolder::AddSprite(const std::string& name, int width, int height, Rgba colour) {
    const auto file = m_root / "Atlases" / "Test" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error(IMG_GetError());
    return file;
}

std::filesystem::path TestAssetFolder::AddWav(const std::string& resourcePath, double seconds) {
    const auto file = m_root / (resourcePath + ".wav");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << WavBytes(seconds);
    return file;
}

std::string WavBytes(double seconds, int sampleRate) {
    const auto samples = static_cast<std::uint32_t>(std::lround(seconds * sampleRate));
    const std::uint32_t dataBytes = samples * 2;
    std::string out = "RIFF";
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);  // format chunk size
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, 1, 2);   // mono
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);
    PutLittleEndian(out, 2, 2);   // bytes per frame
    PutLittleEndian(out, 16, 2);  // bits per sample
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const auto value = static_cast<std::int16_t>(2000 * std::sin(2 * 3.14159265 * 440 * i / sampleRate));
        PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

DrawCommand Quad(DrawSource source, std::string name, float x, float y, float width, float height, Color color) {
    DrawCommand command;
    command.source = source;
    command.name = std::move(name);
    command.vertices = {{{x, y + height}, {0, 1}, color},
                        {{x, y}, {0, 0}, color},
                        {{x + width, y}, {1, 0}, color},
                        {{x + width, y + height}, {1, 1}, color}};
    command.indices = {0, 1, 2, 0, 2, 3};
    return command;
}

}  // namespace meadow::testing_support
