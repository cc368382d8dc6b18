#pragma once

#include <string>

#include "data/content/strokes/letter_strokes.h"

namespace meadow::testing_letters {

// A letter set on the sheet frame of the game (descender -50 .. ascender 100), with the given letters object.
inline std::string SetText(const std::string& letters) {
    return R"({"frame": {"descender": -50, "baseline": 0, "xHeight": 50, "capHeight": 100, "ascender": 100},
               "letters": )" + letters + "}";
}

inline LetterStrokes Set(const std::string& letters) { return LetterStrokes::FromText(SetText(letters)); }

}  // namespace meadow::testing_letters
