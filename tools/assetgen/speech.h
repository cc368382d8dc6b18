#pragma once
// Spoken clips: espeak-ng reads the text from a file (so no word can pass as an option), sox
// trims the silence, normalises and writes Ogg Vorbis.

#include <filesystem>
#include <string>

namespace meadow::assetgen {

// The voice every clip uses. en-us+f5 was the clearest female variant in a comparison: it
// strengthens consonants and has no roughness, which matters for short single words.
struct Voice {
    std::string name = "en-us+f5";
    int wordsPerMinute = 130;
    int pitch = 50;
};

struct Speech {
    std::string text;
    Voice voice;
};

std::string Describe(const Speech& speech);

// Writes the clip to `out`; scratch files go beside it. Throws when a tool fails.
void RenderSpeech(const Speech& speech, const std::filesystem::path& out);

}  // namespace meadow::assetgen
