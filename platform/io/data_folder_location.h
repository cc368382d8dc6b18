#pragma once
// Where the app keeps its data between runs, chosen from the command line and the environment.

#include <filesystem>
#include <optional>
#include <string>

namespace meadow {

struct DataFolderSources {
    std::optional<std::filesystem::path> commandLine;  // --data-dir
    std::string environmentOverride;                   // CRAYON_MEADOW_DATA_DIR
    std::string xdgDataHome;                           // XDG_DATA_HOME
    std::string home;                                  // HOME
};

// The first of: the command line, CRAYON_MEADOW_DATA_DIR, $XDG_DATA_HOME/crayon-meadow (only when absolute,
// as the XDG rules ask), ~/.local/share/crayon-meadow. Without any of them, a folder under the temporary folder.
std::filesystem::path ChooseDataFolder(const DataFolderSources& sources);

// The environment of this process, with the given command-line choice.
DataFolderSources CurrentDataFolderSources(std::optional<std::filesystem::path> commandLine);

}  // namespace meadow
