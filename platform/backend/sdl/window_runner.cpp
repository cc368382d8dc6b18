#include "platform/backend/sdl/window_runner.h"

#include <SDL_opengl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/backend/sdl/letterbox.h"
#include "platform/backend/sdl/pointer_mapper.h"
#include "platform/backend/sdl/sdl_alert_dialog.h"
#include "platform/backend/sdl/sdl_audio_device.h"
#include "platform/audio/deferred_audio_device.h"
#include "platform/backend/sdl_offscreen/file_clip_lengths.h"
#include "platform/backend/sdl_offscreen/png_image.h"
#include "platform/backend/sdl_render/frame_renderer.h"
#include "platform/backend/sdl_render/free_memory.h"
#include "platform/backend/sdl_render/ui_metrics.h"
#include "platform/io/log.h"
#include "platform/render/draw_collector.h"
#include "platform/services/scripted_alert_dialog.h"
#include "platform/services/services.h"
#include "platform/ui/text_entry.h"

namespace meadow {
namespace {

double SecondsBetween(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// A GPU shows itself as a device node: Mesa's drivers under /dev/dri, NVIDIA's own as /dev/nvidia0.
bool HasGpuDevice() {
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidia0", error)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
}

// "opengl: llvmpipe (LLVM 15.0.6, 256 bits)": the renderer's driver, and what GL says draws.
std::string Describe(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return "an unknown renderer";
    std::string description = info.name;
    if (description.rfind("opengl", 0) == 0) {
        // The renderer's context is current once it is made.
        using GetString = const GLubyte*(APIENTRY*)(GLenum);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const GLubyte* gl = getString ? getString(GL_RENDERER) : nullptr;
        if (gl) description += std::string(": ") + reinterpret_cast<const char*>(gl);
    }
    return description;
}

}  // namespace

class WindowLoop {
public:
    WindowLoop(World& world, WindowOptions options) : m_world(world), m_options(std::move(options)) {}
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    bool Open();
    void Run();
    bool StepFrame(double seconds, bool draw);
    bool SaveScreenshot(const std::filesystem::path& png);
    const LoggingAudioDevice* sounds() const { return m_soundLog; }

    const std::string& rendererNote() const { return m_rendererNote; }
    bool RunUntil(Uint64 deadline);

private:
    bool OpenRenderer();
    void StartAudio();
    void OpenAudio();
    void Layout();
    // False when the window was closed.
    bool HandleEvents();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void SetPaused(bool background, bool minimised);
    bool Paused() const { return m_background || m_minimised; }
    // Steps the world; false when the game asked to quit during the step.
    bool Step(double seconds);
    SDL_Rect GameRect() const;
    // What changed, into the renderer's output.
    void Draw();
    // Shows what Draw drew; nothing when nothing changed.
    void Present();
    // Sleeps up to `seconds`, less when an event comes; returns the time slept.
    static double Sleep(double seconds);

