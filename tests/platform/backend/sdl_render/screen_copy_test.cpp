/*
 * Checks CopyAsSdl against SDL's software renderer, pixel by pixel. For each mix of screen format,
 * blend mode and tint, one random picture is laid over one random background twice: by
 * SDL_RenderCopy into a surface, and by CopyAsSdl into a plain vector. Both sides must start from
 * the same background and get the same colour and blend setting, or the comparison means nothing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/backend/sdl_render/screen_copy.h"
#include "platform/backend/sdl_render/sdl_ptr.h"

namespace meadow {
namespace {

// Every way a picture of the software renderer's own is copied (blended or not, with no colour, a
// colour, an alpha, both), onto both kinds of screen: CopyAsSdl gives SDL's very pixels, rows of
// every remainder of four.
TEST(CopyAsSdl, GivesThePixelsOfSdlsOwnSoftwareCopy) {
    // The red, green and blue of `colour` go to SDL as the colour mod and its alpha as the alpha
    // mod; 255 leaves a channel as it is. `what` only names the case in a failure.
    struct Case {
        SDL_Color colour;
        const char* what;
    };
    const Case cases[] = {{{255, 255, 255, 255}, "plain"},
                          {{250, 230, 200, 255}, "a colour"},
                          {{255, 255, 255, 120}, "an alpha"},
                          {{90, 180, 40, 200}, "both"}};
    // Seeded once outside the loops: each combination gets other pixels, yet a failure repeats on
    // the next run.
    std::mt19937 random(3);
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (const bool blend : {false, true})
            for (const Case& c : cases) {
                const int width = 37, height = 4;
                // The renderer draws into this surface and the texture belongs to the renderer, so
                // they are declared in this order and destroyed in the reverse one.
                SurfacePtr screen(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
                RendererPtr renderer(SDL_CreateSoftwareRenderer(screen.get()));
                TexturePtr texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                     width, height));
                ASSERT_TRUE(texture);
                SDL_SetTextureBlendMode(texture.get(), blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                SDL_SetTextureColorMod(texture.get(), c.colour.r, c.colour.g, c.colour.b);
                SDL_SetTextureAlphaMod(texture.get(), c.colour.a);
                // Clear, opaque and soft pixels over any screen.
                std::vector<std::uint32_t> picture(static_cast<std::size_t>(width * height)), before(picture.size());
                for (std::uint32_t& p : picture) {
                    // A third of the pixels get alpha 0, a third 255 and the rest anything from 0
                    // to 255, so both extremes turn up often.
                    const auto kind = random() % 3;
                    p = (kind == 0 ? 0u : kind == 1 ? 255u : static_cast<std::uint32_t>(random() % 256)) << 24 |
                        (static_cast<std::uint32_t>(random()) & 0xffffffu);
                }
                for (std::uint32_t& p : before) p = static_cast<std::uint32_t>(random());
                SDL_UpdateTexture(texture.get(), nullptr, picture.data(), width * 4);
                // Row by row, since the surface's pitch may be wider than width * 4 bytes.
                for (int y = 0; y < height; ++y)
                    std::memcpy(static_cast<char*>(screen->pixels) + y * screen->pitch, &before[static_cast<std::size_t>(y * width)],
                                static_cast<std::size_t>(width) * 4);
                SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
                // SDL may queue the copy; without the flush the surface could still hold the
                // background when it is read.
                SDL_RenderFlush(renderer.get());
                std::vector<std::uint32_t> ours = before;
                for (int y = 0; y < height; ++y)
                    CopyAsSdl(&picture[static_cast<std::size_t>(y * width)], width, c.colour, blend,
                              &ours[static_cast<std::size_t>(y * width)]);
                // An XRGB screen has no alpha to compare.
                const std::uint32_t shown = format == SDL_PIXELFORMAT_RGB888 ? 0xffffffu : 0xffffffffu;
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x) {
                        const auto i = static_cast<std::size_t>(y * width + x);
                        // The pitch counts bytes, so the row is found through a char pointer
                        // before x steps in whole pixels.
                        const std::uint32_t sdl = static_cast<const std::uint32_t*>(
                            static_cast<const void*>(static_cast<const char*>(screen->pixels) + y * screen->pitch))[x];
                        ASSERT_EQ(ours[i] & shown, sdl & shown)
                            << c.what << (blend ? ", blended" : "") << " onto " << SDL_GetPixelFormatName(format) << ": "
                            << std::hex << picture[i] << " over " << before[i];
                    }
            }
}

}  // namespace
}  // namespace meadow
