// The bare SDL2 window the game is measured against: a 1280 x 720 window with SDL's software or
// accelerated renderer, cleared to one colour, and nothing else. It prints when its first frame was
// shown, then waits for events (as a still game should) or, with --frames N, draws N frames as fast
// as they go and prints how long one took.
//
//   meadow_bare_window --renderer software|accelerated [--frames N]

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

void DrawFrame(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 242, 230, 204, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    bool software = true;
    int frames = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--renderer") == 0 && i + 1 < argc) {
            software = std::strcmp(argv[++i], "accelerated") != 0;
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: meadow_bare_window --renderer software|accelerated [--frames N]\n");
            return 2;
        }
    }
    // SDL's software renderer, all the way to the screen: left to itself SDL would hand its window
    // surface to a GL texture.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE);
    // As the game plays: vsync on, unless frames are being timed.
    const Uint32 vsync = frames > 0 ? 0 : SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) | vsync)
               : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        return 1;
    }
    DrawFrame(renderer);
    std::printf("first frame presented\n");
    std::fflush(stdout);
    if (frames > 0) {
        std::vector<double> ms;
        for (int i = 0; i < frames; ++i) {
            SDL_PumpEvents();
            const auto start = std::chrono::steady_clock::now();
            DrawFrame(renderer);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(ms.begin(), ms.end());
        std::printf("frame ms median %.3f p95 %.3f max %.3f\n", ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back());
    } else {
        SDL_Event event;
        while (SDL_WaitEvent(&event) && event.type != SDL_QUIT)
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) DrawFrame(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
