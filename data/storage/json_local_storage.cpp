/*
 * Keeps key-value pairs as one JSON object in memory and mirrors it to a file. Reads go through
 * Get, with ToNumber converting for the numeric ones; writes go through Set, which changes DATA
 * and then rewrites the whole file. DATA is shared, so constructing another instance reloads it
 * for all of them. Errors met while loading or saving are logged by ReadDataFromFile and
 * WriteDataToFile instead of reaching their callers.
 */
#include "data/storage/json_local_storage.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "platform/core/decimal.h"
#include "platform/io/atomic_file.h"
#include "platform/io/data_folder.h"
#include "platform/io/log.h"
#include "platform/io/read_file.h"

namespace meadow {
namespace {

constexpr const char* kFileName = "systemfile.sf";

// A number, or text that is wholly a number; anything else reads as `fallback` with a log line.
double ToNumber(std::string_view key, const nlohmann::ordered_json& value, double fallback) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // Blanks at either end disqualify the text whatever ParseDecimal makes of them, so " 5"
        // gives the fallback. The casts matter because std::isspace is undefined for negative char
        // values.
        const bool blankAround = !text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) ||
                                                   std::isspace(static_cast<unsigned char>(text.back())));
        if (const auto number = ParseDecimal(text); number && !blankAround) return *number;
    }
    // Get returns null for a missing key, so null takes the fallback without a log line.
    if (!value.is_null())
        log::Warning("[JSONLocalStorage] \"" + std::string(key) + "\" is not a number: " + value.dump());
    return fallback;
}

}  // namespace

std::filesystem::path JSONLocalStorage::FILE_PATH() { return DataFolder::Shared().Path() / kFileName; }

JSONLocalStorage::JSONLocalStorage() { Initialize(); }

void JSONLocalStorage::Initialize() {
    ReadDataFromFile();
    if (DATA.is_null()) DATA = nlohmann::ordered_json::object();
}

nlohmann::ordered_json JSONLocalStorage::Get(std::string_view key) const {
    const auto found = DATA.is_object() ? DATA.find(key) : DATA.end();
    return found == DATA.end() ? nlohmann::ordered_json() : *found;
}

std::int32_t JSONLocalStorage::GetInt(std::string_view key) const {
    const double number = ToNumber(key, Get(key), DEFAULT_INT);
    // The check comes before rounding because std::lround has no defined result for a number
    // outside long, which is 32 bits on some platforms. It tests the unrounded value: 2147483647.4
    // gives DEFAULT_INT, while 2.5 becomes 3 and -2.5 becomes -3.
    if (number < INT32_MIN || number > INT32_MAX) {
        log::Warning("[JSONLocalStorage] \"" + std::string(key) + "\" is out of the integer range");
        return DEFAULT_INT;
    }
    return static_cast<std::int32_t>(std::lround(number));
}

float JSONLocalStorage::GetFloat(std::string_view key) const {
    return static_cast<float>(ToNumber(key, Get(key), DEFAULT_FLOAT));
}

std::optional<std::string> JSONLocalStorage::GetString(std::string_view key) const {
    if (!HasKey(key)) return std::nullopt;
    const nlohmann::ordered_json value = Get(key);
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return std::string();
    // Other types come back as their JSON text: a stored 3 reads as "3", true as "true".
    return value.dump();
}

void JSONLocalStorage::Set(std::string_view key, nlohmann::ordered_json value) {
    DATA[std::string(key)] = std::move(value);
    Save();
}

void JSONLocalStorage::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }

void JSONLocalStorage::SetFloat(std::string_view key, float value) { Set(key, value); }

void JSONLocalStorage::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool JSONLocalStorage::HasKey(std::string_view key) const { return DATA.is_object() && DATA.contains(key); }

void JSONLocalStorage::DeleteKey(std::string_view key) {
    // An absent key returns here, which spares a rewrite of the file.
    if (!HasKey(key)) return;
    DATA.erase(std::string(key));
    Save();
}

void JSONLocalStorage::DeleteAll() {
    DATA = nlohmann::ordered_json::object();
    Save();
}

SerializedData JSONLocalStorage::GetSerializedData() const {
    return DATA.is_object() ? DATA : SerializedData::object();
}

SerializedData JSONLocalStorage::GetSerializedDataForHash() const { return GetSerializedData(); }

void JSONLocalStorage::ReadDataFromFile() {
    try {
        const std::filesystem::path file = FILE_PATH();
        // A file that does not exist gives an empty store and no log line, unlike one that cannot
        // be read or parsed.
        if (!std::filesystem::exists(file)) return Deserialize(std::nullopt);
        const std::optional<std::string> text = ReadWholeFile(file);
        if (!text) throw std::runtime_error("cannot read " + file.string());
        Deserialize(*text);
    } catch (const std::exception& error) {
        log::Error(std::string("[JSONLocalStorage] Error in ReadDataFromFile - ") + error.what());
        Deserialize(std::nullopt);
    }
}

void JSONLocalStorage::Deserialize(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        DATA = nlohmann::ordered_json::object();
        return;
    }
    // Parsing into a local leaves DATA untouched if parse throws. Valid JSON that is not an
    // object, such as [1,2], makes DATA null, which Initialize then turns into an empty object.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(*text);
    DATA = parsed.is_object() ? std::move(parsed) : nlohmann::ordered_json();
}

std::optional<std::string> JSONLocalStorage::Serialize(const nlohmann::ordered_json& map) {
    if (map.is_null()) return std::nullopt;
    return map.dump();
}

void JSONLocalStorage::WriteDataToFile() {
    try {
        const std::optional<std::string> text = Serialize(DATA);
        // Null DATA writes nothing, so an existing file stays as it is.
        if (!text) return;
        const std::filesystem::path file = FILE_PATH();
        if (!WriteFileAtomically(file, *text)) throw std::runtime_error("cannot write " + file.string());
    } catch (const std::exception& error) {
        log::Error(std::string("[JSONLocalStorage] Error in WriteDataToFile - ") + error.what());
    }
}

}  // namespace meadow
