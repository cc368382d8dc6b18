#pragma once
// Runs a world in a browser page until the game quits: one step and one drawing per animation
// frame of the page while anything moves, none while nothing is due; the canvas is the game area
// (the page letterboxes it); touch, pen and mouse as pointers, Escape and the back gesture as the
// back key; sound through WebAudio; the browser's services; the data folder in the page's
// IndexedDB (the page syncs it after every file the game replaces).
//
// The page has put the assets' text files, the asset index and the font table in the file system
// before main() runs (site/boot.js).
//
//   World world; ... register the scenes ...
//   BrowserGame game(world);
//   if (!game.Open()) return 1;
//   world.LoadSceneNow(first);
//   game.Run();   // returns at once; the page calls the frames from then on

#include <memory>
#include <vector>

#include "platform/core/world.h"

namespace meadow {

struct BrowserOptions {
    const char* assetIndex = "/meadow/assets-index.json";
    const char* fontTable = "/meadow/font-metrics.bin";
    double maxStep = 0.1;  // a longer stall (a slow load, a busy page) is not game time
};

class BrowserLoop;

class BrowserGame {
public:
    explicit BrowserGame(World& world, BrowserOptions options = {});
    ~BrowserGame();
    BrowserGame(const BrowserGame&) = delete;
    BrowserGame& operator=(const BrowserGame&) = delete;

    // Metrics, sound and services for the page; false (logged) when the build's files are missing.
    bool Open();
    // Hands the frames to the page's animation loop. The game lives on after main() returns:
    // this object must too.
    void Run();

private:
    std::unique_ptr<BrowserLoop> m_loop;
};

// The world the page runs; nullptr before Run.
World* BrowserWorld();
// Milliseconds each stepped frame took (its step and its drawing) since the last call.
std::vector<double> TakeBrowserFrameCosts();

}  // namespace meadow
