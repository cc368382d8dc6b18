/*
 * Keeps preferences in a map that is loaded once at construction and written back only by Flush.
 * Setters and deletions change memory and raise m_dirty when something really changed, so a Flush
 * without changes costs no disk write. A file that cannot be used is moved aside, and if even that
 * fails, the store goes on in memory and Flush reports failure.
 */
#include "platform/io/preference_store.h"

#include <system_error>
#include <vector>

#include "platform/io/json_limits.h"
#include "platform/io/log.h"
#include "platform/io/read_file.h"
#include "platform/io/set_aside.h"

namespace meadow {

PreferenceStore::PreferenceStore(std::filesystem::path file) : m_file(std::move(file)) { Load(); }

void PreferenceStore::Load() {
    const FileContents read = ReadDataFile(m_file, kMaxPreferenceFileBytes);
    // No file yet is the normal first run: the map stays empty and nothing is moved or logged.
    if (read.problem == FileProblem::Missing) return;
    if (!read.bytes) return MoveAsideDamagedFile(read.why);
    std::vector<std::string> dropped;
    auto decoded = DecodePreferences(*read.bytes, &dropped);
    if (!decoded) return MoveAsideDamagedFile("is not a valid preference file");
    m_values = std::move(*decoded);
    for (const std::string& key : dropped) {
        log::Warning("preference file " + m_file.string() + ": the value of '" + key +
                     "' cannot be read and is dropped; the other preferences are kept");
    }
    // The next flush writes the file without them.
    m_dirty = !dropped.empty();
}

void PreferenceStore::MoveAsideDamagedFile(const std::string& reason) {
    std::error_code error;
    const auto aside = MoveAside(m_file, error);
    if (!aside) {
        log::Error("preference file " + m_file.string() + " " + reason + " and cannot be moved aside (" +
                   error.message() + "); keeping preferences in memory only");
        // Stops Flush from replacing a file whose contents could be neither read nor set aside.
        m_writable = false;
        m_unwritableProblem = WriteProblemOf(error.value());
        // Flush returns false from now on, so the stored problem must not say None.
        if (m_unwritableProblem == WriteProblem::None) m_unwritableProblem = WriteProblem::Other;
        return;
    }
    log::Warning("preference file " + m_file.string() + " " + reason + "; moved to " + aside->string() +
                 ", starting with empty preferences");
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
    const auto found = m_values.find(key);
    // Points into the map, so it is valid only until that entry is erased.
    return found == m_values.end() ? nullptr : &found->second;
}

template <typename T>
const T* PreferenceStore::FindAs(std::string_view key) const {
    const PreferenceValue* value = Find(key);
    // get_if gives null for another type, so the getters do not convert: a key stored as int 1
    // makes GetFloat return its default, although HasKey is true.
    return value ? std::get_if<T>(value) : nullptr;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = FindAs<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = FindAs<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = FindAs<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    // One string that is not UTF-8 would make encoding the whole map fail. It is refused here, and
    // any earlier value of the key stays.
    if (!IsEncodableText(value)) {
        log::Warning("preference value for key '" + std::string(key) + "' is not UTF-8 text; not stored");
        return;
    }
    Set(key, std::string(value));
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    if (!IsEncodableText(key)) {
        log::Warning("preference key is not UTF-8 text; not stored");
        return;
    }
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        m_values.emplace(std::string(key), std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    m_dirty = true;
}

bool PreferenceStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = m_values.find(key);
    // Deleting an absent key leaves m_dirty alone and so causes no write.
    if (found == m_values.end()) return;
    m_values.erase(found);
    m_dirty = true;
}

void PreferenceStore::DeleteAll() {
    if (m_values.empty()) return;
    m_values.clear();
    m_dirty = true;
}

bool PreferenceStore::Flush() {
    if (!m_writable) {
        m_saveProblem = m_unwritableProblem;
        return false;
    }
    // Nothing to write counts as success and leaves m_saveProblem as it was.
    if (!m_dirty) return true;
    m_saveProblem = WriteFileAtomically(m_file, EncodePreferences(m_values)).problem;
    // m_dirty stays set after a failure, so the next Flush tries again with the values held by
    // then.
    if (m_saveProblem != WriteProblem::None) return false;
    m_dirty = false;
    return true;
}

}  // namespace meadow
