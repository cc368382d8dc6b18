#pragma once
// Which SDL renderer the window draws with. An accelerated renderer pays only on a real GPU: where
// SDL's GL is a software rasteriser (Mesa's llvmpipe, softpipe, swrast) it costs several times
// the memory and CPU of SDL's own software renderer for the same pictures, so that is used instead.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace meadow {

enum class RendererRequest { Auto, Software, Accelerated };

// What the machine says, each asked for only when the choice needs it.
struct RendererFacts {
    std::function<bool()> gpuDevice;                       // a GPU's device node exists
    std::function<std::string()> driverHint;               // SDL_RENDER_DRIVER, empty when unset
    // The accelerated renderer SDL would make, as "opengl: llvmpipe (LLVM 15.0.6, 256 bits)"
    // (its driver, then the GL renderer string when it is GL); nothing when there is none.
    std::function<std::optional<std::string>()> accelerated;
};

struct RendererPick {
    bool software = true;
    std::string why;  // one line for the log
};

RendererPick PickRenderer(RendererRequest request, const RendererFacts& facts);

// Mesa's CPU rasterisers, by the GL renderer string.
bool IsSoftwareRasteriser(std::string_view glRenderer);

}  // namespace meadow
