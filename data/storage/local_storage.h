#pragma once
// The typed key-value store that keeps everything the app remembers between runs: 32-bit integers,
// 32-bit floats and strings under string keys. Booleans (1 or 0) and string arrays (joined with
// SEPARATOR) are encoded here, on top of the native types, so every implementation stores them alike.
//
// The shared store, LocalStorage::Instance(), is a DefaultLocalStorage over the engine's preference
// store in the app's data folder. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/io/atomic_file.h"

namespace meadow {

// Key -> stored value (integer, float or string), in the store's order.
using SerializedData = nlohmann::ordered_json;

class LocalStorage {
public:
    static constexpr std::int32_t DEFAULT_INT = 0;
    static constexpr float DEFAULT_FLOAT = 0.0f;
    static constexpr std::string_view DEFAULT_STRING = "";
    static constexpr std::string_view TYPE_INT = "int";
    static constexpr std::string_view TYPE_FLOAT = "float";
    static constexpr std::string_view TYPE_STRING = "string";

    // Created on first use and kept for the run.
    static LocalStorage& Instance();
    // Drops the shared store so that the next Instance() opens the data folder anew; registered
    // with ResetSharedState (a fresh data folder in tests and the test driver). References to the
    // old store must not be kept.
    static void ResetInstance();

    LocalStorage() = default;
    virtual ~LocalStorage() = default;
    LocalStorage(const LocalStorage&) = delete;
    LocalStorage& operator=(const LocalStorage&) = delete;

    virtual char SEPARATOR() const { return ','; }

    virtual std::int32_t GetInt(std::string_view key) const = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    // Nothing only where an implementation has no text for the key.
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    // Nothing for a missing or empty string; else its pieces between separators, empty ones kept.
    virtual std::optional<std::vector<std::string>> GetStringArray(std::string_view key) const;
    // True exactly when the integer is 1.
    virtual bool GetBool(std::string_view key) const;
    virtual std::int32_t GetIntOrDefault(std::string_view key) const;
    virtual float GetFloatOrDefault(std::string_view key) const;
    virtual std::string GetStringOrDefault(std::string_view key) const;
    virtual bool GetBoolOrDefault(std::string_view key) const;

    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetStringArray(std::string_view key, const std::vector<std::string>& values);
    virtual void SetBool(std::string_view key, bool value);
    virtual void Increment(std::string_view key);
    virtual void Decrement(std::string_view key);

    virtual void Initialize() = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void Save() = 0;
    virtual void SaveWithHash();
    virtual bool ValidateStorage() = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual SerializedData GetSerializedData() const = 0;
    virtual SerializedData GetSerializedDataForHash() const = 0;

    // Why the last save failed (a full disk, a read-only folder...); None when it wrote, or for a
    // store that does not say. The next set saves again, so this clears once writing works again.
    virtual WriteProblem LastSaveProblem() const { return WriteProblem::None; }

    // One-line summaries for the log: { "a":3, "b":"x" }.
    std::string GetSerializedDataJSON() const;
    std::string GetSerializedDataJSON(const SerializedData& map) const;
    std::string GetSerializeDataForHashJSON() const;
};

}  // namespace meadow
