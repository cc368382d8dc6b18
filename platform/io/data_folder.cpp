/*
 * Maps plain file names to paths in one folder and reads or writes whole files there. Every access
 * by name goes through FilePath, which checks the name and then calls Path, so even Exists and
 * ReadAll may create the folder. The shared instance lives in a single optional slot, filled on
 * first use or by SetOverride.
 */
#include "platform/io/data_folder.h"

#include "platform/io/atomic_file.h"
#include "platform/io/data_folder_location.h"
#include "platform/io/log.h"
#include "platform/io/path_rules.h"
#include "platform/io/read_file.h"

namespace meadow {
namespace {

std::optional<DataFolder>& SharedDataFolderSlot() {
    static std::optional<DataFolder> shared;
    return shared;
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {}

DataFolder& DataFolder::Shared() {
    auto& shared = SharedDataFolderSlot();
    // The folder is chosen once; later changes to the environment have no effect on the shared
    // instance.
    if (!shared) shared.emplace(ChooseDataFolder(CurrentDataFolderSources(std::nullopt)));
    return *shared;
}

void DataFolder::SetOverride(std::filesystem::path folder) {
    // emplace builds the new object in the slot's own storage, which keeps earlier references
    // usable. m_created starts as false again, so the new folder gets created too.
    SharedDataFolderSlot().emplace(ChooseDataFolder(CurrentDataFolderSources(std::move(folder))));
}

const std::filesystem::path& DataFolder::Path() {
    // Only success is remembered, so after a failure the next call tries again. The path is
    // returned either way, and the caller's own file operation then fails.
    if (!m_created) {
        std::error_code error;
        std::filesystem::create_directories(m_folder, error);
        if (error) {
            log::Error("cannot create data folder " + m_folder.string() + ": " + error.message());
        } else {
            m_created = true;
        }
    }
    return m_folder;
}

std::optional<std::filesystem::path> DataFolder::FilePath(std::string_view name) {
    if (!IsPlainFileName(name)) {
        log::Warning("refused data file name '" + std::string(name) + "': not a plain file name");
        return std::nullopt;
    }
    return Path() / std::string(name);
}

bool DataFolder::Exists(std::string_view name) {
    const auto file = FilePath(name);
    std::error_code error;
    return file && std::filesystem::exists(*file, error);
}

std::optional<std::string> DataFolder::ReadAll(std::string_view name) {
    const auto file = FilePath(name);
    std::error_code error;
    // An absent file is an ordinary case and stays silent; only one that exists but cannot be read
    // is logged.
    if (!file || !std::filesystem::exists(*file, error)) return std::nullopt;
    auto text = ReadWholeFile(*file);
    if (!text) log::Error("cannot read data file " + file->string());
    return text;
}

bool DataFolder::WriteAll(std::string_view name, std::string_view text) {
    const auto file = FilePath(name);
    return file && WriteFileAtomically(*file, text);
}

}  // namespace meadow
