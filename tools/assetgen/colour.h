/*
 * Holds colours as red, green and blue shares from 0 to 1, the form cairo takes, and derives tints
 * and shades from them. Everything is constexpr, so the palette is computed at compile time. There
 * is no alpha here; drawing calls supply it separately.
 */
#pragma once
// Colours of the drawn art, and the one palette every sprite and background takes its colours from.

#include <cstdint>

namespace meadow::assetgen {

struct Colour {
    double r = 0, g = 0, b = 0;

    // Bits above the lowest 24 are ignored. 0xFF9F1C gives 255, 159 and 28 over 255, or about 1,
    // 0.62 and 0.11.
    static constexpr Colour Hex(std::uint32_t rgb) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
    }
    // Towards white (amount 0..1) and towards black.
    constexpr Colour Lighter(double amount) const {
        // Closes the given share of the gap to 1, so 0.2 lightened by 0.5 becomes 0.6. Amounts are
        // not clamped.
        return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount};
    }
    constexpr Colour Darker(double amount) const { return {r * (1 - amount), g * (1 - amount), b * (1 - amount)}; }
};

namespace palette {
inline constexpr Colour kRed = Colour::Hex(0xF25C54);
inline constexpr Colour kOrange = Colour::Hex(0xFF9F1C);
inline constexpr Colour kYellow = Colour::Hex(0xFFD23F);
inline constexpr Colour kGreen = Colour::Hex(0x57C84D);
inline constexpr Colour kTeal = Colour::Hex(0x2EC4B6);
inline constexpr Colour kBlue = Colour::Hex(0x3A86FF);
inline constexpr Colour kPurple = Colour::Hex(0x9B5DE5);
inline constexpr Colour kPink = Colour::Hex(0xF15BB5);
inline constexpr Colour kBrown = Colour::Hex(0xA47148);
inline constexpr Colour kCream = Colour::Hex(0xFFF8E7);
inline constexpr Colour kWhite = Colour::Hex(0xFFFFFF);
inline constexpr Colour kGrey = Colour::Hex(0xB8BCC8);
inline constexpr Colour kInk = Colour::Hex(0x3D3B52);  // outlines and text
inline constexpr Colour kSky = Colour::Hex(0x8FD3FF);
inline constexpr Colour kGrass = Colour::Hex(0x7ED957);
inline constexpr Colour kGold = Colour::Hex(0xFFC53D);
inline constexpr Colour kSilver = Colour::Hex(0xC9D1DC);
inline constexpr Colour kBronze = Colour::Hex(0xE0925A);
}  // namespace palette

}  // namespace meadow::assetgen
