#pragma once
// A sprite from the atlas, stretched over the widget's rectangle, whole or filled (a bar that
// fills along x or y, or a ring that fills clockwise from the top), optionally mirrored.
// A sprite the atlas does not know draws nothing and is reported once.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/widget.h"

namespace meadow {

class Sprite : public Widget {
public:
    enum class Type { Simple, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial360 };
    enum class Flip { Nothing, Horizontally, Vertically, Both };

    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    // Fill from the other end (right, top, or anticlockwise).
    bool invert = false;
    Flip flip = Flip::Nothing;

    const std::string& spriteName() const { return m_spriteName; }
    void SetSpriteName(std::string name);

    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);

    // The sprite's natural size; nullopt when the atlas has no such sprite.
    std::optional<Vec2> spriteSize() const;
    // Sizes the widget to the sprite's natural size (and takes its aspect ratio).
    void MakePixelPerfect();

    void CollectDraws(DrawCollector& collector) override;

private:
    Rect FlippedUv(Rect uv) const;
    void DrawRadial(DrawCollector& collector, Color tint);

    std::string m_spriteName;
    float m_fillAmount = 1;
    // The atlas's answer for m_spriteName, and the resources generation it came from.
    mutable std::optional<Vec2> m_size;
    mutable std::uint64_t m_sizeGeneration = kNotLookedUp;
    mutable bool m_reportedMissing = false;
    static constexpr std::uint64_t kNotLookedUp = ~0ull;
};

}  // namespace meadow
