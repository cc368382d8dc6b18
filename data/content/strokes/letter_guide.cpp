#include "data/content/strokes/letter_guide.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace meadow {
namespace {

constexpr float kDashOfCapHeight = 0.10f;
constexpr float kGapOfCapHeight = 0.07f;

// Dashes from `from` to `to` along the stroke: n dashes and n - 1 gaps fill the piece exactly.
void PieceDashes(const Polyline& stroke, float from, float to, GuideStyle style, std::vector<Dash>& dashes) {
    float length = to - from;
    int count = std::max(1, static_cast<int>(std::lround((length + style.gap) / (style.dash + style.gap))));
    float stretch = length / (count * style.dash + (count - 1) * style.gap);
    float dash = style.dash * stretch, period = (style.dash + style.gap) * stretch;
    for (int i = 0; i < count; ++i) {
        float start = from + i * period, middle = start + dash / 2;
        dashes.push_back({stroke.PointAt(start), stroke.PointAt(start + dash), stroke.PointAt(middle),
                          stroke.AngleAt(middle)});
    }
}

// A dash never bends round a corner: each piece between corners begins and ends with a dash of its own.
std::vector<Dash> StrokeDashes(const Polyline& stroke, GuideStyle style) {
    if (stroke.Length() <= 0) return {Dash{stroke.Front(), stroke.Front(), stroke.Front(), 0}};
    std::vector<float> bounds = stroke.PieceEnds();
    std::vector<Dash> dashes;
    for (size_t i = 1; i < bounds.size(); ++i) PieceDashes(stroke, bounds[i - 1], bounds[i], style, dashes);
    return dashes;
}

}  // namespace

GuideStyle DefaultGuideStyle(const LetterBox& box) {
    return {box.CapHeight() * kDashOfCapHeight, box.CapHeight() * kGapOfCapHeight};
}

std::vector<std::vector<Dash>> LetterGuide(const LetterBox& box, GuideStyle style) {
    if (!(style.dash > 0) || !(style.gap > 0)) throw std::invalid_argument("guide dashes and gaps must be positive");
    std::vector<std::vector<Dash>> guide;
    guide.reserve(box.Strokes().size());
    for (const Polyline& stroke : box.Strokes()) guide.push_back(StrokeDashes(stroke, style));
    return guide;
}

}  // namespace meadow
