/*
 * Builds booleans, string arrays, counters and log summaries out of the integer and string calls
 * that each implementation supplies. The OrDefault readers ask HasKey first, so a missing key
 * gives the default whatever the implementation's plain getter does with it.
 */
#include "data/storage/local_storage.h"

#include <sstream>

namespace meadow {
namespace {

// Numbers bare, everything else in quotes; floats in the default short form.
std::string SummaryValue(const nlohmann::ordered_json& value) {
    if (value.is_number_integer()) return value.dump();
    if (value.is_number_float()) {
        std::ostringstream text;
        // Narrowing to float and streaming at six significant digits shows a stored 0.1f as 0.1;
        // dump() would print the widened double, 0.10000000149011612.
        text << value.get<float>();
        return text.str();
    }
    if (value.is_string()) return "\"" + value.get<std::string>() + "\"";
    if (value.is_null()) return "\"\"";
    return "\"" + value.dump() + "\"";
}

}  // namespace

std::optional<std::vector<std::string>> LocalStorage::GetStringArray(std::string_view key) const {
    const std::optional<std::string> text = GetString(key);
    if (!text || text->empty()) return std::nullopt;
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    for (;;) {
        // With "a,,b" the pieces are "a", "" and "b"; "a," ends with an empty piece. At the last
        // piece stop is npos, and substr cuts the huge count to the rest of the text.
        const auto stop = text->find(SEPARATOR(), start);
        pieces.push_back(text->substr(start, stop - start));
        if (stop == std::string::npos) break;
        start = stop + 1;
    }
    return pieces;
}

bool LocalStorage::GetBool(std::string_view key) const { return GetInt(key) == 1; }

std::int32_t LocalStorage::GetIntOrDefault(std::string_view key) const {
    return HasKey(key) ? GetInt(key) : DEFAULT_INT;
}

float LocalStorage::GetFloatOrDefault(std::string_view key) const {
    return HasKey(key) ? GetFloat(key) : DEFAULT_FLOAT;
}

std::string LocalStorage::GetStringOrDefault(std::string_view key) const {
    return HasKey(key) ? GetString(key).value_or(std::string(DEFAULT_STRING)) : std::string(DEFAULT_STRING);
}

bool LocalStorage::GetBoolOrDefault(std::string_view key) const { return HasKey(key) && GetInt(key) == 1; }

// An empty list and a list of one empty string both store "", which GetStringArray reads back as
// nothing.
void LocalStorage::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) joined += SEPARATOR();
        joined += values[i];
    }
    SetString(key, joined);
}

void LocalStorage::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

// A missing key counts from 0, so the first call stores 1.
void LocalStorage::Increment(std::string_view key) { SetInt(key, GetIntOrDefault(key) + 1); }

void LocalStorage::Decrement(std::string_view key) { SetInt(key, GetIntOrDefault(key) - 1); }

void LocalStorage::SaveWithHash() { Save(); }

std::string LocalStorage::GetSerializedDataJSON() const { return GetSerializedDataJSON(GetSerializedData()); }

std::string LocalStorage::GetSerializeDataForHashJSON() const {
    return GetSerializedDataJSON(GetSerializedDataForHash());
}

std::string LocalStorage::GetSerializedDataJSON(const SerializedData& map) const {
    std::string text = "{ ";
    bool first = true;
    for (const auto& [key, value] : map.items()) {
        if (!first) text += ", ";
        first = false;
        text += "\"" + key + "\":" + SummaryValue(value);
    }
    return text + " }";
}

}  // namespace meadow
