#include "platform/backend/sdl_render/png_size.h"

#include <array>
#include <cstring>
#include <fstream>

namespace meadow {

std::optional<Vec2> PngSize(const std::filesystem::path& file) {
    // The signature, then the IHDR chunk, which a PNG must start with: length, type, width, height.
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    if (std::memcmp(head.data(), kSignature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    auto bigEndian = [&](int at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
               (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
    };
    return Vec2{static_cast<float>(bigEndian(16)), static_cast<float>(bigEndian(20))};
}

}  // namespace meadow
