#pragma once
// The Andika font through SDL_ttf, regular and bold, at any pixel size: measuring and rendering
// text. Lines break at '\n' only and are centred on each other; other control characters are
// left out. Main thread only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/backend/sdl_render/mapped_file.h"
#include "platform/backend/sdl_render/sdl_ptr.h"
#include "platform/core/math.h"

namespace meadow {

struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
};

// Andika from `fontFolder` when it holds it, else the system's copy.
FontFiles FindAndika(const std::filesystem::path& fontFolder);

class TtfFonts {
public:
    explicit TtfFonts(const FontFiles& files);
    ~TtfFonts();
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    bool ok() const { return !m_regular.empty(); }

    // The size in pixels that Render gives the text; {0, 0} for empty text or no font.
    Vec2 Measure(std::string_view text, int pixelSize, bool bold);
    // White text on transparent, to be tinted when drawn; nullptr for empty text or no font.
    SurfacePtr Render(std::string_view text, int pixelSize, bool bold);

private:
    TTF_Font* At(int pixelSize, bool bold);
    struct Layout;
    Layout Lay(TTF_Font* font, std::string_view text) const;

    // Sizes kept open at once; each holds its glyphs and its own copy of the shaping tables, some
    // 270 kB. Rendered labels are cached (text_cache.h), so a size is needed again only for a label
    // not drawn lately; with four, a screen coming back (the set-up after a match) rasterised its
    // sizes again, some 15 ms of its first frame. Beyond them the least recently used font of the
    // face is set to the size asked for.
    static constexpr std::size_t kMostSizes = 6;
    struct Sized {
        FontPtr font;
        std::uint64_t lastUse = 0;
    };

    MappedFile m_regular;  // the font files
    MappedFile m_bold;     // empty: the regular face made bold
    std::filesystem::path m_boldFile;  // until it is read
    std::map<std::pair<int, bool>, Sized> m_sizes;
    std::uint64_t m_uses = 0;
    bool m_ttfStarted = false;
};

}  // namespace meadow
