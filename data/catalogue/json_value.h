#pragma once
// JSON values as the catalogues hold them. Objects and arrays are shared, not copied: a record that
// views one element of a catalogue's array sees every change made through the catalogue, and stays
// valid when the array grows or the catalogue drops its document. Parsing and writing are
// nlohmann-json's; this is only the shape the records keep.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/ordered_map.hpp>

namespace meadow {

class JsonValue;
// Keys keep the order of the text they came from.
using JsonObject = nlohmann::ordered_map<std::string, JsonValue>;
using JsonArray = std::vector<JsonValue>;
using JsonObjectRef = std::shared_ptr<JsonObject>;
using JsonArrayRef = std::shared_ptr<JsonArray>;

class JsonValue {
public:
    using Storage = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, JsonArrayRef, JsonObjectRef>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : m_value(value) {}
    JsonValue(int value) : m_value(std::int64_t{value}) {}
    JsonValue(std::int64_t value) : m_value(value) {}
    JsonValue(double value) : m_value(value) {}
    JsonValue(const char* value) : m_value(std::string(value)) {}
    JsonValue(std::string value) : m_value(std::move(value)) {}
    // An empty reference is JSON null.
    JsonValue(JsonArrayRef value);
    JsonValue(JsonObjectRef value);

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(m_value); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(m_value);
    }
    // The value when it is a T, else nullptr.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&m_value);
    }

    // Strings as they are; numbers, booleans, arrays and objects as JSON writes them; null as "".
    std::string Text() const;

    // Objects and arrays compare by identity, as references do; everything else by value.
    friend bool operator==(const JsonValue& a, const JsonValue& b) { return a.m_value == b.m_value; }
    friend bool operator!=(const JsonValue& a, const JsonValue& b) { return !(a == b); }

private:
    Storage m_value;
};

JsonObjectRef NewJsonObject();
JsonArrayRef NewJsonArray();

// Nothing when the text is not JSON, or is nested deeper than kMaxJsonDepth (platform/io/json_limits.h).
std::optional<JsonValue> ParseJson(std::string_view text);
std::string WriteJson(const JsonValue& value);

}  // namespace meadow
