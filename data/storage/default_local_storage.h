#pragma once
// The store the app uses: values in the engine's preference store, and beside them an index of every
// key written here with its type, kept under "__KEYS" as "key:type" entries joined with ",":
//   IS_GAME_MUSIC:int,PLAYER1:string
// Every set flushes the preference store at once; deletes reach disk with the next flush.
//
// A value whose type is not the one its index entry names (a hand-edited {"string": "1"} for a flag)
// was not written by this store: it is dropped at load with a log line, so it reads as unset (the
// setting's default) instead of as 0.
//
// The index format cannot carry ':' or ','. A key holding either is still stored and read as any
// other, but is left out of the index (one log line per key) so the index stays readable.

#include <string>
#include <string_view>

#include <unordered_set>
#include <utility>
#include <vector>

#include "data/storage/local_storage.h"

namespace meadow {

class PreferenceStore;

class DefaultLocalStorage : public LocalStorage {
public:
    static constexpr std::string_view _KEYS_KEY = "__KEYS";

    // Loads the index from the store, and drops the values of another type than their entry names.
    explicit DefaultLocalStorage(PreferenceStore& preferences);

    std::int32_t GetInt(std::string_view key) const override;
    float GetFloat(std::string_view key) const override;
    // Never nothing: a missing key reads as "".
    std::optional<std::string> GetString(std::string_view key) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    // Writes the value only: no index entry, no flush.
    void SetStringWithoutKey(std::string_view key, std::string_view value);

    void Initialize() override {}
    // The preference store's own test, not the index.
    bool HasKey(std::string_view key) const override;
    void Save() override;
    bool ValidateStorage() override { return true; }
    void DeleteKey(std::string_view key) override;
    // Every key of the preference store goes, "__KEYS" included.
    void DeleteAll() override;
    // The indexed keys that the preference store still holds, read with their indexed type.
    SerializedData GetSerializedData() const override;
    SerializedData GetSerializedDataForHash() const override { return SerializedData::object(); }
    WriteProblem LastSaveProblem() const override;

    void AddKey(std::string_view key, std::string_view type);
    void RemoveKey(std::string_view key);
    std::string SerializeKeys() const;
    void DeSerializeKeys();

private:
    void DropValuesOfAnotherType();

    // Key -> type tag, in the order the keys were added, with a hash index beside it so that loading
    // and adding stay linear in the number of keys (an index grows with the catalogues).
    class KeyIndex {
    public:
        bool Contains(std::string_view key) const;
        // False (and nothing changes) when the key is there already.
        bool Add(std::string key, std::string type);
        bool Remove(std::string_view key);
        void Clear();
        std::size_t size() const { return m_entries.size(); }
        auto begin() const { return m_entries.begin(); }
        auto end() const { return m_entries.end(); }

    private:
        std::vector<std::pair<std::string, std::string>> m_entries;
        std::unordered_set<std::string> m_keys;
    };

    PreferenceStore& m_preferences;
    KeyIndex _KEYS;
};

}  // namespace meadow
