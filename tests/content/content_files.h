#pragma once

#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace meadow::content_test {

// A JSON file of the content folder, by its path inside it; throws when it is missing or not JSON.
nlohmann::json ReadContent(const std::string& relativePath);

// The catalogue of that resource name: content/catalogues/<name>.json.
nlohmann::json ReadCatalogue(const std::string& resourceName);

// The records of a catalogue, under its root key, which is its resource name.
nlohmann::json CatalogueRecords(const std::string& resourceName);

// Every picture name the catalogues use: words, spell words, card items and category textures.
std::set<std::string> PictureNamesUsed();

}  // namespace meadow::content_test
