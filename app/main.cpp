// Crayon Meadow: reads the command line, sets up the platform, registers the chosen suite and
// runs it in a window, headless, or under a driver script (headless or in the window).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/options.h"
#include "app/suites.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/native/curl_fetcher.h"
#include "platform/backend/native/xdg_address_opener.h"
#include "platform/backend/sdl_offscreen/software_screen_capture.h"
#include "platform/backend/sdl/window_runner.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/io/data_folder.h"
#include "platform/io/log.h"
#include "platform/io/read_file.h"
#include "platform/io/resources.h"
#include "platform/services/services.h"
#include "platform/testing/driver.h"
#include "platform/testing/script_runner.h"
#include "platform/testing/window_backend.h"

namespace meadow {
namespace {

const auto kProcessStart = std::chrono::steady_clock::now();

// With MEADOW_REPORT_STARTUP set, the start-up benchmark reads this line.
void ReportStartup() {
    if (!std::getenv("MEADOW_REPORT_STARTUP")) return;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProcessStart).count();
    std::printf("first frame presented after %lld ms\n", static_cast<long long>(ms));
    std::fflush(stdout);
}

// Quits after the asked game time and, headless, reports the first frame: a frame's Update runs
// after the previous frame was drawn, so the second Update marks the first picture. (The window
// reports its first present itself.)
class RunWatch : public Component {
public:
    std::optional<double> quitAfter;
    bool reportStartup = false;

    void Update() override {
        World& world = gameObject().world();
        if (world.time().frameCount() < 2) {
            world.RequestNextFrame();
            return;
        }
        if (reportStartup) {
            reportStartup = false;
            ReportStartup();
        }
        if (!quitAfter) return;
        const double left = *quitAfter - world.time().time();
        if (left <= 0)
            Services::Shared().Quit();
        else
            world.RequestWakeAfter(left);  // a still window sleeps; wake it in time
    }
};

void AddRunWatch(World& world, const GameOptions& options, bool reportStartup) {
    GameObject& watch = world.CreateObject("RunWatch");
    world.MarkPersistent(watch);
    auto* w = watch.AddComponent<RunWatch>();
    w->quitAfter = options.quitAfterSeconds;
    w->reportStartup = reportStartup;
}

// The network fetcher, started at the first fetch: most runs never fetch, and its worker thread
// has no place on the way to the first frame.
class FetcherOnFirstUse : public Fetcher {
public:
    explicit FetcherOnFirstUse(MainThreadQueue& queue) : m_queue(queue) {}
    void Fetch(std::string address, FetchLimits limits, FetchCallback done) override {
        if (!m_fetcher) m_fetcher = std::make_unique<CurlFetcher>(m_queue);
        m_fetcher->Fetch(std::move(address), limits, std::move(done));
    }

private:
    MainThreadQueue& m_queue;
    std::unique_ptr<CurlFetcher> m_fetcher;
};

// The assets of an installed game sit in <prefix>/share/crayon-meadow beside <prefix>/bin; a game
// run from its build tree finds none there and keeps the build's own folder.
std::filesystem::path InstalledAssets() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path assets = program.parent_path().parent_path() / "share" / "crayon-meadow";
    return std::filesystem::is_directory(assets, error) ? assets : std::filesystem::path{};
}

void SetUpPlatform(const GameOptions& options) {
    log::SetStderrLevel(options.verbose ? log::Level::Info : log::Level::Warning);
    if (!options.assetsDir.empty())
        Resources::SetRoot(options.assetsDir);
    else if (const auto installed = InstalledAssets(); !installed.empty())
        Resources::SetRoot(installed);
    log::Info("assets from " + Resources::Shared().Root().string());
    if (!options.dataDir.empty()) DataFolder::SetOverride(options.dataDir);
    if (options.seed) Random::SeedShared(*options.seed);
}

std::optional<testing::ParsedScript> ReadScript(const std::string& file) {
    auto text = ReadWholeFile(file);
    if (!text) {
        std::cerr << "cannot read the script " << file << "\n";
        return std::nullopt;
    }
    testing::ParsedScript script = testing::ParseScript(*text);
    if (!script.suite.empty() && script.suite != "letters" && script.suite != "memory") {
        std::cerr << file << ": there is no suite \"" << script.suite << "\"\n";
        return std::nullopt;
    }
    return script;
}

