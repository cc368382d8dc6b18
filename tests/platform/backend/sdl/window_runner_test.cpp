#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/backend/sdl/window_runner.h"
#include "platform/services/services.h"
#include "platform/ui/label.h"
#include "platform/ui/text_input.h"
#include "tests/platform/backend/support/test_assets.h"

namespace meadow {
namespace {

// Watches what the world is told, frame by frame.
class Probe : public Component {
public:
    int frames = 0;
    int backs = 0;
    std::vector<Vec2> presses;
    std::vector<bool> pauses;
    std::vector<Vec2> screens;
    std::function<void(Probe&)> everyFrame;

    void Update() override {
        ++frames;
        Input& input = gameObject().world().input();
        if (input.GetPointerDown()) presses.push_back(input.pointerPosition());
        if (input.GetBackKeyDown()) ++backs;
        const Vec2 screen = gameObject().world().screenSize();
        if (screens.empty() || !(screens.back() == screen)) screens.push_back(screen);
        if (everyFrame) everyFrame(*this);
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

void PushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

// SDL timers run on a thread of their own: events they push wake the sleeping loop, as real ones do.
Uint32 PushLater(Uint32 /*interval*/, void* event) {
    SDL_PushEvent(static_cast<SDL_Event*>(event));
    return 0;
}

class WindowRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No display, no sound card: SDL's offscreen window, software renderer and dummy audio.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        // The window's pixels in plain memory: no GL behind the software renderer (Mesa leaks at exit).
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS), 0);
        options.width = 320;
        options.height = 240;
        options.assets = {};
        probe = world.CreateObject("probe").AddComponent<Probe>();
    }
    void TearDown() override {
        for (SDL_TimerID timer : timers) SDL_RemoveTimer(timer);
        SDL_QuitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS);
    }
    // Pushes `event` this long after the first frame (the window takes a while to open).
    void At(Uint32 ms, SDL_Event event) {
        events.push_back(std::make_unique<SDL_Event>(event));
        SDL_Event* pushed = events.back().get();
        auto earlier = probe->everyFrame;
        probe->everyFrame = [this, ms, pushed, earlier](Probe& p) {
            if (earlier) earlier(p);
            if (p.frames == 1) timers.push_back(SDL_AddTimer(ms, PushLater, pushed));
        };
    }
    // Runs the window and returns the seconds it was open.
    double Run() {
        const auto start = std::chrono::steady_clock::now();
        GameWindow window(world, options);
        EXPECT_TRUE(window.Open());
        window.Run();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    World world;
    WindowOptions options;
    Probe* probe = nullptr;
    std::vector<std::unique_ptr<SDL_Event>> events;
    std::vector<SDL_TimerID> timers;
};

TEST_F(WindowRunnerTest, SleepsWhileNothingIsDueAndWakesOnTimeForADelayedCall) {
    probe->Invoke("quit", 0.5f, PushQuit);
    const double open = Run();
    // On time, give or take a loaded machine: a missed wake would sleep a whole heartbeat (5 s).
    const double lateness = options.pacing.heartbeat / 4;
    EXPECT_GE(world.time().time(), 0.5);
    EXPECT_LT(world.time().time(), 0.5 + lateness);
    EXPECT_GT(open, 0.45);
    EXPECT_LT(open, 0.5 + 2 * lateness);  // the window's opening too
    // A frame to start and one to wake for the call; not 30.
    EXPECT_LE(probe->frames, 4);
}

TEST_F(WindowRunnerTest, WorkPostedFromAnotherThreadWakesTheSleepingLoop) {
    std::thread worker;
    std::chrono::steady_clock::time_point posted, ran;
    probe->everyFrame = [&](Probe& p) {
        if (p.frames != 1) return;
        worker = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            posted = std::chrono::steady_clock::now();
            Services::Shared().Queue().Post([&] {
                ran = std::chrono::steady_clock::now();
                PushQuit();
            });
        });
    };
    Run();
    worker.join();
    // A loop that did not wake would run the work at its next heartbeat (5 s).
    EXPECT_LT(std::chrono::duration<double>(ran - posted).count(), options.pacing.heartbeat / 4);
    EXPECT_LE(probe->frames, 3);
}

TEST_F(WindowRunnerTest, DrawsEveryFrameWhenSomethingAnimates) {
    probe->everyFrame = [](Probe& p) { p.gameObject().world().RequestNextFrame(); };
    probe->Invoke("quit", 0.5f, PushQuit);
    Run();
    // About 30 at 60 Hz; a loop that slept would draw two or three.
    EXPECT_GE(probe->frames, 10);
}

