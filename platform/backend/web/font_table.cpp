/*
 * Reads, writes and measures with a table of glyph metrics for whole pixel sizes. Serialize and
 * Parse mirror each other field by field, so a change to the layout must be made in both. Measure
 * decodes the text, splits it into lines and lets LineWidth walk each one, looking glyphs up by
 * slot: characters first, then the face's ligatures. Whatever the table lacks gives an empty
 * result, never a partial width.
 */
#include "platform/backend/web/font_table.h"

#include <algorithm>

namespace meadow {
namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

bool IsControl(std::uint32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

class Writer {
public:
    template <typename T>
    void Put(T value) {
        // Bytes go out lowest first whatever the machine's own order. A negative value is
        // sign-extended and then cut to its size: -2 as 16 bits becomes FE FF.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            m_out.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
    }
    std::string Take() { return std::move(m_out); }

private:
    std::string m_out;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
    template <typename T>
    bool Get(T& value) {
        // m_at never passes the end, so the subtraction cannot wrap. On failure neither the value
        // nor the position changes.
        if (m_bytes.size() - m_at < sizeof(T)) return false;
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(m_bytes[m_at + i])) << (8 * i);
        m_at += sizeof(T);
        value = static_cast<T>(v);
        return true;
    }
    bool AtEnd() const { return m_at == m_bytes.size(); }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

}  // namespace

std::vector<std::uint32_t> DecodeUtf8(std::string_view text) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the number of bytes that follow, 0 to 3; -1 marks a byte
        // that cannot start a character.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of the text is broken: a lead that wants 2 more bytes with
        // only 1 left gives U+FFFD.
        bool broken = extra < 0 || i + static_cast<std::size_t>(extra) >= text.size();
        // The mask keeps the lead's payload bits: 5, 4 or 3 of them for 1, 2 or 3 following bytes.
        // C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        std::uint32_t c = extra <= 0 ? lead : lead & (0x3Fu >> extra);
        for (int k = 1; !broken && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            broken = (next & 0xC0) != 0x80;
            c = (c << 6) | (next & 0x3Fu);
        }
        out.push_back(broken ? kReplacement : c);
        // After a broken sequence only one byte is skipped, so a valid character right behind it
        // is still found.
        i += broken ? 1 : static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

FontTable::FontTable(std::vector<std::uint32_t> characters, Face regular, Face bold, int maxSize)
    : m_characters(std::move(characters)), m_faces{std::move(regular), std::move(bold)}, m_maxSize(maxSize) {
    // Must run once the characters are in place, since LineWidth finds slots only through this
    // map.
    Index();
}

void FontTable::Index() {
    m_slotOf.clear();
    // emplace keeps the first slot if a character is listed twice.
    for (std::size_t i = 0; i < m_characters.size(); ++i) m_slotOf.emplace(m_characters[i], i);
}

std::string FontTable::Serialize() const {
    Writer w;
    w.Put<std::uint32_t>(kMagic);
    w.Put<std::uint16_t>(static_cast<std::uint16_t>(m_maxSize));
    w.Put<std::uint32_t>(static_cast<std::uint32_t>(m_characters.size()));
    for (std::uint32_t c : m_characters) w.Put<std::uint32_t>(c);
    for (const Face& face : m_faces) {
        w.Put<std::uint16_t>(static_cast<std::uint16_t>(face.ligatures.size()));
        for (const Ligature& l : face.ligatures) {
            w.Put<std::uint8_t>(static_cast<std::uint8_t>(l.codePoints.size()));
            for (std::uint32_t c : l.codePoints) w.Put<std::uint32_t>(c);
        }
        // Each size after the first as its change from the size below: small numbers that pack well.
        for (std::size_t s = 0; s < static_cast<std::size_t>(m_maxSize); ++s) {
            // Line heights 10, 12 and 13 are written as 10, 2 and 1.
            const std::int16_t lineBelow = s == 0 ? 0 : face.lineHeights[s - 1];
            w.Put<std::int16_t>(static_cast<std::int16_t>(face.lineHeights[s] - lineBelow));
            for (std::size_t slot = 0; slot < face.sizes[s].size(); ++slot) {
                const GlyphMetrics& g = face.sizes[s][slot];
                const GlyphMetrics below = s == 0 ? GlyphMetrics{} : face.sizes[s - 1][slot];
                w.Put<std::int16_t>(static_cast<std::int16_t>(g.left - below.left));
                w.Put<std::int16_t>(static_cast<std::int16_t>(g.width - below.width));
                w.Put<std::int16_t>(static_cast<std::int16_t>(g.advance - below.advance));
            }
        }
    }
    return w.Take();
}

std::optional<FontTable> FontTable::Parse(std::string_view bytes) {
    Reader r(bytes);
    std::uint32_t magic = 0, count = 0;
    std::uint16_t maxSize = 0;
    if (!r.Get(magic) || magic != kMagic || !r.Get(maxSize) || !r.Get(count)) return std::nullopt;
    // Each character takes 4 bytes, so a larger count cannot be true; refusing it here avoids a
    // huge allocation from a damaged header.
    if (count > bytes.size() / 4) return std::nullopt;
    FontTable table;
    table.m_maxSize = maxSize;
    table.m_characters.resize(count);
    for (auto& c : table.m_characters)
        if (!r.Get(c)) return std::nullopt;
    for (Face& face : table.m_faces) {
        std::uint16_t ligatures = 0;
        if (!r.Get(ligatures)) return std::nullopt;
        face.ligatures.resize(ligatures);
        for (Ligature& l : face.ligatures) {
            std::uint8_t n = 0;
            // A ligature of fewer than two code points is refused; LineWidth could never pick it.
            if (!r.Get(n) || n < 2) return std::nullopt;
            l.codePoints.resize(n);
            for (auto& c : l.codePoints)
                if (!r.Get(c)) return std::nullopt;
        }
        // The ligature count differs between faces, so the slot count is worked out for each.
        const std::size_t slots = count + ligatures;
        face.sizes.resize(maxSize);
        face.lineHeights.resize(maxSize);
        for (std::size_t s = 0; s < maxSize; ++s) {
            std::int16_t line = 0;
            if (!r.Get(line)) return std::nullopt;
            // Undoes the differences in ascending size; the size below already holds its full
            // value by now.
            face.lineHeights[s] = static_cast<std::int16_t>(line + (s == 0 ? 0 : face.lineHeights[s - 1]));
            face.sizes[s].resize(slots);
            for (std::size_t slot = 0; slot < slots; ++slot) {
                GlyphMetrics& g = face.sizes[s][slot];
                if (!r.Get(g.left) || !r.Get(g.width) || !r.Get(g.advance)) return std::nullopt;
                if (s == 0) continue;
                const GlyphMetrics& below = face.sizes[s - 1][slot];
                g.left = static_cast<std::int16_t>(g.left + below.left);
                g.width = static_cast<std::int16_t>(g.width + below.width);
                g.advance = static_cast<std::int16_t>(g.advance + below.advance);
            }
        }
    }
    // Leftover bytes mean the layout does not match, so the whole table is refused.
    if (!r.AtEnd()) return std::nullopt;
    table.Index();
    return table;
}

// The caller must have checked the pixel size against the table. A single glyph with left -1,
// width 5 and advance 4 covers -1 to 4, so the line is 5 wide; with left 1, width 6 and advance 8
// the pen's end decides, giving 8.
std::optional<int> FontTable::LineWidth(const std::vector<std::uint32_t>& line, const Face& face, int pixelSize) const {
    const std::vector<GlyphMetrics>& metrics = face.sizes[static_cast<std::size_t>(pixelSize - 1)];
    int pen = 0, minX = 0, maxX = 0;
    for (std::size_t i = 0; i < line.size();) {
        std::optional<std::size_t> slot;
        std::size_t taken = 1;
        // The longest ligature that starts here, as shaping would make it.
        for (std::size_t l = 0; l < face.ligatures.size(); ++l) {
            const auto& cps = face.ligatures[l].codePoints;
            // Starting from 1 and asking for strictly more means a longer match replaces a shorter
            // one, and between equal lengths the first listed stays.
            if (cps.size() > taken && i + cps.size() <= line.size() &&
                std::equal(cps.begin(), cps.end(), line.begin() + static_cast<long>(i))) {
                // Ligature slots follow all the characters: with 100 characters, ligature 2 is
                // slot 102.
                slot = m_characters.size() + l;
                taken = cps.size();
            }
        }
        if (!slot) {
            const auto it = m_slotOf.find(line[i]);
            // One unknown character leaves the whole line unmeasured, so the caller can tell this
            // from a real width.
            if (it == m_slotOf.end()) return std::nullopt;
            slot = it->second;
        }
        const GlyphMetrics& g = metrics[*slot];
        const int x = pen + g.left;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + g.width);
        pen += g.advance;
        i += taken;
    }
    maxX = std::max(maxX, pen);
    return maxX - minX;
}

