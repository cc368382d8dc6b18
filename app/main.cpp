// Crayon Meadow: reads the command line, sets up the platform, registers the chosen suite and
// runs it in a window, headless, or headless under a driver script.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/options.h"
#include "app/suites.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/native/curl_fetcher.h"
#include "platform/backend/native/xdg_address_opener.h"
#include "platform/backend/sdl/window_runner.h"
#include "platform/backend/sdl_render/ui_metrics.h"
#include "platform/core/random.h"
#include "platform/io/data_folder.h"
#include "platform/io/log.h"
#include "platform/io/resources.h"
#include "platform/services/services.h"
#include "platform/testing/driver.h"
#include "platform/testing/script_runner.h"

namespace meadow {
namespace {

const auto kProcessStart = std::chrono::steady_clock::now();

// Quits after the asked game time and reports when the first frame was presented: a frame's
// Update runs after the previous frame was drawn, so the second Update marks the first picture.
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
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                  kProcessStart)
                                .count();
            std::printf("first frame presented after %lld ms\n", static_cast<long long>(ms));
            std::fflush(stdout);
        }
        if (!quitAfter) return;
        const double left = *quitAfter - world.time().time();
        if (left <= 0)
            Services::Shared().Quit();
        else
            world.RequestWakeAfter(left);  // a still window sleeps; wake it in time
    }
};

void AddRunWatch(World& world, const GameOptions& options) {
    GameObject& watch = world.CreateObject("RunWatch");
    world.MarkPersistent(watch);
    auto* w = watch.AddComponent<RunWatch>();
    w->quitAfter = options.quitAfterSeconds;
    w->reportStartup = std::getenv("MEADOW_REPORT_STARTUP") != nullptr;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void SetUpPlatform(const GameOptions& options) {
    if (!options.assetsDir.empty()) Resources::SetRoot(options.assetsDir);
    if (!options.dataDir.empty()) DataFolder::SetOverride(options.dataDir);
    if (options.seed) Random::SeedShared(*options.seed);
}

int RunScript(const GameOptions& options) {
    auto text = ReadFile(options.script);
    if (!text) {
        std::cerr << "cannot read the script " << options.script << "\n";
        return 2;
    }
    std::string firstScene;
    testing::DriverOptions driverOptions;
    driverOptions.seed = options.seed.value_or(1);
    if (!options.dataDir.empty()) driverOptions.dataDir = options.dataDir;
    driverOptions.registerScenes = [&](World& world) {
        firstScene = RegisterSuite(world, options.suite);
    };
    testing::Driver driver(std::move(driverOptions));
    driver.world().LoadSceneNow(options.scene.empty() ? firstScene : options.scene);
    const auto result = testing::RunScript(driver, testing::ParseScript(*text), options.screenshotDir);
    if (!result.ok) {
        std::cerr << options.script << ": " << result.message << "\n";
        return 1;
    }
    std::cout << options.script << ": every step passed\n";
    return 0;
}

int RunHeadless(const GameOptions& options) {
    World world;
    HeadlessRunner runner(world);
    const std::string first = RegisterSuite(world, options.suite);
    AddRunWatch(world, options);
    if (!world.LoadSceneNow(options.scene.empty() ? first : options.scene)) return 2;
    while (!Services::Shared().QuitRequested()) runner.StepFrames(1);
    return 0;
}

int RunWindow(const GameOptions& options) {
    // The window installs its own alert dialog.
    Services& services = Services::Shared();
    services.SetFetcher(std::make_unique<CurlFetcher>(services.Queue()));
    services.SetAddressOpener(std::make_unique<XdgAddressOpener>());
    World world;
    WindowOptions window;
    window.fullscreen = options.fullscreen;
    // The first scene sizes its sprites and labels as it is built: the real sizes must be there.
    InstallUiMetrics(world, window.assets);
    const std::string first = RegisterSuite(world, options.suite);
    AddRunWatch(world, options);
    if (!world.LoadSceneNow(options.scene.empty() ? first : options.scene)) return 2;
    return RunInWindow(world, window);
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
    if (!options.script.empty()) return RunScript(options);
    if (options.headless) return RunHeadless(options);
    return RunWindow(options);
}
