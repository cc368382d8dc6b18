#include "platform/backend/sdl_offscreen/png_image.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/backend/sdl_render/sdl_ptr.h"
#include "platform/io/log.h"

namespace meadow {
namespace {

// An SDL stream that appends what is written to a string.
SDL_RWops* StringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<std::string*>(self->hidden.unknown.data1)->size(); };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // The encoder only asks where it is.
        if (whence != RW_SEEK_CUR) return SDL_SetError("a PNG in memory is written front to back");
        return static_cast<std::string*>(self->hidden.unknown.data1)->size();
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

std::optional<std::string> EncodePng(SDL_Surface* surface, const SDL_Rect& area) {
    if (!surface) return std::nullopt;
    SDL_Rect clipped;
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    if (!SDL_IntersectRect(&area, &whole, &clipped)) return std::nullopt;
    SurfacePtr part(SDL_CreateRGBSurfaceWithFormat(0, clipped.w, clipped.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!part) return std::nullopt;
    // A straight copy of the pixels, alpha included, with no blending.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(surface, &mode);
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    const bool copied = SDL_BlitSurface(surface, &clipped, part.get(), nullptr) == 0;
    SDL_SetSurfaceBlendMode(surface, mode);
    if (!copied) return std::nullopt;
    std::string png;
    SDL_RWops* out = StringWriter(png);
    if (!out || IMG_SavePNG_RW(part.get(), out, 1) != 0) {
        log::Warning(std::string("cannot encode a PNG: ") + IMG_GetError());
        return std::nullopt;
    }
    return png;
}

std::optional<RgbaImage> ReadPng(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) return std::nullopt;
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!pixels) return std::nullopt;
    RgbaImage image;
    image.width = pixels->w;
    image.height = pixels->h;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4,
                    static_cast<const std::uint8_t*>(pixels->pixels) + static_cast<std::size_t>(y) * pixels->pitch,
                    static_cast<std::size_t>(image.width) * 4);
    return image;
}

}  // namespace meadow
