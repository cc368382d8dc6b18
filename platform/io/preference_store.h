#pragma once
// The engine's preference store: typed values under string keys, kept in one file.
//
// Every key keeps the type it was last set with: reading it as another type gives the default.
// Changes stay in memory until Flush(), which replaces the file atomically. A file that cannot be read (not
// a regular file, too large, not the store's format) is moved aside as "<file>.damaged-<time>" and the store
// starts empty; the damaged file is never overwritten. One entry that cannot be read is dropped with a log
// line and the others kept. Main thread only.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/io/atomic_file.h"
#include "platform/io/preference_codec.h"

namespace meadow {

class PreferenceStore {
public:
    explicit PreferenceStore(std::filesystem::path file);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // A key or string value that is not valid UTF-8 cannot be stored: it is logged and ignored.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    // The value under `key` with its type, or null.
    const PreferenceValue* Find(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes pending changes. False when they could not be written (they stay pending) or when the file
    // could not be moved aside at load, so writing would destroy it.
    bool Flush();
    // Why the last Flush() failed; None after one that wrote (or had nothing to write).
    WriteProblem LastSaveProblem() const { return m_saveProblem; }

    const std::filesystem::path& File() const { return m_file; }

private:
    void Load();
    void MoveAsideDamagedFile(const std::string& reason);
    void Set(std::string_view key, PreferenceValue value);
    template <typename T>
    const T* FindAs(std::string_view key) const;

    std::filesystem::path m_file;
    PreferenceMap m_values;
    bool m_dirty = false;
    bool m_writable = true;
    // Why the file cannot be written while m_writable is false.
    WriteProblem m_unwritableProblem = WriteProblem::None;
    WriteProblem m_saveProblem = WriteProblem::None;
};

}  // namespace meadow
