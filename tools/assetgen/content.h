#pragma once
// What the hand-written content asks the generator for: pictures by name, letter and word
// clips with the text to speak, and the catalogue files to ship.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace meadow::assetgen {

struct SpokenClip {
    std::string clip;  // file name under its sound folder, without extension
    std::string text;  // what is said
};

struct Content {
    std::map<std::string, std::string> pictures;  // picture name -> Noto icon name
    std::vector<SpokenClip> letters;              // "Sounds/onec/a_z/<clip>"
    std::vector<SpokenClip> words;                // "Sounds/onec/a_z words/<clip>"
    std::map<std::string, std::string> wordPictures;  // read-word clip -> its picture name
    std::vector<std::filesystem::path> catalogues;    // every catalogues/*.json, sorted
    std::filesystem::path letterStrokes;               // letters/letters.json, when there is one
    std::vector<std::string> warnings;
};

// Reads <dir>/pictures.json (its "pictures" object: picture name -> Noto icon) and
// <dir>/catalogues/*.json, and finds <dir>/letters/letters.json. Missing files give empty parts and a
// warning; malformed JSON throws. Names that could leave their folder ("../x", "a/b") are
// dropped with a warning.
Content LoadContent(const std::filesystem::path& dir);

// A name usable as one file name: not empty, no '/', '\\' or control characters, not "." or
// "..", and not starting with '.'.
bool IsSafeFileName(const std::string& name);

}  // namespace meadow::assetgen
