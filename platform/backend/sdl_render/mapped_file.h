#pragma once
// A file mapped into memory read-only: only the pages read from it are resident, and those the
// system can drop and read again. For a font, whose glyphs for other scripts are never read.

#include <cstddef>
#include <filesystem>

namespace meadow {

class MappedFile {
public:
    MappedFile() = default;
    // Empty when the file is no regular file, is empty or cannot be mapped.
    explicit MappedFile(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const char* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

private:
    const char* m_data = nullptr;
    std::size_t m_size = 0;
};

}  // namespace meadow
