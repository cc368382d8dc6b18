/*
 * Loads JSON documents from app resources, data-folder files or plain text, and writes them back
 * to files. Each loader gets text, parses it with ParseJson and hands back the root object, with
 * null standing for "no document" and ContentError for content of the wrong shape. For a
 * catalogue, a file in the data folder is tried first and has to pass AcceptedOverride; otherwise
 * the resource is read. The file functions without a codec argument use ROT47 both ways, so what
 * one writes the other can read.
 */
#include "data/catalogue/document_readers.h"

#include <stdexcept>
#include <system_error>

#include "data/catalogue/content_error.h"
#include "platform/io/atomic_file.h"
#include "platform/io/data_folder.h"
#include "platform/io/json_limits.h"
#include "platform/io/log.h"
#include "platform/io/read_file.h"
#include "platform/io/set_aside.h"
#include "platform/io/resources.h"

namespace meadow::Util {
namespace {

// '!' is 33, and 33 + 94 - 1 = 126 is '~', so the two constants span the range that is rotated.
constexpr char kFirstRotated = '!';
constexpr int kRotatedCount = 94;

// Null for JSON null; an object otherwise, or a ContentError naming `source`.
JsonObjectRef AsDocument(const JsonValue& root, std::string_view source) {
    if (root.IsNull()) return nullptr;
    if (const auto* object = root.If<JsonObjectRef>()) return *object;
    throw ContentError(std::string(source) + ": the JSON root is not an object");
}

// A file that cannot stand in for its resource goes out of the way, so it is reported once and the
// next run reads the resource straight away.
void SetAsideOverride(const std::filesystem::path& path, const std::string& reason) {
    // After a successful move the file is gone from its place, so a plain warning cannot repeat
    // for it. When the move fails the file stays and is met again on every load, hence the
    // once-only warning keyed by path.
    std::error_code error;
    if (const auto aside = MoveAside(path, error)) {
        log::Warning("[DE-SERIALIZE] " + path.string() + " " + reason + "; moved to " + aside->string() +
                     ", reading the resource instead");
        return;
    }
    log::WarningOnce("catalogue override:" + path.string(),
                     "[DE-SERIALIZE] " + path.string() + " " + reason + " and cannot be moved aside (" +
                         error.message() + "); reading the resource instead");
}

// The override's document, or null (after a log line) when it cannot serve.
JsonObjectRef AcceptedOverride(const std::filesystem::path& path, const FileContents& file, const DocumentCheck& check) {
    // The tests run from cheapest to most specific, and each relies on the one before: bytes were
    // read, there are some, the nesting is bounded, the text parses, the root is an object, the
    // caller's check agrees.
    if (!file.bytes) {
        SetAsideOverride(path, file.why);
        return nullptr;
    }
    if (file.bytes->empty()) {
        log::WarningOnce("empty catalogue override:" + path.string(),
                         "[DE-SERIALIZE] " + path.string() + " is empty; reading the resource instead");
        return nullptr;
    }
    // ParseJson also refuses deep nesting, but with the same empty result as for malformed text.
    // Testing here first lets the log give the true reason.
    if (!JsonDepthWithin(*file.bytes)) {
        SetAsideOverride(path, "is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return nullptr;
    }
    const auto root = ParseJson(*file.bytes);
    if (!root) {
        SetAsideOverride(path, "is not valid JSON");
        return nullptr;
    }
    // A root of JSON null fails here too, so an override cannot blank out a catalogue.
    const auto* document = root->If<JsonObjectRef>();
    if (!document) {
        SetAsideOverride(path, "does not hold a JSON object");
        return nullptr;
    }
    // Only ContentError means "cannot serve"; an exception of another type from the check passes
    // through to the caller.
    try {
        if (check) check(*document);
    } catch (const ContentError& error) {
        SetAsideOverride(path, std::string("cannot serve: ") + error.what());
        return nullptr;
    }
    return *document;
}

// The error_code overload makes a failed lookup read as false instead of throwing. Directories
// also give false.
bool FileExists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace

// The shift is 47 places: code - 33 + 47 is code + 14, taken modulo 94. 'A' (65) gives 79, and 33
// + 79 = 112 is 'p'; 'p' gives 126 % 94 = 32, and 33 + 32 is 'A' again. Reading the byte as
// unsigned keeps UTF-8 bytes above 127 out of the range, so they stay as they are.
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

// Malformed text gives null just as a missing resource does; only a valid root of the wrong kind
// throws.
JsonObjectRef DeSerializeJsonDocFromResource(std::string_view resourceName) {
    const auto text = ReadTextFromResource(resourceName);
    if (!text) return nullptr;
    const auto root = ParseJson(*text);
    if (!root) return nullptr;
    return AsDocument(*root, resourceName);
}

JsonObjectRef DeSerializeJsonDocFromCacheOrResource(std::string_view resourceName, const DocumentCheck& check) {
    if (const auto path = DataFolder::Shared().FilePath(resourceName)) {
        const FileContents file = ReadDataFile(*path, kMaxCatalogueFileBytes);
        // Having no override is the normal case and stays silent. Other read problems go on to
        // AcceptedOverride, which logs them and returns null, so control falls through to the
        // resource.
        if (file.problem != FileProblem::Missing) {
            log::Info("[DE-SERIALIZE] OPENING FILE :" + path->string());
            if (JsonObjectRef document = AcceptedOverride(*path, file, check)) return document;
        }
    }
    log::Info("[DE-SERIALIZE] OPENING RESOURCE :" + std::string(resourceName));
    return DeSerializeJsonDocFromResource(resourceName);
}

// The existence test comes first so that a missing file gives null, while a file that is there but
// cannot be read throws.
JsonObjectRef DeSerializeJsonDocFromFile(const std::filesystem::path& filePath, TextCodec decodeMethod) {
    if (!FileExists(filePath)) return nullptr;
    const FileContents file = ReadDataFile(filePath, kMaxCatalogueFileBytes);
    if (!file.bytes) throw ContentError(filePath.string() + " " + file.why);
    std::optional<std::string> text = file.bytes;
    if (decodeMethod && !text->empty()) text = decodeMethod(*text);
    // Tested after decoding, so it covers both an empty file and a codec that returns nothing.
    if (text->empty()) return nullptr;
    const auto root = ParseJson(*text);
    if (!root) throw ContentError(filePath.string() + " is not valid JSON");
    return AsDocument(*root, filePath.string());
}

// Expects encoded text, in which "{}" is stored as "LN". For a plain JSON file, pass a null codec
// to the other overload.
JsonObjectRef DeSerializeJsonDocFromFile(const std::filesystem::path& filePath) {
    return DeSerializeJsonDocFromFile(filePath, JSON_ENCODER_DECODER);
}

bool SerializeJsonDocToFile(const std::filesystem::path& filePath, const JsonObjectRef& jsonDoc,
                            TextCodec encodeMethod) {
    if (!jsonDoc) return false;
    // Every std::exception ends as a log line and false, including the one nlohmann-json throws
    // for strings that are not valid UTF-8.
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