std::optional<int> FontTable::Measure(std::string_view utf8, int pixelSize, bool bold) const {
    if (pixelSize < 1 || pixelSize > m_maxSize) return std::nullopt;
    const Face& face = m_faces[bold ? 1 : 0];
    int widest = 0;
    std::vector<std::uint32_t> line;
    const std::vector<std::uint32_t> codePoints = DecodeUtf8(utf8);
    // Runs one step past the last character so that the final line, which has no newline behind
    // it, is measured too.
    for (std::size_t i = 0; i <= codePoints.size(); ++i) {
        if (i < codePoints.size() && codePoints[i] != '\n') {
            if (!IsControl(codePoints[i])) line.push_back(codePoints[i]);
            continue;
        }
        // Empty lines add nothing, so empty text, or text of control characters only, measures 0
        // rather than failing.
        if (!line.empty()) {
            const auto width = LineWidth(line, face, pixelSize);
            if (!width) return std::nullopt;
            widest = std::max(widest, *width);
        }
        line.clear();
    }
    return widest;
}

std::optional<int> FontTable::LineHeight(int pixelSize, bool bold) const {
    if (pixelSize < 1 || pixelSize > m_maxSize) return std::nullopt;
    // Sizes start at 1 and the list at 0, so size 16 is read from entry 15.
    return m_faces[bold ? 1 : 0].lineHeights[static_cast<std::size_t>(pixelSize - 1)];
}

}  // namespace meadow
