#pragma once
// Andika's text metrics as the desktop measures them, read from a table the build makes with the
// desktop's own font code: for every whole pixel size up to a limit and every character of the
// game's set, the glyph's left edge, width and advance, plus each face's ligatures and line height.
// Measuring from it gives the desktop's widths exactly, so a label that fits there fits here.
//
// The layout of a line (as SDL_ttf lays it): pen at 0; each glyph (a ligature is one glyph) starts
// at pen + left and covers width pixels, then the pen moves by the advance; the line is as wide as
// from the leftmost covered pixel (or 0) to the rightmost covered pixel (or the pen's end).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meadow {

struct GlyphMetrics {
    std::int16_t left = 0;
    std::int16_t width = 0;
    std::int16_t advance = 0;  // whole pixels
};

class FontTable {
public:
    static constexpr std::uint32_t kMagic = 0x3154464d;  // "MFT1"

    // Nothing when the bytes are not a table.
    static std::optional<FontTable> Parse(std::string_view bytes);

    int maxSize() const { return m_maxSize; }
    // The width of a line (lines break at '\n'; the widest counts, control characters are left
    // out) at a whole pixel size; nothing when the size or a character is not in the table.
    std::optional<int> Measure(std::string_view utf8, int pixelSize, bool bold) const;
    // The height of one line; nothing for a size not in the table.
    std::optional<int> LineHeight(int pixelSize, bool bold = false) const;

    // --- what the build writes
    struct Ligature {
        std::vector<std::uint32_t> codePoints;  // two or more
    };
    struct Face {
        std::vector<Ligature> ligatures;
        // [size - 1][slot]: slots are the characters in order, then the ligatures
        std::vector<std::vector<GlyphMetrics>> sizes;
        std::vector<std::int16_t> lineHeights;  // [size - 1]
    };
    FontTable(std::vector<std::uint32_t> characters, Face regular, Face bold, int maxSize);
    std::string Serialize() const;

private:
    FontTable() = default;
    std::optional<int> LineWidth(const std::vector<std::uint32_t>& line, const Face& face, int pixelSize) const;
    void Index();

    std::vector<std::uint32_t> m_characters;
    std::map<std::uint32_t, std::size_t> m_slotOf;
    Face m_faces[2];
    int m_maxSize = 0;
};

// The code points of UTF-8 text; a broken sequence counts as U+FFFD.
std::vector<std::uint32_t> DecodeUtf8(std::string_view text);

}  // namespace meadow