// The suite a script names, else the command line's.
std::string SuiteOf(const GameOptions& options, const std::optional<testing::ParsedScript>& script) {
    return script && !script->suite.empty() ? script->suite : options.suite;
}

int ScriptVerdict(const GameOptions& options, const testing::ScriptResult& result) {
    if (!result.ok) {
        std::cerr << options.script << ": " << result.message << "\n";
        return 1;
    }
    std::cout << options.script << ": every step passed\n";
    return 0;
}

int RunHeadlessScript(const GameOptions& options) {
    const auto script = ReadScript(options.script);
    if (!script) return 2;
    std::string firstScene;
    testing::DriverOptions driverOptions;
    driverOptions.seed = options.seed.value_or(1);
    if (!options.dataDir.empty()) driverOptions.dataDir = options.dataDir;
    driverOptions.registerScenes = [&](World& world) {
        firstScene = RegisterSuite(world, SuiteOf(options, script));
    };
    testing::Driver driver(std::move(driverOptions));
    driver.SetPreferenceWriter(WriteScriptPreference);
    driver.world().LoadSceneNow(options.scene.empty() ? firstScene : options.scene);
    return ScriptVerdict(options, testing::RunScript(driver, *script, options.screenshotDir));
}

int RunHeadless(const GameOptions& options) {
    World world;
    HeadlessRunner runner(world);
    const std::string first = RegisterSuite(world, options.suite);
    AddRunWatch(world, options, true);
    if (!world.LoadSceneNow(options.scene.empty() ? first : options.scene)) return 2;
    while (!Services::Shared().QuitRequested()) runner.StepFrames(1);
    return 0;
}

// The game in a window, as played or under a script: one start-up for both, so a script sees
// what a child would.
int RunWindow(const GameOptions& options) {
    std::optional<testing::ParsedScript> script;
    std::optional<testing::ScratchDataFolder> scratch;
    if (!options.script.empty()) {
        script = ReadScript(options.script);
        if (!script) return 2;
        // As the headless driver starts a game: its day, its seed, a data folder of its own unless
        // one is given, so the window's shuffles and screens are the same.
        WallClock::SetFixed(testing::kDriverNow);
        Random::SeedShared(options.seed.value_or(1));
        if (options.dataDir.empty()) scratch.emplace();
    }
    // The window installs its own alert dialog.
    Services& services = Services::Shared();
    services.SetFetcher(std::make_unique<FetcherOnFirstUse>(services.Queue()));
    services.SetAddressOpener(std::make_unique<XdgAddressOpener>());
    services.SetScreenCapture(std::make_unique<SoftwareScreenCapture>(AssetsOf(Resources::Shared())));
    World world;
    const std::string first = RegisterSuite(world, SuiteOf(options, script));
    AddRunWatch(world, options, false);
    WindowOptions windowOptions;
    windowOptions.fullscreen = options.fullscreen;
    windowOptions.renderer = options.renderer;
    windowOptions.firstFrameShown = ReportStartup;
    windowOptions.logSounds = script.has_value();
    windowOptions.vsync = !script || options.realTime;
    // The window first: the first scene must be laid out with the window's sprite and text
    // metrics, and load its music on the window's sound device.
    GameWindow window(world, std::move(windowOptions));
    if (!window.Open()) return 1;
    if (!world.LoadSceneNow(options.scene.empty() ? first : options.scene)) return 2;
    if (!script) {
        window.Run();
        return 0;
    }
    testing::WindowBackend backend(window, {.step = 1.0 / 60, .realTime = options.realTime});
    testing::Driver driver(world, backend);
    driver.SetPreferenceWriter(WriteScriptPreference);
    return ScriptVerdict(options, testing::RunScript(driver, *script, options.screenshotDir));
}

}  // namespace
}  // namespace meadow

int main(int argc, char** argv) {
    using namespace meadow;
    const ParsedOptions parsed = ParseGameOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "crayon-meadow: " << parsed.error << "\n\n" << GameUsage();
        return 2;
    }
    const GameOptions& options = parsed.options;
    if (options.help) {
        std::cout << GameUsage();
        return 0;
    }
    SetUpPlatform(options);
    if (options.headless) return options.script.empty() ? RunHeadless(options) : RunHeadlessScript(options);
    return RunWindow(options);
}
