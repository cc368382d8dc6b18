/*
 * Turns a preference map into tagged JSON text and back. Encoding wraps each value in a one-entry
 * object named after its type, and decoding uses that tag to choose the reader, so an int and a
 * float with equal values stay distinct. Problems with the document as a whole reject it, while
 * problems inside one entry drop only that entry. Text must pass IsEncodableText before it is put
 * in a map that will be encoded.
 */
#include "platform/io/preference_codec.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/io/json_limits.h"

namespace meadow {
namespace {

// Floats kept as float so the file shows 0.1 rather than 0.10000000149011612, and reads back bit for bit.
using PreferenceJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

constexpr const char* kFormatKey = "crayon-meadow-preferences";
constexpr int kFormatVersion = 1;
constexpr const char* kValuesKey = "values";
constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kStringTag = "string";

PreferenceJson EncodeFloat(float value) {
    // The JSON library would write a non-finite number as null, which DecodeFloat could not turn
    // back.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

std::optional<float> DecodeFloat(const PreferenceJson& json) {
    // Accepts whole numbers too, so {"float": 1} reads as 1.0.
    if (json.is_number()) return json.get<float>();
    if (!json.is_string()) return std::nullopt;
    const auto& text = json.get_ref<const std::string&>();
    if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (text == "inf") return std::numeric_limits<float>::infinity();
    if (text == "-inf") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

std::optional<std::int32_t> DecodeInt(const PreferenceJson& json) {
    // The parser stores non-negative whole numbers as unsigned. They are compared as such, because
    // a value above the int64 range would turn negative if read as signed. For example, 2147483648
    // is one too many and is refused.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    // Only negative whole numbers get past this line; 1.5 and strings are refused.
    if (!json.is_number_integer()) return std::nullopt;
    const auto value = json.get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

PreferenceJson EncodeValue(const PreferenceValue& value) {
    PreferenceJson tagged = PreferenceJson::object();
    // A variant holds one alternative at a time, so just one of these tests adds a tag.
    if (const auto* number = std::get_if<std::int32_t>(&value)) tagged[kIntTag] = *number;
    if (const auto* real = std::get_if<float>(&value)) tagged[kFloatTag] = EncodeFloat(*real);
    if (const auto* text = std::get_if<std::string>(&value)) tagged[kStringTag] = *text;
    return tagged;
}

std::optional<PreferenceValue> DecodeValue(const PreferenceJson& tagged) {
    // With two tags there would be no telling which type was meant, so exactly one is required.
    if (!tagged.is_object() || tagged.size() != 1) return std::nullopt;
    const auto only = tagged.begin();
    const std::string& tag = only.key();
    const PreferenceJson& json = only.value();
    if (tag == kIntTag) {
        if (auto number = DecodeInt(json)) return PreferenceValue(*number);
    } else if (tag == kFloatTag) {
        if (auto real = DecodeFloat(json)) return PreferenceValue(*real);
    } else if (tag == kStringTag && json.is_string()) {
        return PreferenceValue(json.get<std::string>());
    }
    return std::nullopt;
}

}  // namespace

std::string EncodePreferences(const PreferenceMap& values) {
    PreferenceJson encodedValues = PreferenceJson::object();
    for (const auto& [key, value] : values) encodedValues[key] = EncodeValue(value);
    PreferenceJson document = PreferenceJson::object();
    document[kFormatKey] = kFormatVersion;
    document[kValuesKey] = std::move(encodedValues);
    // dump throws on text that is not UTF-8, so one bad key or string would stop the whole map
    // from being written. The map keeps its keys sorted, so equal maps give equal text.
    return document.dump(1, '\t') + "\n";
}

std::optional<PreferenceMap> DecodePreferences(std::string_view text, std::vector<std::string>* dropped) {
    if (!JsonDepthWithin(text)) return std::nullopt;
    // With exceptions turned off, a syntax error yields a discarded value, which the is_object
    // test then rejects.
    const PreferenceJson document = PreferenceJson::parse(text.begin(), text.end(), nullptr, false);
    // Exactly the format and values keys: an additional top-level key makes the document
    // unacceptable.
    if (!document.is_object() || document.size() != 2) return std::nullopt;
    const auto format = document.find(kFormatKey);
    const auto values = document.find(kValuesKey);
    if (format == document.end() || *format != kFormatVersion) return std::nullopt;
    if (values == document.end() || !values->is_object()) return std::nullopt;

    PreferenceMap decoded;
    for (const auto& [key, tagged] : values->items()) {
        auto value = DecodeValue(tagged);
        if (value) {
            decoded.emplace(key, std::move(*value));
        } else if (dropped) {
            // Keys are appended; whatever the caller's vector already held stays.
            dropped->push_back(key);
        }
    }
    return decoded;
}

bool IsEncodableText(std::string_view text) {
    // The writer drops bad UTF-8 under `ignore` and marks it under `replace`: both agree only on valid text.
    const PreferenceJson json(std::string{text});
    // For "a" followed by the byte 0xFF, `ignore` gives "a" while `replace` adds a replacement
    // character, so the results differ.
    return json.dump(-1, ' ', false, PreferenceJson::error_handler_t::ignore) ==
           json.dump(-1, ' ', false, PreferenceJson::error_handler_t::replace);
}

}  // namespace meadow
