/*
 * Decides between SDL's software renderer and an accelerated one, and words the reason for the
 * log. An explicit request wins, then the driver hint, then what the machine offers. The facts are
 * callbacks, so those a branch does not need are never run.
 */
#include "platform/backend/sdl/renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace meadow {

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 3> kRasterisers{"llvmpipe", "softpipe", "swrast"};
    return std::any_of(kRasterisers.begin(), kRasterisers.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

RendererPick PickRenderer(RendererRequest request, const RendererFacts& facts) {
    switch (request) {
        case RendererRequest::Software: return {true, "software, as asked (--renderer software)"};
        // An explicit request is not checked for a software rasteriser; neither is a driver hint
        // below.
        case RendererRequest::Accelerated: {
            const auto gpu = facts.accelerated();
            if (!gpu) return {true, "software: asked for an accelerated renderer, but SDL has none"};
            return {false, *gpu + ", as asked (--renderer accelerated)"};
        }
        case RendererRequest::Auto: break;
    }
    if (const std::string hint = facts.driverHint(); !hint.empty()) {
        if (hint == "software") return {true, "software, as SDL_RENDER_DRIVER asks"};
        const auto gpu = facts.accelerated();
        if (!gpu) return {true, "software: SDL_RENDER_DRIVER asks for " + hint + ", which SDL cannot make"};
        return {false, *gpu + ", as SDL_RENDER_DRIVER asks"};
    }
    // Asked before accelerated(), so a machine without a GPU device never has to answer that one.
    if (!facts.gpuDevice()) return {true, "software: the machine has no GPU device (/dev/dri, /dev/nvidia0)"};
    const auto gpu = facts.accelerated();
    if (!gpu) return {true, "software: SDL makes no accelerated renderer here"};
    // "opengl: llvmpipe (LLVM 15.0.6, 256 bits)" contains "llvmpipe" and so ends up here.
    if (IsSoftwareRasteriser(*gpu)) return {true, "software: SDL's accelerated renderer would be " + *gpu + ", a software rasteriser"};
    return {false, *gpu + ", a GPU"};
}

}  // namespace meadow