TEST_F(WindowRunnerTest, MapsMouseAndKeysAndPausesInTheBackground) {
    SDL_Event down{}, up{}, escape{}, background{}, foreground{}, quit{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 10, 30};
    up = down;
    up.type = up.button.type = SDL_MOUSEBUTTONUP;
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    background.type = SDL_APP_DIDENTERBACKGROUND;
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    quit.type = SDL_QUIT;
    At(100, down);
    At(130, up);
    At(160, escape);
    At(200, background);
    At(500, foreground);
    At(600, escape);
    At(700, quit);
    Run();
    ASSERT_EQ(probe->presses.size(), 1u);
    EXPECT_EQ(probe->presses[0], (Vec2{10, 210}));  // 240 high: y from the bottom
    EXPECT_EQ(probe->backs, 2);
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    // The last frame ran at 0.6 s, of which 0.3 s were in the background and are not game time:
    // about 0.3 s, where counting the background would make 0.6 s (margins for late events).
    EXPECT_GT(world.time().time(), 0.1);
    EXPECT_LT(world.time().time(), 0.5);
}

// The runner's window: the only one open.
SDL_Window* OpenWindow() {
    for (Uint32 id = 1; id < 1000; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

TEST_F(WindowRunnerTest, TypingGoesToTheFocusedTextInputWhileItHasTheFocus) {
    GameObject& field = world.CreateObject("name");
    field.AddComponent<Label>();
    auto* input = field.AddComponent<TextInput>();
    std::vector<std::string> submitted;
    input->onSubmit.Add([&](const std::string& text) { submitted.push_back(text); });
    std::vector<bool> textInputOn;
    probe->everyFrame = [&](Probe& p) {
        if (p.frames == 1) input->Select();
        textInputOn.push_back(SDL_IsTextInputActive() == SDL_TRUE);
    };
    auto typed = [](const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        return e;
    };
    auto key = [](SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        return e;
    };
    At(50, typed("ab"));
    At(80, key(SDLK_BACKSPACE));
    At(110, typed("c\xc3\xa9"));
    At(140, key(SDLK_RETURN));
    At(200, key(SDLK_a));  // one more frame, to see the text input off
    At(250, [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        return quit;
    }());
    Run();
    EXPECT_EQ(submitted, (std::vector<std::string>{"ac\xc3\xa9"}));
    ASSERT_GE(textInputOn.size(), 3u);
    EXPECT_TRUE(textInputOn[1]);       // focused in frame 1: on from the frame after
    EXPECT_FALSE(textInputOn.back());  // enter gave the focus up
}

TEST_F(WindowRunnerTest, AResizedWindowResizesTheGameArea) {
    probe->everyFrame = [](Probe& p) {
        if (p.frames == 1) SDL_SetWindowSize(OpenWindow(), 300, 300);
        if (p.screens.size() == 2) PushQuit();
    };
    Run();
    // Square: bars above and below a 4:3 game area.
    EXPECT_EQ(probe->screens, (std::vector<Vec2>{{320, 240}, {300, 225}}));
}

TEST_F(WindowRunnerTest, PlaysClipsThroughTheMixer) {
    testing_support::TestAssetFolder folder;
    folder.AddWav("Sounds/beep", 0.2);
    Resources resources(folder.root());
    options.assets = AssetsOf(resources);
    auto* source = probe->gameObject().AddComponent<AudioSource>();
    std::vector<bool> playing;
    probe->Invoke("play", 0.05f, [source] {
        source->clip = Audio::LoadClip("Sounds/beep");
        source->Play();
    });
    probe->InvokeRepeating("watch", 0.1f, 0.1f, [source, &playing] { playing.push_back(source->isPlaying()); });
    probe->Invoke("quit", 0.75f, PushQuit);
    Run();
    ASSERT_GE(playing.size(), 6u);
    EXPECT_TRUE(playing[0]);       // 0.05 s into a 0.2 s clip
    EXPECT_FALSE(playing.back());  // almost half a second past its end
}

TEST_F(WindowRunnerTest, ALoopingClipPlaysOnPastItsEnd) {
    testing_support::TestAssetFolder folder;
    folder.AddWav("Sounds/tune", 0.2);
    Resources resources(folder.root());
    options.assets = AssetsOf(resources);
    auto* source = probe->gameObject().AddComponent<AudioSource>();
    probe->Invoke("play", 0.05f, [source] {
        source->clip = Audio::LoadClip("Sounds/tune");
        source->loop = true;
        source->Play();
    });
    bool playingLater = false;
    probe->Invoke("look", 0.7f, [source, &playingLater] { playingLater = source->isPlaying(); });
    probe->Invoke("quit", 0.75f, PushQuit);
    Run();
    EXPECT_TRUE(playingLater);  // three times the clip's length on
}

// Last: nothing clears the shared quit flag.
TEST_F(WindowRunnerTest, QuitsWhenTheGameAsksTheServicesTo) {
    probe->Invoke("quit", 0.2f, [] { Services::Shared().Quit(); });
    const double open = Run();
    // Not at the next heartbeat (5 s), nor never.
    EXPECT_LT(open, options.pacing.heartbeat / 2);
    EXPECT_GE(world.time().time(), 0.2);
}

}  // namespace
}  // namespace meadow
