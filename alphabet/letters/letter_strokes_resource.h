#pragma once
// The letter strokes the write screens are drawn from: the text resource "Letters/letters", made
// by the asset build from content/letters/letters.json.

#include <memory>

#include "data/content/strokes/letter_strokes.h"

namespace meadow {

inline constexpr const char* kLetterStrokesResource = "Letters/letters";

// Read anew on each call; nullptr (and a log line) when the resource is missing or unreadable.
std::shared_ptr<const LetterStrokes> LoadLetterStrokes();

}  // namespace meadow
