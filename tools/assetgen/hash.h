#pragma once
// A 64-bit FNV-1a digest, enough to notice that a recipe or a source file changed.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace meadow::assetgen {

class Digest {
public:
    // Each field is length-prefixed, so ("ab", "c") and ("a", "bc") differ.
    Digest& Add(std::string_view field);
    Digest& AddFile(const std::filesystem::path& file);  // throws when the file cannot be read
    std::string Hex() const;

private:
    void Mix(std::string_view bytes);
    std::uint64_t m_state = 14695981039346656037ull;
};

}  // namespace meadow::assetgen
