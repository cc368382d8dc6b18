#include "platform/backend/sdl_render/ttf_fonts.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/log.h"
#include "platform/ui/utf8.h"

namespace meadow {
namespace {

const std::filesystem::path kSystemFontFolder = "/usr/share/fonts/truetype/andika";

// A font of these bytes at this size.
FontPtr OpenFont(const MappedFile& bytes, int pixelSize) {
    if (bytes.empty()) return nullptr;
    return FontPtr(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize));
}

// The font file, which every size of it is opened from; empty (logged) when it cannot be read.
// Mapped, not read: of its 700 kB the glyphs of other scripts are never touched.
MappedFile FontBytes(const std::filesystem::path& file) {
    if (file.empty()) return {};
    MappedFile bytes(file);
    if (!OpenFont(bytes, 32)) {
        log::WarningOnce("font:" + file.string(), "cannot open the font " + file.string() + ": " + TTF_GetError());
        return {};
    }
    return bytes;
}

}  // namespace

FontFiles FindAndika(const std::filesystem::path& fontFolder) {
    auto pick = [&](const char* name) {
        std::error_code error;
        if (!fontFolder.empty() && std::filesystem::exists(fontFolder / name, error)) return fontFolder / name;
        return kSystemFontFolder / name;
    };
    return {pick("Andika-Regular.ttf"), pick("Andika-Bold.ttf")};
}

TtfFonts::TtfFonts(const FontFiles& files) {
    if (TTF_Init() != 0) {
        log::Error(std::string("SDL_ttf does not start: ") + TTF_GetError());
        return;
    }
    m_ttfStarted = true;
    m_regular = FontBytes(files.regular);
    m_boldFile = files.bold;  // read when bold text first comes
}

TtfFonts::~TtfFonts() {
    m_sizes.clear();
    if (m_ttfStarted) TTF_Quit();
}

TTF_Font* TtfFonts::At(int pixelSize, bool bold) {
    if (m_regular.empty() || pixelSize < 1) return nullptr;
    ++m_uses;
    const auto key = std::pair{pixelSize, bold};
    if (auto it = m_sizes.find(key); it != m_sizes.end()) {
        it->second.lastUse = m_uses;
        return it->second.font.get();
    }
    // A font of its own for each size (changing a font's size empties its glyph cache), so many
    // at once. Beyond that the least recently used one of the face is set to the new size: opening
    // a font and its first glyphs costs some three times what the new size's glyphs cost, and a
    // label growing in meets a new size every frame.
    if (m_sizes.size() >= kMostSizes) {
        const auto oldest = std::min_element(m_sizes.begin(), m_sizes.end(), [bold](const auto& a, const auto& b) {
            if (a.first.second != b.first.second) return a.first.second == bold;
            return a.second.lastUse < b.second.lastUse;
        });
        if (oldest->first.second == bold && TTF_SetFontSize(oldest->second.font.get(), pixelSize) == 0) {
            auto node = m_sizes.extract(oldest);
            node.key() = key;
            node.mapped().lastUse = m_uses;
            return m_sizes.insert(std::move(node)).position->second.font.get();
        }
        m_sizes.erase(oldest);
    }
    if (bold && !m_boldFile.empty()) {
        m_bold = FontBytes(m_boldFile);
        m_boldFile.clear();
    }
    FontPtr font = OpenFont(bold && !m_bold.empty() ? m_bold : m_regular, pixelSize);
    if (!font) return nullptr;
    // The font's own hinting, though light hinting loads glyphs in half the time: light hinting
    // leaves advances fractional, so a text's width would no longer be the sum of its glyphs' and
    // the browser's font table could not measure as the desktop does.
    // The regular face made bold when there is no bold file.
    if (bold && m_bold.empty()) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    TTF_Font* opened = font.get();
    m_sizes[key] = {std::move(font), m_uses};
    return opened;
}

// Lines one under the other, each centred; the same sums for measuring and rendering.
struct TtfFonts::Layout {
    std::vector<std::string> lines;
    std::vector<int> widths;
    int width = 0;
    int height = 0;
    int lineSkip = 0;
};

TtfFonts::Layout TtfFonts::Lay(TTF_Font* font, std::string_view text) const {
    Layout layout;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // The font would draw a box for a tab or an escape.
        layout.lines.push_back(utf8::WithoutControls(text.substr(start, end - start)));
        int w = 0, h = 0;
        if (!layout.lines.back().empty()) TTF_SizeUTF8(font, layout.lines.back().c_str(), &w, &h);
        layout.widths.push_back(w);
        layout.width = std::max(layout.width, w);
        if (end == text.size()) break;
        start = end + 1;
    }
    layout.lineSkip = TTF_FontLineSkip(font);
    layout.height = TTF_FontHeight(font) + layout.lineSkip * static_cast<int>(layout.lines.size() - 1);
    return layout;
}

Vec2 TtfFonts::Measure(std::string_view text, int pixelSize, bool bold) {
    TTF_Font* font = At(pixelSize, bold);
    if (!font || text.empty()) return {};
    const Layout layout = Lay(font, text);
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

SurfacePtr TtfFonts::Render(std::string_view text, int pixelSize, bool bold) {
    TTF_Font* font = At(pixelSize, bold);
    if (!font || text.empty()) return nullptr;
    const Layout layout = Lay(font, text);
    if (layout.width == 0) return nullptr;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    SDL_FillRect(out.get(), nullptr, 0x00ffffff);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty()) continue;
        SurfacePtr line(TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), white));
        if (line && line->format->format != SDL_PIXELFORMAT_ARGB8888)
            line.reset(SDL_ConvertSurfaceFormat(line.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!line) {
            log::WarningOnce("text render:" + layout.lines[i], std::string("cannot render text: ") + TTF_GetError());
            continue;
        }
        // Glyphs of neighbouring lines may overlap: keep the stronger coverage, the colour stays white.
        const int left = (layout.width - layout.widths[i]) / 2;
        const int top = static_cast<int>(i) * layout.lineSkip;
        for (int y = 0; y < line->h && top + y < out->h; ++y) {
            const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(line->pixels) + y * line->pitch);
            auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + (top + y) * out->pitch);
            for (int x = 0; x < line->w && left + x < out->w; ++x)
                dst[left + x] = std::max(dst[left + x] & 0xff000000u, src[x] & 0xff000000u) | 0x00ffffffu;
        }
    }
    return out;
}

}  // namespace meadow
