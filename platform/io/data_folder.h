#pragma once
// The app's data folder: small files kept between runs (preferences, cached downloads, catalogue overrides).
//
// File names come from outside: only a plain name inside the folder is accepted, anything else is refused
// and logged. The folder is created the first time it is used. Main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace meadow {

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path folder);

    // The instance the game uses, placed by ChooseDataFolder.
    static DataFolder& Shared();
    // The app's --data-dir: moves the shared instance there; references to Shared() stay valid.
    static void SetOverride(std::filesystem::path folder);

    // The folder, created if it is not there yet.
    const std::filesystem::path& Path();
    // Where the file `name` lives in the folder, or nothing for a name that is not plain.
    std::optional<std::filesystem::path> FilePath(std::string_view name);

    bool Exists(std::string_view name);
    // Nothing when the file is absent or cannot be read.
    std::optional<std::string> ReadAll(std::string_view name);
    // Replaces the file atomically; false when the name is refused or the write fails.
    bool WriteAll(std::string_view name, std::string_view text);

private:
    std::filesystem::path m_folder;
    bool m_created = false;
};

}  // namespace meadow
