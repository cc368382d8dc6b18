// Plays one driver script in a real window, as the game's --script does, and reports what its last
// step cost: each frame's time (the world's step, the drawing and the present), the scene changes
// in it, and the process's peak memory. With --idle it then lets the window run as played
// (sleeping while nothing moves) and reports the CPU taken; with --soak it reports the memory
// every minute of that. One line per figure, read by meadow_bench_table:
//
//   renderer <what was picked and why>
//   frames <count> <ms> <ms> ...            the timed steps' frames, in order
//   scene-change <from> <to> <ms>           the frame that built the next scene and drew it first
//   cpu <% of a core> steps <frames a second> threads <n>     over the idle time
//   rss <seconds> <kB> heap <kB>            while soaking: the resident memory, and the heap in use
//   peak-rss <kB>
//
//   meadow_scene_run --suite letters|memory --renderer software|accelerated|auto --script FILE
//                    [--idle SECONDS] [--soak SECONDS]

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/suites.h"
#include "platform/backend/sdl/window_runner.h"
#include "platform/backend/sdl_offscreen/software_screen_capture.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/io/read_file.h"
#include "platform/io/resources.h"
#include "platform/services/services.h"
#include "platform/testing/driver.h"
#include "platform/testing/script_runner.h"

namespace meadow {
namespace {

constexpr double kStep = 1.0 / 60;
constexpr double kSoakSample = 60;

struct Options {
    std::string suite = "letters";
    RendererRequest renderer = RendererRequest::Software;
    std::string script;
    double idle = 0;
    double soak = 0;
};

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--suite")
            o.suite = value;
        else if (key == "--renderer")
            o.renderer = value == "accelerated" ? RendererRequest::Accelerated
                         : value == "auto"      ? RendererRequest::Auto
                                                : RendererRequest::Software;
        else if (key == "--script")
            o.script = value;
        else if (key == "--idle")
            o.idle = std::atof(value.c_str());
        else if (key == "--soak")
            o.soak = std::atof(value.c_str());
        else
            return std::nullopt;
    }
    if (argc % 2 == 0 || o.script.empty()) return std::nullopt;
    return o;
}

// The steps after the line "# moment" are timed; without it, the last step.
testing::ParsedScript SplitOffMoment(testing::ParsedScript& script, const std::string& text) {
    int momentLine = 0, line = 0;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        ++line;
        l.erase(0, l.find_first_not_of(" \t"));
        l.erase(l.find_last_not_of(" \t\r") + 1);
        if (l == "# moment") momentLine = line;
    }
    testing::ParsedScript moment;
    auto& steps = script.steps;
    const auto first = momentLine > 0 ? std::find_if(steps.begin(), steps.end(),
                                                     [&](const testing::ScriptStep& s) { return s.line > momentLine; })
                                      : steps.end() - 1;
    moment.steps.assign(first, steps.end());
    steps.erase(first, steps.end());
    return moment;
}

// A figure of /proc/self/status, in kB.
long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

int Threads() {
    int n = 0;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator("/proc/self/task", error);
         it != std::filesystem::directory_iterator(); ++it)
        ++n;
    return n;
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The driver's steps in the window, one drawn and shown frame each, timed while recording.
class TimedBackend : public testing::DriverBackend {
public:
    TimedBackend(GameWindow& window, World& world) : m_window(window), m_world(world) {}

    struct Frame {
        double ms;
        std::string scene;  // after the frame
    };
    bool recording = false;
    std::vector<Frame> frames;
    bool closed = false;

    void StepFrames(int count) override {
        for (int i = 0; i < count && !closed; ++i) {
            const auto start = std::chrono::steady_clock::now();
            closed = !m_window.StepFrame(kStep, true);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (recording) frames.push_back({ms, m_world.sceneName()});
        }
    }
    bool SaveScreenshot(const std::filesystem::path& png) override { return m_window.SaveScreenshot(png); }
    std::vector<HeardSound> HeardSince(double) const override { return {}; }

private:
    GameWindow& m_window;
    World& m_world;
};

int Run(const Options& options) {
    const auto text = ReadWholeFile(options.script);
    if (!text) {
        std::cout << "error cannot read " << options.script << "\n";
        return 2;
    }
    testing::ParsedScript setUp = testing::ParseScript(*text);
    if (!setUp.error.empty() || setUp.steps.empty()) {
        std::cout << "error " << (setUp.error.empty() ? "the script has no steps" : setUp.error) << "\n";
        return 2;
    }
    const testing::ParsedScript moment = SplitOffMoment(setUp, *text);

    // As the game's --script starts: its day, its seed, a data folder of its own.
    WallClock::SetFixed(testing::kDriverNow);
    Random::SeedShared(1);
    testing::ScratchDataFolder scratch;
    Services::Shared().SetScreenCapture(std::make_unique<SoftwareScreenCapture>(AssetsOf(Resources::Shared())));
    World world;
    const std::string first = RegisterSuite(world, options.suite);
    WindowOptions windowOptions;
    windowOptions.renderer = options.renderer;
    // Frames as fast as they go while timed; as played (vsync) when idle.
    windowOptions.vsync = options.idle > 0 || options.soak > 0;
    GameWindow window(world, std::move(windowOptions));
    if (!window.Open()) {
        std::cout << "error no window\n";
        return 1;
    }
    std::cout << "renderer " << window.rendererNote() << "\n";
    world.LoadSceneNow(first);
    TimedBackend backend(window, world);
    testing::Driver driver(world, backend);
    driver.SetPreferenceWriter(WriteScriptPreference);
    if (auto result = testing::RunScript(driver, setUp, "."); !result.ok) {
        std::cout << "error " << result.message << "\n";
        return 1;
    }
    const std::string before = world.sceneName();
    backend.recording = true;
    if (auto result = testing::RunScript(driver, moment, "."); !result.ok) {
        std::cout << "error " << result.message << "\n";
        return 1;
    }
    backend.recording = false;
    std::ostringstream frames;
    frames << "frames " << backend.frames.size();
    std::string scene = before;
    for (const auto& frame : backend.frames) {
        frames << " " << frame.ms;
        if (frame.scene != scene) std::cout << "scene-change " << scene << " " << frame.scene << " " << frame.ms << "\n";
        scene = frame.scene;
    }
    std::cout << frames.str() << "\n";
    if (options.idle > 0) {
        const auto wall = std::chrono::steady_clock::now();
        const double cpu = ProcessCpuSeconds();
        const auto steps = world.time().frameCount();
        window.RunFor(options.idle);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        std::cout << "cpu " << 100 * (ProcessCpuSeconds() - cpu) / seconds << " steps "
                  << static_cast<double>(world.time().frameCount() - steps) / seconds << " threads " << Threads()
                  << "\n";
    }
    for (double t = kSoakSample; t <= options.soak + 1e-6 && window.RunFor(kSoakSample); t += kSoakSample)
        std::cout << "rss " << t << " " << StatusKb("VmRSS") << " heap " << mallinfo2().uordblks / 1024 << std::endl;
    std::cout << "peak-rss " << StatusKb("VmHWM") << std::endl;
    return 0;
}

}  // namespace
}  // namespace meadow

int main(int argc, char** argv) {
    const auto options = meadow::Parse(argc, argv);
    if (!options) {
        std::cerr << "usage: meadow_scene_run --suite letters|memory --renderer software|accelerated --script FILE "
                     "[--idle SECONDS] [--soak SECONDS]\n";
        return 2;
    }
    return meadow::Run(*options);
}
