/*
 * Drives a world from the page's animation frames and forwards the page's events to it. Open reads
 * the build's tables and sets up metrics, sound, services and the renderer; Run must come after
 * it, because Frame draws with the renderer made there. Frame decides whether anything is due and,
 * if so, drains posted work, steps the world and draws it. The exported functions reach the
 * running loop through one global pointer, which Run sets.
 */
#include "platform/backend/web/browser_runner.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/backend/web/canvas_renderer.h"
#include "platform/backend/web/js_bridge.h"
#include "platform/backend/web/web_audio_device.h"
#include "platform/backend/web/web_metrics.h"
#include "platform/backend/web/web_services.h"
#include "platform/io/log.h"
#include "platform/io/read_file.h"
#include "platform/io/resources.h"
#include "platform/render/draw_collector.h"
#include "platform/services/services.h"
#include "platform/ui/text_entry.h"

namespace meadow {

class BrowserLoop {
public:
    BrowserLoop(World& world, BrowserOptions options) : m_world(world), m_options(options) {}

    bool Open();
    void Run();
    void Frame();

    // --- what the page reports (the exported functions below)
    void Pointer(int kind, int id, float x, float y);
    void Back() { m_world.input().PushBack(); }
    void SetPaused(bool paused);
    void Text(const char* utf8) { TextEntry::Of(m_world).Push(utf8); }
    void Backspace() { TextEntry::Of(m_world).Backspace(); }
    void Submit() { TextEntry::Of(m_world).Submit(); }
    World& world() { return m_world; }
    // Milliseconds each stepped frame took (step and drawing) since the last call, then forgotten.
    std::vector<double> TakeFrameCosts() { return std::exchange(m_frameCosts, {}); }

private:
    void Layout(int width, int height);
    bool Awake(double sinceStep) const;

    World& m_world;
    BrowserOptions m_options;
    std::unique_ptr<CanvasRenderer> m_renderer;
    // Null until Open; kept after the hand-over only to pass pauses on.
    WebAudioDevice* m_audio = nullptr;  // owned by Audio
    // The size as the page gave it, before Layout's clamp, so Frame's comparison settles even on
    // an empty canvas.
    int m_width = 0, m_height = 0;
    double m_lastFrame = 0;  // page seconds of the last animation frame
    double m_lastStep = 0;   // ... and of the last step
    double m_idle = 0;       // seconds of frames skipped since the last step, because nothing was due
    bool m_woken = true;     // posted work, or a resize, wants a frame
    bool m_paused = false;
    bool m_typing = false;
    std::vector<double> m_frameCosts;  // the last kKeptFrameCosts, for the page probe
    static constexpr std::size_t kKeptFrameCosts = 600;
};

namespace {
// Null before Run and after the running game is destroyed; the exported functions then do nothing.
BrowserLoop* g_loop = nullptr;
}

bool BrowserLoop::Open() {
    const auto indexText = ReadWholeFile(m_options.assetIndex);
    const auto index = indexText ? AssetIndex::Parse(*indexText) : std::nullopt;
    // Without the index there are no picture sizes or clip lengths, so opening fails; a missing
    // font table below is only logged.
    if (!index) {
        log::Error(std::string("no asset index at ") + m_options.assetIndex);
        return false;
    }
    auto shared = std::make_shared<const AssetIndex>(*index);
    std::shared_ptr<const FontTable> fonts;
    if (const auto table = ReadWholeFile(m_options.fontTable))
        if (auto parsed = FontTable::Parse(*table)) fonts = std::make_shared<const FontTable>(std::move(*parsed));
    if (!fonts) log::Error(std::string("no font table at ") + m_options.fontTable + "; text widths are guesses");

    const Resources& resources = Resources::Shared();
    InstallWebUiMetrics(m_world, resources, shared, fonts);
    auto audio = std::make_unique<WebAudioDevice>(resources, shared);
    m_audio = audio.get();
    Audio::SetDevice(std::move(audio));
    InstallBrowserServices();
    // The hook captures this loop, so the loop must live as long as the queue can call it.
    Services::Shared().Queue().SetWakeHook([this] { m_woken = true; });
    m_renderer = std::make_unique<CanvasRenderer>(resources);
    Layout(meadow_js_canvas_width(), meadow_js_canvas_height());
    return true;
}

void BrowserLoop::Layout(int width, int height) {
    m_width = width;
    m_height = height;
    // A canvas of zero width or height still gives the world a screen of at least 1 by 1.
    m_world.SetScreenSize({static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))});
    m_woken = true;
}

// On a canvas 600 pixels high, a page y of 50 becomes 550. A kind other than 0, 1 or 2 is dropped.
void BrowserLoop::Pointer(int kind, int id, float x, float y) {
    // The page gives canvas pixels from the top left; the world counts from the lower left.
    const Vec2 screen{x, static_cast<float>(m_height) - y};
    Input& input = m_world.input();
    if (kind == 0) input.PushPointerDown(screen, id);
    if (kind == 1) input.PushPointerMove(screen, id);
    if (kind == 2) input.PushPointerUp(screen, id);
}

