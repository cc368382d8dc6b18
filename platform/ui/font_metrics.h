#pragma once
// How wide text is, so labels can wrap, align and size themselves. The backend installs the
// real font's metrics; the approximate default lets tests lay out text without a font.

#include <memory>
#include <string_view>

namespace meadow {

class World;

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Width of one line of text at `size` (the font size, in the same units as the result).
    virtual float Measure(std::string_view utf8, float size, bool bold) const = 0;
    // Distance from one line to the next.
    virtual float LineHeight(float size) const { return size; }

    static const FontMetrics& Of(World& world);
    static void Install(World& world, std::shared_ptr<const FontMetrics> metrics);
};

// Every code point half a size wide (a space a third, a control character nothing); bold a little wider.
class ApproximateFontMetrics : public FontMetrics {
public:
    float Measure(std::string_view utf8, float size, bool bold) const override;
};

}  // namespace meadow
