// Writes what the browser build needs to know about the built assets before it has fetched them,
// measured with the desktop's own code so the browser lays out and times everything alike:
//   OUT/assets-index.json  every asset file, the text files to preload, picture sizes, clip lengths
//   OUT/font-metrics.bin   Andika's glyph metrics at every pixel size (FontTable)
//   OUT/icons/icon-N.png   the game's icon at 192, 256 and 512 pixels
// The font table is checked against SDL_ttf's own measurements before it is written.
//
//   web_manifest ASSETS_DIR OUT_DIR
//   web_manifest --icon ASSETS_DIR PNG SIZE     only the icon (the Debian package's)

#include <SDL.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/sdl_offscreen/file_clip_lengths.h"
#include "platform/backend/sdl_render/png_size.h"
#include "platform/backend/sdl_render/ttf_fonts.h"
#include "platform/backend/web/font_table.h"
#include "platform/io/read_file.h"
#include "tools/web/app_icon.h"

namespace fs = std::filesystem;
using namespace meadow;

namespace {

// Largest pixel size in the font table. Measuring, checking and the table itself all use it, so
// they cover the same sizes, 1 to 512.
constexpr int kMaxSize = 512;

// Returns paths relative to the root, with forward slashes, so they serve as keys in the index
// whatever the platform. Names that start with a dot are left out.
std::vector<std::string> AssetFiles(const fs::path& root) {
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name[0] == '.') {
            // Skipping the entry alone would still let the iterator walk into a hidden folder, so
            // the descent is cancelled too.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) files.push_back(it->path().lexically_relative(root).generic_string());
    }
    // Directory order is unspecified; sorting keeps the index the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

bool IsText(const fs::path& file) { return file.extension() == ".json" || file.extension() == ".txt"; }
bool IsSound(const fs::path& file) { return file.extension() == ".ogg" || file.extension() == ".wav"; }

// Printable ASCII, Latin-1, the common typographic marks, and whatever the text assets use.
std::set<std::uint32_t> Characters(const fs::path& root, const std::vector<std::string>& files) {
    // A set drops repeats and yields the characters in ascending order, which becomes the slot
    // order of the font table.
    std::set<std::uint32_t> set;
    for (std::uint32_t c = 0x20; c < 0x7F; ++c) set.insert(c);
    for (std::uint32_t c = 0xA0; c <= 0xFF; ++c) set.insert(c);
    for (std::uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0x2122u})
        set.insert(c);
    for (const std::string& file : files)
        if (IsText(file))
            if (auto text = ReadWholeFile(root / file))
                for (std::uint32_t c : DecodeUtf8(*text))
                    if (c >= 0x20 && c != 0x7F && c != 0xFFFD) set.insert(c);
    return set;
}

