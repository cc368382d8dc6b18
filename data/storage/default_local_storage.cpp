/*
 * Stores typed values in the preference store and keeps an index of their keys and types beside
 * them, itself saved as one string. The setters record the key, write the value and then flush, so
 * both go out together. The index is what makes it possible to list the values in
 * GetSerializedData and to check their types when the storage is opened.
 */
#include "data/storage/default_local_storage.h"

#include <algorithm>

#include "platform/io/log.h"
#include "platform/io/preference_store.h"

namespace meadow {
namespace {

constexpr char kTypeMark = ':';

// The index text has no escaping, so a key holding either mark could not be read back: "a:b" would
// return as key "a" with type "b".
bool IndexCanCarry(std::string_view key, char separator) {
    return key.find(kTypeMark) == std::string_view::npos && key.find(separator) == std::string_view::npos;
}

std::vector<std::string_view> Split(std::string_view text, char mark) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const auto stop = text.find(mark);
        pieces.push_back(text.substr(0, stop));
        // The last piece is the rest of the text. Empty pieces are kept, so an empty text gives
        // one empty piece and not an empty list.
        if (stop == std::string_view::npos) return pieces;
        text.remove_prefix(stop + 1);
    }
}

}  // namespace

bool DefaultLocalStorage::KeyIndex::Contains(std::string_view key) const {
    return m_keys.count(std::string(key)) != 0;
}

bool DefaultLocalStorage::KeyIndex::Add(std::string key, std::string type) {
    // The set takes a copy here because the key is moved into the entries on the next line. The
    // set answers lookups and the entries keep the order of adding; both must hold the same keys.
    if (!m_keys.insert(key).second) return false;
    m_entries.emplace_back(std::move(key), std::move(type));
    return true;
}

bool DefaultLocalStorage::KeyIndex::Remove(std::string_view key) {
    if (m_keys.erase(std::string(key)) == 0) return false;
    // The search is sure to find an entry, since the set has just confirmed the key and the two
    // change together.
    m_entries.erase(std::find_if(m_entries.begin(), m_entries.end(), [key](const auto& entry) { return entry.first == key; }));
    return true;
}

void DefaultLocalStorage::KeyIndex::Clear() {
    m_keys.clear();
    m_entries.clear();
}

DefaultLocalStorage::DefaultLocalStorage(PreferenceStore& preferences) : m_preferences(preferences) {
    // The index must be read first, because the type check walks through it.
    DeSerializeKeys();
    DropValuesOfAnotherType();
}

void DefaultLocalStorage::DropValuesOfAnotherType() {
    for (const auto& [key, type] : _KEYS) {
        const PreferenceValue* value = m_preferences.Find(key);
        if (!value) continue;
        const std::string_view held = std::holds_alternative<std::int32_t>(*value) ? TYPE_INT
                                      : std::holds_alternative<float>(*value)      ? TYPE_FLOAT
                                                                                   : TYPE_STRING;
        // A type name other than the three known ones gives nothing to compare with, so such a
        // value is left alone.
        if (held == type || (type != TYPE_INT && type != TYPE_FLOAT && type != TYPE_STRING)) continue;
        log::Warning("[DefaultLocalStorage] \"" + key + "\" holds a value of type " + std::string(held) +
                     " where the index says " + type + "; dropped, so it reads as unset");
        // Only the value goes; the index entry stays, which also keeps the loop over the index
        // valid.
        m_preferences.DeleteKey(key);
    }
}

std::int32_t DefaultLocalStorage::GetInt(std::string_view key) const { return m_preferences.GetInt(key, DEFAULT_INT); }

float DefaultLocalStorage::GetFloat(std::string_view key) const { return m_preferences.GetFloat(key, DEFAULT_FLOAT); }

std::optional<std::string> DefaultLocalStorage::GetString(std::string_view key) const {
    return m_preferences.GetString(key, DEFAULT_STRING);
}

