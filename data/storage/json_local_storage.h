#pragma once
// A second implementation of the store: every value in one JSON object, kept in the file
// "systemfile.sf" of the app's data folder and rewritten (atomically) on every set and delete.
// The values are shared by all instances. Nothing in the app uses it; the shared store is a
// DefaultLocalStorage.

#include <filesystem>
#include <optional>
#include <string>

#include "data/storage/local_storage.h"

namespace meadow {

class JSONLocalStorage : public LocalStorage {
public:
    // Key -> value of every instance; null until the first Initialize().
    static inline nlohmann::ordered_json DATA;

    static std::filesystem::path FILE_PATH();

    // Reads the file.
    JSONLocalStorage();

    // Numbers and numeric text convert; a missing key reads as 0.
    std::int32_t GetInt(std::string_view key) const override;
    float GetFloat(std::string_view key) const override;
    // Nothing for a missing key.
    std::optional<std::string> GetString(std::string_view key) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void Initialize() override;
    bool HasKey(std::string_view key) const override;
    void Save() override { WriteDataToFile(); }
    bool ValidateStorage() override { return true; }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    SerializedData GetSerializedData() const override;
    SerializedData GetSerializedDataForHash() const override;

    virtual void ReadDataFromFile();
    // Nothing or empty text gives an empty store; text that is not JSON is an error for the caller.
    virtual void Deserialize(const std::optional<std::string>& text);
    virtual void WriteDataToFile();
    virtual std::optional<std::string> Serialize(const nlohmann::ordered_json& map);
    // Null when the key is absent.
    virtual nlohmann::ordered_json Get(std::string_view key) const;
    void Set(std::string_view key, nlohmann::ordered_json value);
};

}  // namespace meadow
