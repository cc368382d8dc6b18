#pragma once
// What the benchmark table measures on each screen, as driver scripts (the steps of tour/*.txt,
// played in a real window by meadow_scene_run from the suite's first scene):
//
// - a moment: the screen at its busiest. The steps after the line "# moment" are timed frame by
//   frame (without that line, the last step). A screen with no moment of its own is timed as it
//   opens.
// - an idle screen: left alone after the script; the CPU it then takes is measured.
// - a scene change: a tap on a menu button; the frame that builds the next screen and draws it.

#include <string>
#include <vector>

namespace meadow::bench {

struct SceneMoment {
    std::string suite;  // "letters" or "memory"
    std::string scene;
    std::string what;    // what the child is doing then
    std::string script;  // empty: not written yet, the screen is timed as it opens
};

// Every moment, the memory suite's too (their screens in progress have theirs to come).
const std::vector<SceneMoment>& SceneMoments();

// Opens `scene` and times its first seconds (after its first frame, which a scene change counts).
std::string AsOpened(const std::string& scene);

struct IdleScreen {
    std::string suite;
    std::string scene;
    std::string what;
    std::string script;  // leaves the screen as the child would see it still
};

// The screens measured while nothing is touched: every letters screen as it is once it has
// opened, the parent section's report panel, and the memory screens as each waits for a tap.
std::vector<IdleScreen> IdleScreens(const std::vector<std::pair<std::string, std::string>>& builtScenes);

struct MenuButton {
    std::string suite;
    std::string from;
    std::string button;
    std::string what;
    std::string before;  // the steps to the button (empty: `from` loaded, and 3.5 s)
};

const std::vector<MenuButton>& MenuButtons();
// The script of a tap on `button`: the next screen's first frame is in its timed steps.
std::string TapScript(const MenuButton& button);

}  // namespace meadow::bench
