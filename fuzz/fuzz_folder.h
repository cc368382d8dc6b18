#pragma once
// A scratch folder of the fuzzing process's own (in memory when it can be), removed when it ends, and
// the files a target writes into it for the code under test to find.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace meadow::fuzz {

inline const std::filesystem::path& ScratchFolder() {
    static const struct Scratch {
        Scratch() {
            // In memory where there is room: every setting the code under test stores is synced to disk.
            std::error_code error;
            const std::filesystem::path base =
                std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
            std::string pattern = (base / "meadow-fuzz-XXXXXX").string();
            if (!mkdtemp(pattern.data())) abort();
            path = pattern;
        }
        ~Scratch() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    } scratch;
    return scratch.path;
}

// An empty folder under the scratch folder (emptied if it was used before).
inline std::filesystem::path FreshFolder(std::string_view name) {
    const std::filesystem::path folder = ScratchFolder() / std::string(name);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace meadow::fuzz
