#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/content/strokes/polyline.h"

namespace meadow {

// The handwriting-sheet lines every letter of a set is drawn on, in frame units (y upwards).
struct LetterFrame {
    float descender = 0;
    float baseline = 0;
    float xHeight = 0;
    float capHeight = 0;
    float ascender = 0;

    float Height() const { return ascender - descender; }
};

// The stroke paths of a set of letters, sampled, in frame units and in the order they are written.
// File layout: { "frame": { "descender", "baseline", "xHeight", "capHeight", "ascender" },
//                "letters": { "A": [ "<stroke path>", ... ], ... } }  (paths: stroke_path.h)
class LetterStrokes {
public:
    // Throws StrokeFormatError when the document is not a valid letter set.
    static LetterStrokes FromJson(const nlohmann::json& document);
    static LetterStrokes FromText(std::string_view text);
    static LetterStrokes FromFile(const std::string& path);

    const LetterFrame& Frame() const { return m_frame; }
    // The letters held, in character order.
    std::string Letters() const;
    bool Has(char letter) const { return m_letters.count(letter) != 0; }
    // Throws std::out_of_range for a letter the set does not hold.
    const std::vector<Polyline>& Strokes(char letter) const;
    // Horizontal extent of a letter's ink, and the widest of the set.
    float InkLeft(char letter) const;
    float InkRight(char letter) const;
    float WidestInk() const { return m_widestInk; }

private:
    struct Letter {
        std::vector<Polyline> strokes;
        float inkLeft = 0;
        float inkRight = 0;
    };

    const Letter& Find(char letter) const;

    LetterFrame m_frame;
    std::map<char, Letter> m_letters;
    float m_widestInk = 0;
};

}  // namespace meadow
