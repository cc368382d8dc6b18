/*
 * Typed reads over a JSON object that other records may share. The getters look the key up through
 * Find and then differ in strictness: the numeric ones parse the value's text form and throw
 * ContentError when it does not fit, while GetString and GetStringList quietly pass over values of
 * other kinds. Set writes into the shared object itself, so other holders of that object see the
 * change.
 */
#include "data/catalogue/base_model.h"

#include <cctype>
#include <charconv>

#include "platform/core/decimal.h"

namespace meadow {
namespace {

// from_chars accepts neither a leading '+' nor blanks, so one '+' is dropped first. The whole text
// must be used up: "+12" gives 12, while "12.0", an empty text and a number too large for Int all
// throw.
template <class Int>
Int ParseInteger(std::string_view key, const std::string& text) {
    Int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (begin == end || error != std::errc() || stop != end)
        throw ContentError("\"" + std::string(key) + "\" is not a whole number: " + text);
    return value;
}

float ParseFloat(std::string_view key, const std::string& text) {
    // Turns away text such as "nan" or " 1" before ParseDecimalFloat sees it. The cast matters
    // because isdigit is undefined for negative char values.
    const bool startsLikeNumber =
        !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '+' ||
                          text[0] == '.');
    const auto value = startsLikeNumber ? ParseDecimalFloat(text) : std::nullopt;
    if (!value) throw ContentError("\"" + std::string(key) + "\" is not a number: " + text);
    return *value;
}

}  // namespace

// Use the pointer at once: it leads into the object's own storage, which adding a key can move.
const JsonValue* BaseModel::Find(std::string_view key) const {
    if (!_Record) return nullptr;
    const auto found = _Record->find(key);
    return found == _Record->end() ? nullptr : &found->second;
}

std::optional<std::string> BaseModel::GetString(std::string_view key) const {
    const JsonValue* value = Find(key);
    const auto* text = value ? value->If<std::string>() : nullptr;
    if (!text) return std::nullopt;
    return *text;
}

// Going through Text() lets the number 12 and the string "12" both read as 12. A JSON null counts
// as present with an empty text, so it throws instead of giving 0.
std::int32_t BaseModel::GetInt(std::string_view key) const {
    const JsonValue* value = Find(key);
    return value ? ParseInteger<std::int32_t>(key, value->Text()) : 0;
}

std::int64_t BaseModel::GetLong(std::string_view key) const {
    const JsonValue* value = Find(key);
    return value ? ParseInteger<std::int64_t>(key, value->Text()) : 0;
}

float BaseModel::GetFloat(std::string_view key) const {
    const JsonValue* value = Find(key);
    return value ? ParseFloat(key, value->Text()) : 0.0f;
}

bool BaseModel::GetBool(std::string_view key) const {
    const JsonValue* value = Find(key);
    if (!value) return false;
    const auto* flag = value->If<bool>();
    if (!flag) throw ContentError("\"" + std::string(key) + "\" is not a boolean: " + value->Text());
    return *flag;
}

std::string BaseModel::GetAsString(std::string_view key) const {
    const JsonValue* value = Find(key);
    return value ? value->Text() : std::string();
}

std::vector<std::string> BaseModel::GetStringList(std::string_view key) const {
    std::vector<std::string> strings;
    if (const auto array = Get<JsonArray>(key))
        for (const JsonValue& element : *array)
            if (const auto* text = element.If<std::string>()) strings.push_back(*text);
    return strings;
}

const JsonValue& BaseModel::operator[](std::string_view key) const {
    const JsonValue* value = Find(key);
    if (!value) throw ContentError("the record has no \"" + std::string(key) + "\"");
    return *value;
}

void BaseModel::Set(const std::string& key, JsonValue value) {
    if (_Record) (*_Record)[key] = std::move(value);
}

}  // namespace meadow
