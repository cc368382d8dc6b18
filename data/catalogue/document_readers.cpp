#include "data/catalogue/document_readers.h"

#include <stdexcept>
#include <system_error>

#include "data/catalogue/content_error.h"
#include "platform/io/atomic_file.h"
#include "platform/io/data_folder.h"
#include "platform/io/log.h"
#include "platform/io/read_file.h"
#include "platform/io/resources.h"

namespace meadow::Util {
namespace {

constexpr char kFirstRotated = '!';
constexpr int kRotatedCount = 94;

// Null for JSON null; an object otherwise, or a ContentError naming `source`.
JsonObjectRef AsDocument(const JsonValue& root, std::string_view source) {
    if (root.IsNull()) return nullptr;
    if (const auto* object = root.If<JsonObjectRef>()) return *object;
    throw ContentError(std::string(source) + ": the JSON root is not an object");
}

bool FileExists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace

std::string ROT47Str(std::string_view value) {
    std::string rotated(value);
    for (char& c : rotated) {
        const int code = static_cast<unsigned char>(c);
        if (code >= kFirstRotated && code < kFirstRotated + kRotatedCount)
            c = static_cast<char>(kFirstRotated + (code + 14) % kRotatedCount);
    }
    return rotated;
}

std::filesystem::path FileUpdateLocation() { return DataFolder::Shared().Path() / "njfu"; }

std::optional<std::string> ReadTextFromResource(std::string_view resourceName) {
    return Resources::Shared().LoadText(resourceName);
}

std::optional<std::vector<std::uint8_t>> ReadBytesFromResource(std::string_view resourceName) {
    const auto text = ReadTextFromResource(resourceName);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

JsonObjectRef DeSerializeJsonDocFromResource(std::string_view resourceName) {
    const auto text = ReadTextFromResource(resourceName);
    if (!text) return nullptr;
    const auto root = ParseJson(*text);
    if (!root) return nullptr;
    return AsDocument(*root, resourceName);
}

JsonObjectRef DeSerializeJsonDocFromCacheOrResource(std::string_view resourceName) {
    if (const auto path = DataFolder::Shared().FilePath(resourceName); path && FileExists(*path)) {
        log::Info("[DE-SERIALIZE] OPENING FILE :" + path->string());
        const auto text = ReadWholeFile(*path);
        const auto root = text && !text->empty() ? ParseJson(*text) : std::nullopt;
        if (text && !text->empty() && !root)
            log::Warning("[DE-SERIALIZE] " + path->string() + " is not valid JSON; reading the resource instead");
        // A root of the wrong kind is content that fails, as it would in the resource.
        if (JsonObjectRef document = root ? AsDocument(*root, path->string()) : nullptr) return document;
    }
    log::Info("[DE-SERIALIZE] OPENING RESOURCE :" + std::string(resourceName));
    return DeSerializeJsonDocFromResource(resourceName);
}

JsonObjectRef DeSerializeJsonDocFromFile(const std::filesystem::path& filePath, TextCodec decodeMethod) {
    if (!FileExists(filePath)) return nullptr;
    std::optional<std::string> text = ReadWholeFile(filePath);
    if (!text) throw ContentError(filePath.string() + " cannot be read");
    if (decodeMethod && !text->empty()) text = decodeMethod(*text);
    if (text->empty()) return nullptr;
    const auto root = ParseJson(*text);
    if (!root) throw ContentError(filePath.string() + " is not valid JSON");
    return AsDocument(*root, filePath.string());
}

JsonObjectRef DeSerializeJsonDocFromFile(const std::filesystem::path& filePath) {
    return DeSerializeJsonDocFromFile(filePath, JSON_ENCODER_DECODER);
}

bool SerializeJsonDocToFile(const std::filesystem::path& filePath, const JsonObjectRef& jsonDoc,
                            TextCodec encodeMethod) {
    if (!jsonDoc) return false;
    try {
        std::string text = WriteJson(jsonDoc);
        if (text.empty()) return false;
        if (encodeMethod) text = encodeMethod(text);
        if (text.empty()) return false;
        if (!WriteFileAtomically(filePath, text)) throw std::runtime_error("cannot write " + filePath.string());
        return true;
    } catch (const std::exception& error) {
        log::Error(std::string("[Util] Error in persisting file: ") + error.what());
        return false;
    }
}

bool SerializeJsonDocToFile(const std::filesystem::path& filePath, const JsonObjectRef& jsonDoc) {
    return SerializeJsonDocToFile(filePath, jsonDoc, JSON_ENCODER_DECODER);
}

JsonObjectRef DeSerializeJSON(std::string_view jsonStr) {
    const auto root = ParseJson(jsonStr);
    if (!root) throw ContentError("text is not valid JSON");
    return AsDocument(*root, "JSON text");
}

}  // namespace meadow::Util
