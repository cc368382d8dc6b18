/*
 * Loads the JSON content the tests check, from the folder named by the MEADOW_CONTENT_DIR macro.
 * The readers build on one another: a catalogue is a content file found by resource name, and its
 * records are the member of that same name. Nothing is cached, so each call reads the file again
 * and returns a fresh value. Problems surface as exceptions, which gtest reports as a failure of
 * the calling test.
 */
#include "tests/content/content_files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace meadow::content_test {

nlohmann::json ReadContent(const std::string& relativePath) {
    std::string path = std::string(MEADOW_CONTENT_DIR) + "/" + relativePath;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("missing content file " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str());
}

nlohmann::json ReadCatalogue(const std::string& resourceName) {
    return ReadContent("catalogues/" + resourceName + ".json");
}

nlohmann::json CatalogueRecords(const std::string& resourceName) {
    return ReadCatalogue(resourceName).at(resourceName);
}

// Names from different catalogues share one set, so a picture used in several places appears once.
std::set<std::string> PictureNamesUsed() {
    std::set<std::string> names;
    for (const auto& letter : CatalogueRecords("ReadAlphabets")) {
        for (const auto& word : letter.at("arrayWord")) {
            names.insert(word.at("name").get<std::string>());  // the read screen's picture
            names.insert(word.at("clipName").get<std::string>());  // its particle texture
        }
    }
    for (const auto& word : CatalogueRecords("SpellAlphabets")) {
        names.insert(word.at("wordName").get<std::string>());      // the spell screen's picture
        names.insert(word.at("wordClipName").get<std::string>());  // the picture cards' picture
    }
    for (const auto& item : CatalogueRecords("Items")) names.insert(item.at("imageName").get<std::string>());
    for (const auto& category : CatalogueRecords("Categories")) names.insert(category.at("tn").get<std::string>());
    return names;
}

}  // namespace meadow::content_test
