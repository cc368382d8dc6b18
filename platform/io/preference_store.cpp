#include "platform/io/preference_store.h"

#include <ctime>
#include <system_error>

#include "platform/io/atomic_file.h"
#include "platform/io/log.h"
#include "platform/io/read_file.h"

namespace meadow {
namespace {

std::string UtcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// "<file>.damaged-<time>", with a counter when several damaged files are found within one second.
std::filesystem::path FreeDamagedName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged-" + UtcTimestamp();
    std::filesystem::path candidate = base;
    std::error_code error;
    for (int counter = 2; std::filesystem::exists(candidate, error); ++counter) {
        candidate = base + "-" + std::to_string(counter);
    }
    return candidate;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : m_file(std::move(file)) { Load(); }

void PreferenceStore::Load() {
    std::error_code error;
    const bool exists = std::filesystem::exists(m_file, error);
    if (error) {
        log::Error("cannot look for preference file " + m_file.string() + ": " + error.message() +
                   "; keeping preferences in memory only");
        m_writable = false;
        return;
    }
    if (!exists) return;

    const auto text = ReadWholeFile(m_file);
    if (!text) return MoveAsideDamagedFile("cannot be read");
    auto decoded = DecodePreferences(*text);
    if (!decoded) return MoveAsideDamagedFile("is not a valid preference file");
    m_values = std::move(*decoded);
}

void PreferenceStore::MoveAsideDamagedFile(std::string_view reason) {
    const std::filesystem::path aside = FreeDamagedName(m_file);
    std::error_code error;
    std::filesystem::rename(m_file, aside, error);
    if (error) {
        log::Error("preference file " + m_file.string() + " " + std::string(reason) + " and cannot be moved aside (" +
                   error.message() + "); keeping preferences in memory only");
        m_writable = false;
        return;
    }
    log::Warning("preference file " + m_file.string() + " " + std::string(reason) + "; moved to " + aside.string() +
                 ", starting with empty preferences");
}

template <typename T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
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
    if (!m_writable) return false;
    if (!m_dirty) return true;
    if (!WriteFileAtomically(m_file, EncodePreferences(m_values))) return false;
    m_dirty = false;
    return true;
}

}  // namespace meadow