    World& m_world;
    WindowOptions m_options;
    bool m_videoStarted = false;
    WindowPtr m_window;
    RendererPtr m_renderer;
    std::shared_ptr<TtfFonts> m_fonts;  // the renderer's and the UI metrics'; main thread only
    std::unique_ptr<FrameRenderer> m_frame;
    bool m_software = false;                 // SDL's software renderer, into the window's own surface
    const DrawnArea* m_drawn = nullptr;      // by the last Draw, not yet shown
    SdlAudioDevice* m_audio = nullptr;  // owned by Audio; null without a sound device, or before it opened
    DeferredAudioDevice* m_deferredAudio = nullptr;  // owned by Audio
    LoggingAudioDevice* m_soundLog = nullptr;  // owned by Audio; null unless asked for
    PointerMapper m_pointer;
    GameArea m_area;
    std::string m_rendererNote;
    std::string m_shownScene;  // whose pictures the renderer holds
    bool m_shownFirstFrame = false;
    bool m_quit = false;
    bool m_background = false;
    bool m_minimised = false;
};

namespace {

// Pictures are big allocations that come and go with the scenes. Left to itself glibc raises the
// size it maps on its own after the first is freed, and later ones stay in the heap, which does
// not shrink: each is mapped on its own, and given back when it goes. A sprite or a label of
// 128 x 128 pixels counts: a scene's hundred small ones left holes in the heap as they went.
void KeepPicturesOutOfTheHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
}

}  // namespace

bool WindowLoop::Open() {
    KeepPicturesOutOfTheHeap();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::Error(std::string("no video: ") + SDL_GetError());
        return false;
    }
    m_videoStarted = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (m_options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window.reset(SDL_CreateWindow(m_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    m_options.width, m_options.height, flags));
    if (!m_window) {
        log::Error(std::string("no window: ") + SDL_GetError());
        return false;
    }
    if (!OpenRenderer()) return false;
    m_fonts = std::make_shared<TtfFonts>(FindAndika(m_options.assets.fontFolder));
    InstallUiMetrics(m_world, m_options.assets, m_fonts);
    // SDL's software renderer draws into the window's own surface.
    FrameRenderer::ScreenSurface screen;
    if (m_software) screen = [window = m_window.get()] { return SDL_GetWindowSurface(window); };
    m_frame = std::make_unique<FrameRenderer>(m_renderer.get(), m_options.assets, *m_fonts, std::move(screen));
    StartAudio();
    Services::Shared().SetAlertDialog(std::make_unique<SdlAlertDialog>(m_window.get(), Services::Shared().Queue()));
    // Work posted from any thread (a finished fetch) wakes the sleeping loop.
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    Services::Shared().Queue().SetWakeHook([wakeEvent] {
        SDL_Event wake{};
        wake.type = wakeEvent;
        SDL_PushEvent(&wake);
    });
    Layout();
    return true;
}

bool WindowLoop::OpenRenderer() {
    const Uint32 vsync = m_options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    RendererFacts facts;
    facts.gpuDevice = HasGpuDevice;
    facts.driverHint = [] {
        const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        return std::string(hint ? hint : "");
    };
    facts.accelerated = [&]() -> std::optional<std::string> {
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
        if (!m_renderer) return std::nullopt;
        return Describe(m_renderer.get());
    };
    const RendererPick pick = PickRenderer(m_options.renderer, facts);
    m_software = pick.software;
    if (pick.software) {
        m_renderer.reset();
        // Left to itself SDL hands the software renderer's window surface to a GL texture, which on
        // a machine without a GPU is the software rasteriser again, threads and all.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!m_renderer) {
        log::Error(std::string("no renderer: ") + SDL_GetError());
        return false;
    }
    m_rendererNote = pick.why;
    log::Info("drawing with " + m_rendererNote);
    return true;
}

void WindowLoop::StartAudio() {
    // Sounds wait for the device until the first frame is shown (OpenAudio).
    auto deferred = std::make_unique<DeferredAudioDevice>(std::make_unique<FileClipLengths>(m_options.assets.resource));
    m_deferredAudio = deferred.get();
    std::unique_ptr<AudioDevice> device = std::move(deferred);
    if (m_options.logSounds) {
        auto logged = std::make_unique<LoggingAudioDevice>(std::move(device));
        m_soundLog = logged.get();
        device = std::move(logged);
    }
    Audio::SetDevice(std::move(device));
}

void WindowLoop::OpenAudio() {
    auto mixer = std::make_unique<SdlAudioDevice>(m_options.assets.resource);
    // No sound card: the clips go on playing silently, ending on time as they would.
    if (!mixer->ok()) return;
    m_audio = mixer.get();
    m_deferredAudio->Attach(std::move(mixer));
    if (Paused()) m_audio->SetPaused(true);
}

WindowLoop::~WindowLoop() {
    // The alert holds the window; the audio device must close before SDL does.
    if (m_window) {
        Services::Shared().Queue().SetWakeHook({});
        Services::Shared().SetAlertDialog(std::make_unique<ScriptedAlertDialog>(Services::Shared().Queue()));
    }
    Audio::SetDevice(nullptr);
    m_frame.reset();
    m_fonts.reset();
    m_renderer.reset();
    m_window.reset();
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowLoop::Layout() {
    // The window's own size: the software renderer's output only follows at its next frame.
    // No high-DPI request, so window points and pixels are the same.
    int outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSizeInPixels(m_window.get(), &outputWidth, &outputHeight);
    m_area = Letterbox(outputWidth, outputHeight);
    m_pointer.SetWindow(m_area, outputWidth, outputHeight);
    m_world.SetScreenSize({static_cast<float>(m_area.width), static_cast<float>(m_area.height)});
}

void WindowLoop::SetPaused(bool background, bool minimised) {
    const bool was = Paused();
    m_background = background;
    m_minimised = minimised;
    if (was == Paused()) return;
    if (m_audio) m_audio->SetPaused(Paused());
    m_world.SetApplicationPaused(Paused());
}

void WindowLoop::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Layout();
            if (m_frame) m_frame->Forget();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            if (m_frame) m_frame->Forget();
            break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(m_background, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(m_background, false); break;
        default: break;
    }
}

void WindowLoop::Handle(const SDL_Event& event) {
    TextEntry& text = TextEntry::Of(m_world);
    switch (event.type) {
        case SDL_QUIT: m_quit = true; return;
        case SDL_WINDOWEVENT: HandleWindow(event.window); return;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: SetPaused(true, m_minimised); return;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false, m_minimised); return;
        case SDL_TEXTINPUT: text.Push(event.text.text); return;
        case SDL_KEYDOWN:
            if (!text.active()) break;
            if (event.key.keysym.sym == SDLK_BACKSPACE) text.Backspace();
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER))
                text.Submit();
            break;
        default: break;
    }
    m_pointer.Apply(event, m_world.input());
}

bool WindowLoop::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    return !m_quit;
}

