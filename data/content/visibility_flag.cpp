/*
 * Keeps one boolean per record id in the local store. Reads and writes both pass through FlagKey,
 * so a missing id throws before any flag is touched.
 */
#include "data/content/visibility_flag.h"

#include "data/catalogue/content_error.h"
#include "data/storage/local_storage.h"

namespace meadow {
namespace {

const std::string& FlagKey(const std::optional<std::string>& id) {
    if (!id) throw ContentError("a record without an \"id\" has no visibility flag");
    return *id;
}

}  // namespace

// The key itself is dropped; the call is made for its exception.
void RequireFlagId(const std::optional<std::string>& id) { FlagKey(id); }

bool ReadVisibilityFlag(const std::optional<std::string>& id) {
    const std::string& key = FlagKey(id);
    LocalStorage& store = LocalStorage::Instance();
    if (!store.HasKey(key)) store.SetBool(key, true);
    return store.GetBool(key);
}

void WriteVisibilityFlag(const std::optional<std::string>& id, bool value) {
    LocalStorage::Instance().SetBool(FlagKey(id), value);
}

}  // namespace meadow