void BrowserLoop::SetPaused(bool paused) {
    // A repeated report must not restart the clocks or discard the idle time gathered so far.
    if (paused == m_paused) return;
    m_paused = paused;
    if (m_audio) m_audio->SetPaused(paused);
    m_world.SetApplicationPaused(paused);
    // Time in the background is not game time.
    m_lastFrame = m_lastStep = meadow_js_now();
    m_idle = 0;
    m_woken = true;
}

// Reading the redraw flag clears it, so it is asked only when neither of the first two checks
// wants a frame; a flag left unread stays for a later call.
bool BrowserLoop::Awake(double sinceStep) const {
    return m_woken || m_world.input().HasPendingEvents() || meadow_js_take_redraw() != 0 ||
           sinceStep >= m_world.SecondsUntilWake();
}

void BrowserLoop::Frame() {
    const double now = meadow_js_now();
    const double sinceFrame = now - m_lastFrame;
    // Moved on before the pause check, so paused frames do not add up into one long frame.
    m_lastFrame = now;
    if (m_paused) return;
    const int width = meadow_js_canvas_width(), height = meadow_js_canvas_height();
    if (width != m_width || height != m_height) Layout(width, height);
    if (!Awake(now - m_lastStep)) {
        m_idle += sinceFrame;
        return;
    }
    // The stall of this frame clamped, the frames skipped while nothing was due in full.
    const double step = std::min(sinceFrame, m_options.maxStep) + m_idle;
    // With maxStep 0.1, a 2 s stall steps 0.1 s, but 0.5 s of skipped frames followed by a 0.02 s
    // frame steps 0.52 s.
    m_idle = 0;
    m_lastStep = now;
    // Cleared before the drain and the step, so a wake raised during either still brings another
    // frame.
    m_woken = false;

    Services& services = Services::Shared();
    services.Queue().Drain();
    m_world.Step(step);
    if (services.QuitRequested()) {
        emscripten_cancel_main_loop();
        meadow_js_goodbye();
        return;
    }
    const bool typing = TextEntry::Of(m_world).active();
    // The page is told only when the state changes, not on each frame.
    if (typing != m_typing) meadow_js_text_focus(typing ? 1 : 0);
    m_typing = typing;
    m_renderer->Render(BuildFrame(m_world));
    // At the limit the oldest cost makes room, so the list stays bounded when nobody collects it.
    if (m_frameCosts.size() == kKeptFrameCosts) m_frameCosts.erase(m_frameCosts.begin());
    m_frameCosts.push_back((meadow_js_now() - now) * 1000);
}

void BrowserLoop::Run() {
    g_loop = this;
    // The clocks start here, so loading done between Open and Run is not counted as game time.
    m_lastFrame = m_lastStep = meadow_js_now();
    // A rate of 0 ties the calls to the browser's requestAnimationFrame, and the last 0 makes this
    // call return at once. The loop is passed as a bare pointer.
    emscripten_set_main_loop_arg([](void* loop) { static_cast<BrowserLoop*>(loop)->Frame(); }, this, 0, 0);
}

BrowserGame::BrowserGame(World& world, BrowserOptions options)
    : m_loop(std::make_unique<BrowserLoop>(world, options)) {}
// Defined here because unique_ptr needs the complete BrowserLoop to delete it. The global is
// cleared only when it points to this game's loop.
BrowserGame::~BrowserGame() {
    if (g_loop == m_loop.get()) g_loop = nullptr;
}
bool BrowserGame::Open() { return m_loop->Open(); }
void BrowserGame::Run() { m_loop->Run(); }

World* BrowserWorld() { return g_loop ? &g_loop->world() : nullptr; }

std::vector<double> TakeBrowserFrameCosts() { return g_loop ? g_loop->TakeFrameCosts() : std::vector<double>{}; }

}  // namespace meadow

// What the page reports, as it happens; each lands in the next frame.
extern "C" {
// kind 0 down, 1 move, 2 up; canvas pixels from the top left.
EMSCRIPTEN_KEEPALIVE void meadow_pointer(int kind, int id, float x, float y) {
    if (meadow::g_loop) meadow::g_loop->Pointer(kind, id, x, y);
}
EMSCRIPTEN_KEEPALIVE void meadow_back() {
    if (meadow::g_loop) meadow::g_loop->Back();
}
EMSCRIPTEN_KEEPALIVE void meadow_set_paused(int paused) {
    // The page passes an integer; whatever is not 0 means paused.
    if (meadow::g_loop) meadow::g_loop->SetPaused(paused != 0);
}
EMSCRIPTEN_KEEPALIVE void meadow_text(const char* utf8) {
    if (meadow::g_loop) meadow::g_loop->Text(utf8);
}
EMSCRIPTEN_KEEPALIVE void meadow_text_backspace() {
    if (meadow::g_loop) meadow::g_loop->Backspace();
}
EMSCRIPTEN_KEEPALIVE void meadow_text_submit() {
    if (meadow::g_loop) meadow::g_loop->Submit();
}
}