// Encodes code points as UTF-8 for SDL_ttf's string calls. 0x2013 takes the three-byte branch and
// gives E2 80 93.
std::string Utf8(const std::vector<std::uint32_t>& cps) {
    std::string out;
    for (std::uint32_t c : cps) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// One face: SDL_ttf for the characters (what the desktop measures with), FreeType and HarfBuzz for
// the ligatures SDL_ttf's shaping makes, whose glyphs have no character of their own.
class FaceMeasurer {
public:
    // Opens the same font file twice, once through SDL_ttf and once through FreeType with a
    // HarfBuzz font on top. A failed step leaves its handle null, so ok() must be checked before
    // anything is measured. TTF_Init has to come first.
    explicit FaceMeasurer(const fs::path& file) {
        m_ttf = TTF_OpenFont(file.c_str(), 32);
        if (FT_Init_FreeType(&m_library) == 0 && FT_New_Face(m_library, file.c_str(), 0, &m_face) == 0) {
            // FreeType takes sizes in 1/64 points, and at its default 72 dpi a point is a pixel,
            // so this is 32 pixels.
            FT_Set_Char_Size(m_face, 0, 32 * 64, 0, 0);
            m_hb = hb_ft_font_create_referenced(m_face);
            hb_ft_font_set_load_flags(m_hb, FT_LOAD_DEFAULT);
        }
    }
    ~FaceMeasurer() {
        // Released in the reverse order of creation: the HarfBuzz font holds a reference to the
        // face, and the face belongs to the library.
        if (m_hb) hb_font_destroy(m_hb);
        if (m_face) FT_Done_Face(m_face);
        if (m_library) FT_Done_FreeType(m_library);
        if (m_ttf) TTF_CloseFont(m_ttf);
    }
    bool ok() const { return m_ttf && m_hb; }
    bool Provides(std::uint32_t c) const { return TTF_GlyphIsProvided32(m_ttf, c) != 0; }

    // Glyphs HarfBuzz makes of the text (ligatures give fewer glyphs than characters).
    std::vector<hb_codepoint_t> Shape(const std::vector<std::uint32_t>& cps) const {
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf32(buffer, cps.data(), static_cast<int>(cps.size()), 0, -1);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(m_hb, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        std::vector<hb_codepoint_t> glyphs;
        // After shaping, `codepoint` holds a glyph index in the font and no longer a character.
        for (unsigned i = 0; i < count; ++i) glyphs.push_back(info[i].codepoint);
        hb_buffer_destroy(buffer);
        return glyphs;
    }

    // Finds ligatures by trial: two characters that shape to fewer than two glyphs form one.
    // Three-character ligatures are sought only by adding a character before or after a pair
    // already found, which avoids shaping every possible triple. One whose neighbouring pairs do
    // not join on their own is therefore not found.
    std::vector<FontTable::Ligature> Ligatures(const std::vector<std::uint32_t>& characters) const {
        std::vector<FontTable::Ligature> found;
        std::vector<std::uint32_t> letters;
        for (std::uint32_t c : characters)
            if (c > 0x20) letters.push_back(c);
        for (std::uint32_t a : letters)
            for (std::uint32_t b : letters)
                if (Shape({a, b}).size() < 2) found.push_back({{a, b}});
        // The count is fixed before the loop because the loop appends triples to the same vector,
        // and those must not be extended in turn.
        const std::size_t pairs = found.size();
        for (std::size_t p = 0; p < pairs; ++p) {
            // A copy, since push_back below can move the vector's storage and leave a reference
            // dangling.
            const std::vector<std::uint32_t> pair = found[p].codePoints;
            for (std::uint32_t c : letters) {
                if (Shape({pair[0], pair[1], c}).size() < 2) found.push_back({{pair[0], pair[1], c}});
                if (Shape({c, pair[0], pair[1]}).size() < 2) found.push_back({{c, pair[0], pair[1]}});
            }
        }
        return found;
    }

    // The metrics SDL_ttf gives a glyph at a pixel size.
    GlyphMetrics Character(std::uint32_t c, int size) {
        // The size is state of the shared font handle, which Width changes too, so each
        // measurement sets its own.
        TTF_SetFontSize(m_ttf, size);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        TTF_GlyphMetrics32(m_ttf, c, &minX, &maxX, &minY, &maxY, &advance);
        return {static_cast<std::int16_t>(minX), static_cast<std::int16_t>(maxX - minX), static_cast<std::int16_t>(advance)};
    }

    // A ligature's glyph at a pixel size, from its outline's hinted metrics as SDL_ttf reads them.
    GlyphMetrics Glyph(hb_codepoint_t glyph, int size) {
        FT_Set_Char_Size(m_face, 0, size * 64, 0, 0);
        // A glyph that cannot be loaded gets empty metrics; CountMismatches can then show the
        // difference in width.
        if (FT_Load_Glyph(m_face, glyph, FT_LOAD_DEFAULT) != 0) return {};
        const FT_Glyph_Metrics& m = m_face->glyph->metrics;
        // Metrics come in 1/64 pixels. With bearing 70, width 500 and advance 610, left is 70 >> 6
        // = 1, right is 633 >> 6 = 9, so the width is 8, and the advance is 673 >> 6 = 10.
        const long left = m.horiBearingX >> 6;  // floor
        const long right = (m.horiBearingX + m.width + 63) >> 6;  // ceil
        return {static_cast<std::int16_t>(left), static_cast<std::int16_t>(right - left),
                static_cast<std::int16_t>((m.horiAdvance + 63) >> 6)};
    }

    int Width(const std::string& text, int size) {
        TTF_SetFontSize(m_ttf, size);
        int w = 0, h = 0;
        TTF_SizeUTF8(m_ttf, text.c_str(), &w, &h);
        return w;
    }

private:
    TTF_Font* m_ttf = nullptr;
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    hb_font_t* m_hb = nullptr;
};

// A character that shaping draws as its own glyph with its own advance (not a soft hyphen or a mark
// that joins its neighbour), so its metrics can be added up.
bool Standalone(FaceMeasurer& face, std::uint32_t c) {
    for (int size : {12, 32, 75})
        if (face.Width(Utf8({'a', c, 'a'}), size) != face.Width("aa", size) + face.Character(c, size).advance) return false;
    return true;
}

// Builds one face of the table: entry size - 1 of `sizes` and `lineHeights` belongs to that pixel
// size. Within a size, the slots follow `characters` first and then `out.ligatures`, so neither
// list may be reordered afterwards.
FontTable::Face MeasureFace(FaceMeasurer& face, const std::vector<std::uint32_t>& characters, const fs::path& file) {
    FontTable::Face out;
    out.ligatures = face.Ligatures(characters);
    std::vector<hb_codepoint_t> ligatureGlyphs;
    // Each ligature shapes to a single glyph, so the first one is its glyph.
    for (const auto& l : out.ligatures) ligatureGlyphs.push_back(face.Shape(l.codePoints).front());
    // Line heights come from the game's own font class. The same file is given for regular and
    // bold, so the plain measurement below is right for either face.
    TtfFonts lines({file, file});
    for (int size = 1; size <= kMaxSize; ++size) {
        std::vector<GlyphMetrics> slots;
        for (std::uint32_t c : characters) slots.push_back(face.Character(c, size));
        for (hb_codepoint_t g : ligatureGlyphs) slots.push_back(face.Glyph(g, size));
        out.sizes.push_back(std::move(slots));
        out.lineHeights.push_back(static_cast<std::int16_t>(lines.Measure("Ag", size, false).y));
    }
    return out;
}

// Every character alone, every ligature and a few sentences, at every size, as SDL_ttf measures them.
int CountMismatches(const FontTable& table, FaceMeasurer& face, bool bold, const std::vector<std::uint32_t>& characters,
                    const std::vector<FontTable::Ligature>& ligatures) {
    std::vector<std::string> samples = {"Auto Play Mode ON", "Well done!", "office waffle", "Parent Section",
                                        "The quick brown fox jumps over the lazy dog", "0123456789"};
    // Having the character on both sides of an 'a' tests it at the start and at the end of a text,
    // next to another glyph.
    for (std::uint32_t c : characters) samples.push_back(Utf8({c, 'a', c}));
    // The trailing "x" checks that the ligature's advance places the following glyph correctly.
    for (const auto& l : ligatures) samples.push_back(Utf8(l.codePoints) + "x");
    int mismatches = 0;
    for (int size = 1; size <= kMaxSize; ++size)
        for (const std::string& s : samples) {
            const int expected = face.Width(s, size);
            const auto got = table.Measure(s, size, bold);
            // A table that returns no width counts as a mismatch, just like a wrong width.
            if (got && *got == expected) continue;
            // The first ten are printed, but counting goes on so that main can report the total.
            if (++mismatches <= 10)
                std::cerr << "web_manifest: '" << s << "' at " << size << (bold ? " bold" : "") << ": SDL_ttf " << expected
                          << ", table " << (got ? std::to_string(*got) : "none") << "\n";
        }
    return mismatches;
}

bool WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace

// Writes the index and icons first and the font table last, each step ending the run with 1 on
// failure, so a font problem leaves the earlier files in place. Wrong arguments give 2.
int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--icon") return WriteAppIcon(argv[2], argv[3], std::atoi(argv[4])) ? 0 : 1;
    if (argc != 3) {
        std::cerr << "usage: web_manifest ASSETS_DIR OUT_DIR\n";
        return 2;
    }
    const fs::path root = argv[1], out = argv[2];
    fs::create_directories(out);
    const std::vector<std::string> files = AssetFiles(root);

    nlohmann::json index;
    index["files"] = files;
    // Creating the three containers up front keeps their keys in the JSON, with the right type,
    // even when no file fills them.
    index["texts"] = nlohmann::json::array();
    index["pictures"] = nlohmann::json::object();
    index["clips"] = nlohmann::json::object();
    // Maps an asset's relative path to its place on disk. The root is captured by reference and
    // outlives `clips`.
    FileClipLengths clips([&root](std::string_view path) -> std::optional<fs::path> { return root / std::string(path); });
    for (const std::string& file : files) {
        if (IsText(file)) index["texts"].push_back(file);
        if (fs::path(file).extension() == ".png")
            if (auto size = PngSize(root / file)) index["pictures"][file] = {size->x, size->y};
        if (IsSound(file))
            if (auto seconds = clips.ResourceLength(file)) index["clips"][file] = *seconds;
    }
    if (!WriteFile(out / "assets-index.json", index.dump())) return 1;
    fs::create_directories(out / "icons");
    for (int size : {192, 256, 512})
        if (!WriteAppIcon(root, out / "icons" / ("icon-" + std::to_string(size) + ".png"), size)) {
            std::cerr << "web_manifest: cannot draw the icon\n";
            return 1;
        }

    if (TTF_Init() != 0) return 1;
    const FontFiles fonts = FindAndika(root / "Fonts");
    FaceMeasurer regular(fonts.regular), bold(fonts.bold);
    if (!regular.ok() || !bold.ok()) {
        std::cerr << "web_manifest: cannot open Andika\n";
        return 1;
    }
    std::vector<std::uint32_t> characters;
    for (std::uint32_t c : Characters(root, files))
        if (regular.Provides(c) && bold.Provides(c) && Standalone(regular, c) && Standalone(bold, c))
            characters.push_back(c);
    FontTable::Face regularFace = MeasureFace(regular, characters, fonts.regular);
    FontTable::Face boldFace = MeasureFace(bold, characters, fonts.bold);
    // Copied before the faces are moved into the table, because the check and the final message
    // still need them.
    const auto regularLigatures = regularFace.ligatures, boldLigatures = boldFace.ligatures;
    const FontTable table(characters, std::move(regularFace), std::move(boldFace), kMaxSize);
    // Each face is compared with its own font over all sizes, and a single difference keeps the
    // table from being written.
    const int mismatches = CountMismatches(table, regular, false, characters, regularLigatures) +
                           CountMismatches(table, bold, true, characters, boldLigatures);
    if (mismatches > 0) {
        std::cerr << "web_manifest: the font table differs from SDL_ttf in " << mismatches << " measurements\n";
        return 1;
    }
    const std::string bytes = table.Serialize();
    const auto reread = FontTable::Parse(bytes);
    // Reads the bytes back before they reach the disk: parsing must succeed and a sample text must
    // measure the same as in the original table.
    if (!reread || reread->Measure("Auto Play Mode ON", 36, false) != table.Measure("Auto Play Mode ON", 36, false)) {
        std::cerr << "web_manifest: the font table does not read back\n";
        return 1;
    }
    if (!WriteFile(out / "font-metrics.bin", bytes)) return 1;
    std::cout << "web_manifest: " << files.size() << " files, " << characters.size() << " characters, "
              << regularLigatures.size() << "+" << boldLigatures.size() << " ligatures\n";
    return 0;
}
