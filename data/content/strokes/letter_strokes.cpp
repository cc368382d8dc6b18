/*
 * Builds a letter set from JSON and answers lookups by character. File and text input both funnel
 * into FromJson, which reads the frame first, then samples each letter's stroke paths and measures
 * how wide its ink is. Bad input ends in a StrokeFormatError, so a caller gets either a complete
 * set or none.
 */
#include "data/content/strokes/letter_strokes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "data/content/strokes/stroke_path.h"
#include "platform/io/read_file.h"

namespace meadow {
namespace {

constexpr double kMostFrameLine = 10000;

float FrameLine(const nlohmann::json& frame, const char* key) {
    auto it = frame.find(key);
    // The range is tested on the double, before the value is narrowed to float.
    if (it == frame.end() || !it->is_number() || std::fabs(it->get<double>()) > kMostFrameLine) {
        throw StrokeFormatError(std::string("letter frame needs the number \"") + key + "\" (at most 10000 in size)");
    }
    return it->get<float>();
}

LetterFrame ReadFrame(const nlohmann::json& document) {
    auto it = document.find("frame");
    if (it == document.end() || !it->is_object()) throw StrokeFormatError("letter set needs a \"frame\" object");
    LetterFrame frame{FrameLine(*it, "descender"), FrameLine(*it, "baseline"), FrameLine(*it, "xHeight"),
                      FrameLine(*it, "capHeight"), FrameLine(*it, "ascender")};
    // The four lower lines must rise strictly, but capHeight may equal ascender, for a set whose
    // capitals reach the top line.
    bool ordered = frame.descender < frame.baseline && frame.baseline < frame.xHeight &&
                   frame.xHeight < frame.capHeight && frame.capHeight <= frame.ascender;
    if (!ordered) throw StrokeFormatError("letter frame lines must rise from descender to ascender");
    return frame;
}

}  // namespace

LetterStrokes LetterStrokes::FromJson(const nlohmann::json& document) {
    if (!document.is_object()) throw StrokeFormatError("letter set must be a JSON object");
    LetterStrokes set;
    set.m_frame = ReadFrame(document);
    auto letters = document.find("letters");
    if (letters == document.end() || !letters->is_object() || letters->empty()) {
        throw StrokeFormatError("letter set needs a non-empty \"letters\" object");
    }
    for (const auto& [key, paths] : letters->items()) {
        // The size counts bytes, so a character that takes several bytes in UTF-8 is refused; the
        // map is keyed by a single char.
        if (key.size() != 1) throw StrokeFormatError("letter key \"" + key + "\" must be one character");
        if (!paths.is_array() || paths.empty()) throw StrokeFormatError("letter " + key + " needs a list of strokes");
        Letter letter;
        bool first = true;
        for (const auto& path : paths) {
            if (!path.is_string()) throw StrokeFormatError("letter " + key + ": every stroke is a path text");
            try {
                letter.strokes.emplace_back(SampleStrokePath(path.get<std::string>()));
            } catch (const StrokeFormatError& error) {
                // Rethrown with the letter in front, because the path reader knows only the path
                // text and not which letter it belongs to.
                throw StrokeFormatError("letter " + key + ": " + error.what());
            }
            for (StrokePoint p : letter.strokes.back().Points()) {
                // The flag spans all strokes of the letter, so the very first point sets both
                // bounds instead of competing with the default 0. Points from x = 20 to x = 60
                // give 20 and 60, a width of 40; starting from 0 would give 60.
                letter.inkLeft = first ? p.x : std::min(letter.inkLeft, p.x);
                letter.inkRight = first ? p.x : std::max(letter.inkRight, p.x);
                first = false;
            }
        }
        set.m_widestInk = std::max(set.m_widestInk, letter.inkRight - letter.inkLeft);
        set.m_letters.emplace(key[0], std::move(letter));
    }
    return set;
}

LetterStrokes LetterStrokes::FromText(std::string_view text) {
    // The last argument turns parse exceptions off; a syntax error comes back as a discarded
    // value, which the next line turns into the error type callers expect.
    nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) throw StrokeFormatError("letter set is not valid JSON");
    return FromJson(document);
}

LetterStrokes LetterStrokes::FromFile(const std::string& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) throw StrokeFormatError("cannot open letter set " + path);
    return FromText(*text);
}

std::string LetterStrokes::Letters() const {
    std::string letters;
    for (const auto& entry : m_letters) letters.push_back(entry.first);
    return letters;
}

// The single lookup behind the per-letter getters, so that they all throw the same way for a
// letter not held. The references handed out point into the map and live as long as the set.
const LetterStrokes::Letter& LetterStrokes::Find(char letter) const {
    auto it = m_letters.find(letter);
    if (it == m_letters.end()) throw std::out_of_range(std::string("no strokes for the letter ") + letter);
    return it->second;
}

const std::vector<Polyline>& LetterStrokes::Strokes(char letter) const { return Find(letter).strokes; }
float LetterStrokes::InkLeft(char letter) const { return Find(letter).inkLeft; }
float LetterStrokes::InkRight(char letter) const { return Find(letter).inkRight; }

}  // namespace meadow
