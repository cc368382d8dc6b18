/*
 * Folds fields and file contents into one running 64-bit state and prints it as hex; each call
 * carries on from the last, so order counts.
 */
#include "tools/assetgen/hash.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace meadow::assetgen {

void Digest::Mix(std::string_view bytes) {
    for (unsigned char c : bytes) {
        m_state ^= c;
        m_state *= 1099511628211ull;
    }
}

Digest& Digest::Add(std::string_view field) {
    // The field "abc" is mixed in as "3:abc".
    const std::string length = std::to_string(field.size()) + ":";
    Mix(length);
    Mix(field);
    return *this;
}

Digest& Digest::AddFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    // Only the file's name counts, not its folder.
    Add(file.filename().string());
    std::array<char, 1 << 16> buffer{};
    while (in) {
        in.read(buffer.data(), buffer.size());
        // The last read is usually short, so only gcount() bytes are mixed.
        Mix(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
    }
    return *this;
}

std::string Digest::Hex() const {
    // Sixteen zero-padded digits and the terminator.
    std::array<char, 17> text{};
    std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(m_state));
    return text.data();
}

}  // namespace meadow::assetgen
