/*
 * Converts between nlohmann-json's tree and the shared JsonValue tree that records view. ParseJson
 * checks the depth, parses without exceptions and copies the result through FromJson; WriteJson
 * goes the other way through ToJson. Both conversions build a complete new tree, so the library's
 * own values never leave these functions.
 */
#include "data/catalogue/json_value.h"

#include <nlohmann/json.hpp>

#include "platform/io/json_limits.h"

namespace meadow {
namespace {

using Json = nlohmann::ordered_json;

JsonValue FromJson(const Json& json) {
    switch (json.type()) {
        case Json::value_t::boolean: return json.get<bool>();
        case Json::value_t::number_integer: return json.get<std::int64_t>();
        // The parser reports non-negative whole numbers as unsigned. Those up to INT64_MAX become
        // int64, so 5 and -5 share one kind; 9223372036854775808 is one too large and becomes a
        // double, which may lose digits.
        case Json::value_t::number_unsigned: {
            const auto value = json.get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(INT64_MAX)) return static_cast<std::int64_t>(value);
            return static_cast<double>(value);
        }
        case Json::value_t::number_float: return json.get<double>();
        case Json::value_t::string: return json.get<std::string>();
        case Json::value_t::array: {
            auto array = NewJsonArray();
            array->reserve(json.size());
            for (const auto& element : json) array->push_back(FromJson(element));
            return array;
        }
        case Json::value_t::object: {
            auto object = NewJsonObject();
            for (const auto& [key, element] : json.items()) (*object)[key] = FromJson(element);
            return object;
        }
        default: return nullptr;
    }
}

// Recurses into arrays and objects, so a value must not contain itself.
Json ToJson(const JsonValue& value) {
    if (const auto* b = value.If<bool>()) return *b;
    if (const auto* i = value.If<std::int64_t>()) return *i;
    if (const auto* d = value.If<double>()) return *d;
    if (const auto* s = value.If<std::string>()) return *s;
    // The double dereference relies on the constructors, which store an empty reference as JSON
    // null.
    if (const auto* array = value.If<JsonArrayRef>()) {
        Json out = Json::array();
        for (const auto& element : **array) out.push_back(ToJson(element));
        return out;
    }
    if (const auto* object = value.If<JsonObjectRef>()) {
        Json out = Json::object();
        for (const auto& [key, element] : **object) out[key] = ToJson(element);
        return out;
    }
    return nullptr;
}

}  // namespace

// An empty reference leaves m_value at its default, the nullptr_t alternative, so IsNull() holds.
JsonValue::JsonValue(JsonArrayRef value) {
    if (value) m_value = std::move(value);
}

JsonValue::JsonValue(JsonObjectRef value) {
    if (value) m_value = std::move(value);
}

// Null is handled first because WriteJson would give "null", and strings because it would add
// quotes and escapes. A double keeps its point: 3.0 gives "3.0".
std::string JsonValue::Text() const {
    if (IsNull()) return {};
    if (const auto* s = If<std::string>()) return *s;
    return WriteJson(*this);
}

JsonObjectRef NewJsonObject() { return std::make_shared<JsonObject>(); }
JsonArrayRef NewJsonArray() { return std::make_shared<JsonArray>(); }

std::optional<JsonValue> ParseJson(std::string_view text) {
    // The conversion below recurses once per level.
    if (!JsonDepthWithin(text)) return std::nullopt;
    // With exceptions off, malformed text comes back as a discarded value, which the next test
    // turns into nothing.
    Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return FromJson(json);
}

std::string WriteJson(const JsonValue& value) { return ToJson(value).dump(); }

}  // namespace meadow
