/*
 * Cuts a part out of a surface as PNG bytes, or reads a PNG file into plain RGBA rows, through
 * libpng's simplified image calls. Saving a file goes through the same encoder, with the whole
 * surface as the area. Failure comes back as an empty optional or false; a failed read writes no
 * log line here.
 */
#include "platform/backend/sdl_offscreen/png_image.h"

#include <SDL.h>
#include <png.h>

#include <fstream>

#include "platform/backend/sdl_render/sdl_ptr.h"
#include "platform/io/log.h"

namespace meadow {

// The area may hang over the edges: {-5, 10, 20, 20} on a 100 by 100 surface gives a picture 15
// wide and 20 high.
std::optional<std::string> EncodePng(SDL_Surface* surface, const SDL_Rect& area) {
    if (!surface) return std::nullopt;
    SDL_Rect clipped;
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    if (!SDL_IntersectRect(&area, &whole, &clipped)) return std::nullopt;
    // RGBA32 means red, green, blue, alpha in memory order on either byte order, which is what
    // PNG_FORMAT_RGBA reads.
    SurfacePtr part(SDL_CreateRGBSurfaceWithFormat(0, clipped.w, clipped.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!part) return std::nullopt;
    // A straight copy of the pixels, alpha included, with no blending.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    // The blend mode belongs to the caller's surface, so it is put back even when the copy fails.
    SDL_GetSurfaceBlendMode(surface, &mode);
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    const bool copied = SDL_BlitSurface(surface, &clipped, part.get(), nullptr) == 0;
    SDL_SetSurfaceBlendMode(surface, mode);
    if (!copied) return std::nullopt;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(part->w);
    image.height = static_cast<png_uint_32>(part->h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // Once to learn the size, once to write.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, part->pixels, part->pitch, nullptr)) {
        log::Warning(std::string("cannot encode a PNG: ") + image.message);
        return std::nullopt;
    }
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, part->pixels, part->pitch, nullptr)) {
        log::Warning(std::string("cannot encode a PNG: ") + image.message);
        return std::nullopt;
    }
    png.resize(size);
    return png;
}

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file) {
    const auto png = surface ? EncodePng(surface, {0, 0, surface->w, surface->h}) : std::nullopt;
    if (png) {
        std::ofstream out(file, std::ios::binary);
        // A buffered write can still fail when it reaches the disk, so only a good flush counts as
        // saved.
        if (out.write(png->data(), static_cast<std::streamsize>(png->size())) && out.flush()) return true;
    }
    log::Warning("cannot save " + file.string());
    return false;
}

std::optional<RgbaImage> ReadPng(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    RgbaImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    // Four bytes a pixel: a 10 by 5 picture takes 200.
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    // A row stride of 0 packs the rows without padding, as RgbaImage::At expects.
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace meadow
