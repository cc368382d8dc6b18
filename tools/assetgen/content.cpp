/*
 * Reads the hand-written JSON into one Content value. LoadContent takes the picture map first,
 * then the catalogues in sorted order, then looks for the stroke file, and each step fills its own
 * part. A missing picture file or catalogue folder, or an unsafe name, only adds to the shared
 * warnings list, while JSON that does not parse throws and ends the load. Letters and words from
 * all the catalogues pass through one Collector, which keeps each clip once.
 */
#include "tools/assetgen/content.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>

namespace meadow::assetgen {
namespace {

using nlohmann::json;

json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    try {
        return json::parse(in);
    } catch (const json::parse_error& error) {
        // The parser's own message gives only a position, so the file's path goes in front. A file
        // that cannot be opened ends up here too, since an empty stream is not valid JSON.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

// A missing key and a value that is not a string both come back as an empty string, which
// Collector::Add then passes over.
std::string Text(const json& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

// The result points into the document, which must outlive the loop over it. The static empty array
// gives a missing list something lasting to refer to.
const json& Records(const json& document, const char* rootKey) {
    static const json empty = json::array();
    const auto found = document.find(rootKey);
    return found != document.end() && found->is_array() ? *found : empty;
}

class Collector {
public:
    explicit Collector(Content& content) : m_content(content) {}

    // The first text for a clip wins: "a" spoken as "A" and later as "Ah" stays "A". Records
    // lacking a clip or a text are dropped without a warning.
    void Add(std::vector<SpokenClip>& into, std::set<std::string>& seen, const std::string& clip,
             const std::string& text, const std::string& where) {
        if (clip.empty() || text.empty()) return;
        if (!IsSafeFileName(clip)) {
            m_content.warnings.push_back(where + ": clip name \"" + clip + "\" is not a plain file name; skipped");
            return;
        }
        if (seen.insert(clip).second) into.push_back({clip, text});
    }
    void Letter(const std::string& clip, const std::string& text, const std::string& where) {
        Add(m_content.letters, m_letters, clip, text, where);
    }
    void Word(const std::string& clip, const std::string& text, const std::string& where) {
        Add(m_content.words, m_words, clip, text, where);
    }

private:
    Content& m_content;
    // Letters and words are tracked apart, so the same clip name may appear once in each.
    std::set<std::string> m_letters, m_words;
};

void ReadPictures(const std::filesystem::path& file, Content& content) {
    if (!std::filesystem::exists(file)) {
        content.warnings.push_back(file.string() + " not found; no content pictures");
        return;
    }
    const json document = ReadJson(file);
    // The map may sit under "pictures" or be the whole document. A document that is not an object
    // falls through to the check below and throws.
    const auto nested = document.is_object() ? document.find("pictures") : document.end();
    const json& map = nested != document.end() ? *nested : document;
    if (!map.is_object()) throw std::runtime_error(file.string() + ": expected \"pictures\": an object of picture -> icon");
    for (const auto& [name, icon] : map.items()) {
        if (!icon.is_string()) continue;
        if (!IsSafeFileName(name)) {
            content.warnings.push_back(file.string() + ": picture name \"" + name + "\" is not a plain file name; skipped");
            continue;
        }
        content.pictures[name] = icon.get<std::string>();
    }
}

void ReadCatalogues(const std::filesystem::path& folder, Content& content) {
    if (!std::filesystem::is_directory(folder)) {
        content.warnings.push_back(folder.string() + " not found; no catalogues");
        return;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") content.catalogues.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes it repeatable which catalogue's text wins for
    // a shared clip.
    std::sort(content.catalogues.begin(), content.catalogues.end());

    Collector collect(content);
    for (const auto& file : content.catalogues) {
        const json document = ReadJson(file);
        const std::string where = file.filename().string();
        for (const auto& letter : Records(document, "ReadAlphabets")) {
            collect.Letter(Text(letter, "clipName"), Text(letter, "nm"), where);
            for (const auto& word : Records(letter, "arrayWord")) {
                const std::string clip = Text(word, "clipName"), name = Text(word, "name");
                collect.Word(clip, name, where);
                // emplace leaves an earlier entry alone, so a later catalogue cannot change a
                // clip's picture.
                if (!clip.empty() && !name.empty()) content.wordPictures.emplace(clip, name);
            }
        }
        for (const auto& letter : Records(document, "WriteAlphabets")) collect.Letter(Text(letter, "clipName"), Text(letter, "nm"), where);
        // These share the word set with the read words above, so within one catalogue a read
        // word's text wins.
        for (const auto& word : Records(document, "SpellAlphabets")) {
            collect.Word(Text(word, "wordClipName"), Text(word, "wordName"), where);
        }
    }
}

}  // namespace

bool IsSafeFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.front() == '.') return false;
    // Taking the bytes as unsigned keeps those of UTF-8 letters, such as 0xC3, from turning
    // negative and counting as control characters.
    return std::none_of(name.begin(), name.end(), [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == 0x7F; });
}

Content LoadContent(const std::filesystem::path& dir) {
    Content content;
    ReadPictures(dir / "pictures.json", content);
    ReadCatalogues(dir / "catalogues", content);
    // This file is optional: without it the path stays empty and no warning is given.
    if (std::filesystem::is_regular_file(dir / "letters" / "letters.json")) content.letterStrokes = dir / "letters" / "letters.json";
    return content;
}

}  // namespace meadow::assetgen
