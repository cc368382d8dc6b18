/*
 * Checks how the choice between software and accelerated rendering follows from the request, the
 * driver hint, the presence of a GPU and the name of the accelerated renderer. A fake machine
 * supplies these facts through callbacks and counts how often the renderer is probed, so the tests
 * can check both the pick and the work done to reach it.
 */
#include <gtest/gtest.h>

#include "platform/backend/sdl/renderer_choice.h"

namespace meadow {
namespace {

// The machine as a test sets it up, counting what the choice asked.
struct Machine {
    bool gpu = true;
    std::string hint;
    std::optional<std::string> accelerated = "opengl: Mesa Intel(R) UHD Graphics 620";
    int probes = 0;

    // The callbacks hold a pointer to this Machine, so it must outlive the facts. Only the third
    // one counts its calls.
    RendererFacts Facts() {
        return {[this] { return gpu; }, [this] { return hint; },
                [this] {
                    ++probes;
                    return accelerated;
                }};
    }
};

TEST(RendererChoice, AnAcceleratedRendererOnlyOnARealGpu) {
    struct Case {
        const char* what;
        RendererRequest request;
        bool gpu;
        std::string hint;
        std::optional<std::string> accelerated;
        bool software;
        const char* because;  // a word of the note
    };
    // The rows also fix which fact wins: without a GPU, a request for acceleration or a hint of
    // opengl still gives an accelerated renderer, while Auto with no hint gives software.
    const Case cases[] = {
        {"a GPU", RendererRequest::Auto, true, "", "opengl: AMD Radeon RX 6600", false, "a GPU"},
        {"llvmpipe", RendererRequest::Auto, true, "", "opengl: llvmpipe (LLVM 15.0.6, 256 bits)", true, "llvmpipe"},
        {"softpipe", RendererRequest::Auto, true, "", "opengl: softpipe", true, "software rasteriser"},
        {"swrast", RendererRequest::Auto, true, "", "opengles2: Software Rasterizer (SWRAST)", true, "rasteriser"},
        {"no accelerated renderer", RendererRequest::Auto, true, "", std::nullopt, true, "no accelerated"},
        {"no GPU device", RendererRequest::Auto, false, "", "opengl: llvmpipe", true, "no GPU device"},
        {"asked for software", RendererRequest::Software, true, "", "opengl: AMD Radeon", true, "as asked"},
        {"asked for accelerated on llvmpipe", RendererRequest::Accelerated, false, "", "opengl: llvmpipe", false,
         "as asked"},
        {"asked for accelerated, none", RendererRequest::Accelerated, true, "", std::nullopt, true, "has none"},
        {"SDL_RENDER_DRIVER=software", RendererRequest::Auto, true, "software", "opengl: AMD Radeon", true,
         "SDL_RENDER_DRIVER"},
        {"SDL_RENDER_DRIVER=opengl without a GPU", RendererRequest::Auto, false, "opengl", "opengl: llvmpipe", false,
         "SDL_RENDER_DRIVER"},
    };
    for (const Case& c : cases) {
        Machine machine{c.gpu, c.hint, c.accelerated};
        const RendererPick pick = PickRenderer(c.request, machine.Facts());
        EXPECT_EQ(pick.software, c.software) << c.what << ": " << pick.why;
        // Several rows expect the same pick for different reasons, so the note must show that the
        // right rule decided.
        EXPECT_NE(pick.why.find(c.because), std::string::npos) << c.what << ": " << pick.why;
    }
}

TEST(RendererChoice, SoftwareIsPickedWithoutMakingAGlContextWhenThereIsNoGpu) {
    // The renderer keeps its default hardware name, so software cannot be picked here because of
    // the name.
    Machine machine{.gpu = false};
    EXPECT_TRUE(PickRenderer(RendererRequest::Auto, machine.Facts()).software);
    EXPECT_TRUE(PickRenderer(RendererRequest::Software, machine.Facts()).software);
    // Both picks share this machine, so a probe by either would show in the count.
    EXPECT_EQ(machine.probes, 0);
}

}  // namespace
}  // namespace meadow
