#include "data/content/strokes/letter_guide.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace meadow {
namespace {

constexpr float kDashOfCapHeight = 0.10f;
constexpr float kGapOfCapHeight = 0.07f;

std::vector<Dash> StrokeDashes(const Polyline& stroke, GuideStyle style) {
    float length = stroke.Length();
    if (length <= 0) return {Dash{stroke.Front(), stroke.Front(), stroke.Front(), 0}};
    // n dashes and n - 1 gaps fill the stroke exactly.
    int count = std::max(1, static_cast<int>(std::lround((length + style.gap) / (style.dash + style.gap))));
    float stretch = length / (count * style.dash + (count - 1) * style.gap);
    float dash = style.dash * stretch, period = (style.dash + style.gap) * stretch;
    std::vector<Dash> dashes;
    dashes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        float from = i * period, middle = from + dash / 2;
        dashes.push_back({stroke.PointAt(from), stroke.PointAt(from + dash), stroke.PointAt(middle),
                          stroke.AngleAt(middle)});
    }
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
