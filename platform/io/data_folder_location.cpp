/*
 * Picks the data folder from a DataFolderSources value. Gathering the environment is separate from
 * choosing, so ChooseDataFolder's choice among the sources can be tried without changing real
 * variables.
 */
#include "platform/io/data_folder_location.h"

#include <cstdlib>

#include "platform/io/log.h"

namespace meadow {
namespace {

constexpr const char* kAppFolderName = "crayon-meadow";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one look the same to ChooseDataFolder: both are skipped.
    return value ? value : "";
}

}  // namespace

std::filesystem::path ChooseDataFolder(const DataFolderSources& sources) {
    namespace fs = std::filesystem;
    // Made absolute now, so a later change of working directory does not move the data.
    if (sources.commandLine && !sources.commandLine->empty()) return fs::absolute(*sources.commandLine);
    if (!sources.environmentOverride.empty()) return fs::absolute(sources.environmentOverride);
    // A relative value such as "data" falls through to HOME, and so does an empty one.
    if (fs::path xdg = sources.xdgDataHome; xdg.is_absolute()) return xdg / kAppFolderName;
    if (!sources.home.empty()) return fs::path(sources.home) / ".local" / "share" / kAppFolderName;

    std::error_code error;
    const fs::path fallback = fs::temp_directory_path(error) / kAppFolderName;
    log::Warning("no home folder; keeping app data in " + fallback.string());
    return fallback;
}

DataFolderSources CurrentDataFolderSources(std::optional<std::filesystem::path> commandLine) {
    return DataFolderSources{std::move(commandLine), Environment("CRAYON_MEADOW_DATA_DIR"),
                             Environment("XDG_DATA_HOME"), Environment("HOME")};
}

}  // namespace meadow
