// Any stroke path, and any letter set: read and sampled within bounds, or refused with a
// StrokeFormatError; no overflow, no runaway sampling.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/content/strokes/letter_strokes.h"
#include "data/content/strokes/stroke_path.h"
#include "fuzz/fuzz_folder.h"

using namespace meadow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    try {
        const auto points = SampleStrokePath(text);
        for (const StrokePoint p : points)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();
        Polyline line(points);
        line.PointAt(line.Length() / 2);
        line.PieceEnds();
    } catch (const StrokeFormatError&) {
    }
    try {
        const LetterStrokes set = LetterStrokes::FromText(text);
        for (const char letter : set.Letters()) set.Strokes(letter);
    } catch (const StrokeFormatError&) {
    }
    return 0;
}