void DefaultLocalStorage::SetInt(std::string_view key, std::int32_t value) {
    AddKey(key, TYPE_INT);
    m_preferences.SetInt(key, value);
    Save();
}

void DefaultLocalStorage::SetFloat(std::string_view key, float value) {
    AddKey(key, TYPE_FLOAT);
    m_preferences.SetFloat(key, value);
    Save();
}

void DefaultLocalStorage::SetString(std::string_view key, std::string_view value) {
    AddKey(key, TYPE_STRING);
    m_preferences.SetString(key, value);
    Save();
}

// Neither adds the key to the index nor flushes. A key written only this way is absent from
// GetSerializedData.
void DefaultLocalStorage::SetStringWithoutKey(std::string_view key, std::string_view value) {
    m_preferences.SetString(key, value);
}

bool DefaultLocalStorage::HasKey(std::string_view key) const { return m_preferences.HasKey(key); }

void DefaultLocalStorage::Save() { m_preferences.Flush(); }

WriteProblem DefaultLocalStorage::LastSaveProblem() const { return m_preferences.LastSaveProblem(); }

void DefaultLocalStorage::DeleteKey(std::string_view key) {
    RemoveKey(key);
    m_preferences.DeleteKey(key);
}

void DefaultLocalStorage::DeleteAll() {
    log::Info("[DefaultLocalStorage] DeleteAll - " + std::to_string(_KEYS.size()));
    _KEYS.Clear();
    m_preferences.DeleteAll();
}

SerializedData DefaultLocalStorage::GetSerializedData() const {
    SerializedData data = SerializedData::object();
    for (const auto& [key, type] : _KEYS) {
        // An indexed key can be without a value, for instance after its value was dropped for
        // having another type.
        if (!HasKey(key)) continue;
        if (type == TYPE_INT) {
            data[key] = GetInt(key);
        } else if (type == TYPE_FLOAT) {
            data[key] = GetFloat(key);
        } else if (type == TYPE_STRING) {
            data[key] = *GetString(key);
        }
    }
    return data;
}

void DefaultLocalStorage::AddKey(std::string_view key, std::string_view type) {
    if (_KEYS.Contains(key)) return;
    // Such a key is only left out of the index; the setter that called still stores its value.
    if (!IndexCanCarry(key, SEPARATOR())) {
        log::WarningOnce("storage-index:" + std::string(key),
                         "[DefaultLocalStorage] key \"" + std::string(key) +
                             "\" holds ':' or ',' and is kept out of the key index");
        return;
    }
    _KEYS.Add(std::string(key), std::string(type));
    m_preferences.SetString(_KEYS_KEY, SerializeKeys());
}

void DefaultLocalStorage::RemoveKey(std::string_view key) {
    // A key that was not indexed leaves the stored index text as it is, without a rewrite.
    if (!_KEYS.Remove(key)) return;
    m_preferences.SetString(_KEYS_KEY, SerializeKeys());
}

// Writes key:type pairs joined by the separator, in the order the keys were added; DeSerializeKeys
// reads the same form.
std::string DefaultLocalStorage::SerializeKeys() const {
    std::string text;
    for (const auto& [key, type] : _KEYS) {
        if (!text.empty()) text += SEPARATOR();
        text += key;
        text += kTypeMark;
        text += type;
    }
    return text;
}

void DefaultLocalStorage::DeSerializeKeys() {
    if (!m_preferences.HasKey(_KEYS_KEY)) return;
    const std::string text = m_preferences.GetString(_KEYS_KEY);
    for (std::string_view entry : Split(text, SEPARATOR())) {
        const auto parts = Split(entry, kTypeMark);
        // Skips an entry without a type, including the single empty piece that an empty index text
        // gives. If a key appears twice, Add refuses the second, so the first type stands.
        if (parts.size() < 2) continue;
        _KEYS.Add(std::string(parts[0]), std::string(parts[1]));
    }
}

}  // namespace meadow
