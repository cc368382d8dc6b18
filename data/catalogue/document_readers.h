#pragma once
// Util's readers and writers of JSON documents: text resources of the app, and files of the data
// folder (optionally passed through a text codec). The rest of Util is in data/util/util.h.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue/json_value.h"

namespace meadow::Util {

// A text transform applied to a document file's text (ROT47Str is its own inverse).
using TextCodec = std::string (*)(std::string_view);

// ROT47: each character from '!' to '~' turns half-way round that range; others stay.
std::string ROT47Str(std::string_view value);

// The codec of the two file operations that take none explicitly.
inline constexpr TextCodec JSON_ENCODER_DECODER = &ROT47Str;

// The app's data folder + "/njfu".
std::filesystem::path FileUpdateLocation();

// Nothing when the app has no such text resource.
std::optional<std::string> ReadTextFromResource(std::string_view resourceName);
std::optional<std::vector<std::uint8_t>> ReadBytesFromResource(std::string_view resourceName);

// Null when there is no resource, or its text is not JSON or is null; a root that is not an
// object is a ContentError.
JsonObjectRef DeSerializeJsonDocFromResource(std::string_view resourceName);

// Says whether a document can serve as the catalogue it stands in for: throws ContentError when not.
using DocumentCheck = std::function<void(const JsonObjectRef&)>;

// A plain JSON file of that name in the data folder stands in for the app's resource when it can: a
// regular file of at most kMaxCatalogueFileBytes, JSON nested at most kMaxJsonDepth deep, whose root
// is an object that `check` (when given) accepts. Any other file there is logged, moved aside as
// "<name>.damaged-<time>" (like a damaged preference file) and the resource is read instead; an empty
// file is passed over with a log line and left where it is. Only the resource's own content errors
// reach the caller.
JsonObjectRef DeSerializeJsonDocFromCacheOrResource(std::string_view resourceName, const DocumentCheck& check = {});

// Null when the file does not exist or its text is empty or null. Text that is not JSON, or a root
// that is not an object, is a ContentError. `decodeMethod` may be null (no decoding).
JsonObjectRef DeSerializeJsonDocFromFile(const std::filesystem::path& filePath, TextCodec decodeMethod);
JsonObjectRef DeSerializeJsonDocFromFile(const std::filesystem::path& filePath);

// Writes the document's JSON text, encoded when `encodeMethod` is given, replacing the file
// atomically. False for a null document, an empty text, or a failed write (logged).
bool SerializeJsonDocToFile(const std::filesystem::path& filePath, const JsonObjectRef& jsonDoc,
                            TextCodec encodeMethod);
bool SerializeJsonDocToFile(const std::filesystem::path& filePath, const JsonObjectRef& jsonDoc);

// Null for JSON null; text that is not JSON, or a root that is not an object, is a ContentError.
JsonObjectRef DeSerializeJSON(std::string_view jsonStr);

}  // namespace meadow::Util