double WindowLoop::Sleep(double seconds) {
    if (seconds <= 0) return 0;
    const Uint64 before = SDL_GetPerformanceCounter();
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
    return SecondsBetween(before, SDL_GetPerformanceCounter());
}

bool WindowLoop::Step(double seconds) {
    Services& services = Services::Shared();
    services.Queue().Drain();
    m_world.Step(seconds);
    // A new scene brings its own pictures: those of the last go before its first frame loads them.
    if (m_world.sceneName() != m_shownScene) {
        m_shownScene = m_world.sceneName();
        m_frame->ReleasePictures();
        GiveBackFreedMemory();
    }
    if (services.QuitRequested()) return false;  // asked for during this frame, which need not be drawn
    // Text input (and a phone's on-screen keyboard) only while a text field has the focus.
    const bool typing = TextEntry::Of(m_world).active();
    if (typing && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!typing && SDL_IsTextInputActive()) SDL_StopTextInput();
    return true;
}

SDL_Rect WindowLoop::GameRect() const { return {m_area.x, m_area.y, m_area.width, m_area.height}; }

void WindowLoop::Draw() { m_drawn = &m_frame->RenderChanges(BuildFrame(m_world), GameRect(), m_software); }

bool WindowLoop::RunUntil(Uint64 deadline) {
    const FramePacing& pacing = m_options.pacing;
    Uint64 last = SDL_GetPerformanceCounter();
    double slept = 0;
    auto left = [deadline] {
        const Uint64 now = SDL_GetPerformanceCounter();
        return now >= deadline ? 0.0 : SecondsBetween(now, deadline);
    };
    while (HandleEvents()) {
        if (left() <= 0) return true;
        if (Paused()) {
            // Time in the background is not game time.
            Sleep(std::min(pacing.heartbeat, left()));
            last = SDL_GetPerformanceCounter();
            slept = 0;
            continue;
        }
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        const double step = StepSeconds(SecondsBetween(last, frameStart), slept, pacing);
        last = frameStart;
        if (!Step(step)) return false;
        Draw();
        Present();

        const double frameSeconds = SecondsBetween(frameStart, SDL_GetPerformanceCounter());
        const double wake = m_options.sleepWhenIdle ? m_world.SecondsUntilWake() : 0;
        slept = Sleep(std::min(SleepSeconds(wake, frameSeconds, pacing), std::max(0.0, left())));
    }
    return false;
}

void WindowLoop::Run() { RunUntil(~Uint64{0}); }

void WindowLoop::Present() {
    if (!m_drawn || m_drawn->nothing()) return;
    if (m_drawn->whole) {
        SDL_RenderPresent(m_renderer.get());
    } else {
        // The software renderer draws into the window's surface: show the parts it drew.
        SDL_RenderFlush(m_renderer.get());
        SDL_UpdateWindowSurfaceRects(m_window.get(), m_drawn->rects.data(), static_cast<int>(m_drawn->rects.size()));
    }
    m_drawn = nullptr;
    if (m_shownFirstFrame) return;
    m_shownFirstFrame = true;
    if (m_options.firstFrameShown) m_options.firstFrameShown();
    OpenAudio();
}

bool WindowLoop::StepFrame(double seconds, bool draw) {
    if (!HandleEvents() || !Step(seconds)) return false;
    if (!draw) return true;
    Draw();
    Present();
    return true;
}

bool WindowLoop::SaveScreenshot(const std::filesystem::path& png) {
    // Read before presenting: what the back buffer holds after a present is undefined. The
    // software renderer's surface holds what the window shows, brought up to date as every frame is.
    if (m_software)
        Draw();
    else
        m_frame->Render(BuildFrame(m_world), GameRect());
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    bool saved = false;
    if (!pixels || SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                                        pixels->pitch) != 0)
        log::Warning(std::string("cannot read the window's pixels: ") + SDL_GetError());
    else
        saved = SavePng(pixels.get(), png);
    if (m_software)
        Present();
    else
        SDL_RenderPresent(m_renderer.get());
    return saved;
}

GameWindow::GameWindow(World& world, WindowOptions options)
    : m_loop(std::make_unique<WindowLoop>(world, std::move(options))) {}
GameWindow::~GameWindow() = default;
bool GameWindow::Open() { return m_loop->Open(); }
void GameWindow::Run() { m_loop->Run(); }
bool GameWindow::RunFor(double seconds) {
    const auto ticks = static_cast<Uint64>(std::max(0.0, seconds) * static_cast<double>(SDL_GetPerformanceFrequency()));
    return m_loop->RunUntil(SDL_GetPerformanceCounter() + ticks);
}
bool GameWindow::StepFrame(double seconds, bool draw) { return m_loop->StepFrame(seconds, draw); }
bool GameWindow::SaveScreenshot(const std::filesystem::path& png) { return m_loop->SaveScreenshot(png); }
const LoggingAudioDevice* GameWindow::sounds() const { return m_loop->sounds(); }
const std::string& GameWindow::rendererNote() const { return m_loop->rendererNote(); }

}  // namespace meadow
