// LocalStorage::Instance(): the app's preference store in its data folder, with the key index over it.

#include <memory>

#include "data/storage/default_local_storage.h"
#include "platform/io/data_folder.h"
#include "platform/io/preference_store.h"

namespace meadow {
namespace {

constexpr const char* kPreferenceFile = "preferences.json";

struct SharedStore {
    explicit SharedStore(std::filesystem::path file) : preferences(std::move(file)), storage(preferences) {}
    PreferenceStore preferences;
    DefaultLocalStorage storage;
};

std::unique_ptr<SharedStore>& Slot() {
    static std::unique_ptr<SharedStore> shared;
    return shared;
}

}  // namespace

LocalStorage& LocalStorage::Instance() {
    auto& shared = Slot();
    if (!shared) shared = std::make_unique<SharedStore>(DataFolder::Shared().Path() / kPreferenceFile);
    return shared->storage;
}

void LocalStorage::ResetInstance() {
    auto& shared = Slot();
    // Deletes are not flushed by themselves; the old folder keeps them.
    if (shared) shared->preferences.Flush();
    shared.reset();
}

}  // namespace meadow
