#include "bench/table/scene_moments.h"

#include <sstream>

namespace meadow::bench {
namespace {

// From the home to the menu, as every tour starts (so the screens shuffle as the tour's do).
constexpr const char* kToMenu = R"(
advance 0.5
tap PlayButton
advance 0.4
expect-scene ModeScene
advance 1
)";

// 200 strokes across the board in six colours and sizes, then the playback near its end: about
// 180 strokes are back on the board and more come in. A stroke of 0.2 s is 12 points; the
// recording plays for 0.2 s a stroke and 0.015 s a point.
std::string BlackboardPlayback() {
    std::ostringstream s;
    s << kToMenu << "tap BlackBoardButton\nadvance 0.2\nexpect-scene BlackBoardScene\n";
    const char* colours[] = {"Red", "Yellow", "Blue", "Purple", "Orange", "Green"};
    for (int k = 0; k < 200; ++k) {
        if (k % 10 == 0) s << "tap " << colours[(k / 10) % 6] << "Chalk\ntap Size" << 1 + (k / 10) % 6 << "Button\n";
        const int y = -260 + (k * 37) % 480;
        const int x = -420 + (k * 53) % 200;
        s << "drag " << x << "," << y << " " << x + 640 << "," << y + 60 - (k % 5) * 30 << " 0.2\n";
    }
    s << "tap PlayButton\nadvance 66\n# moment\nadvance 3\n";
    return s.str();
}

// The same 200 strokes, then a finger drawing with the close-up on.
std::string BlackboardCloseUp() {
    std::string s = BlackboardPlayback();
    s.erase(s.rfind("tap PlayButton"));
    s += R"(tap BlueChalk
tap Size3Button
press -380 190
move -350 210
# moment
drag -350,210 300,-150 1.5
)";
    return s;
}

std::string Join(const std::string& a, const std::string& b) { return a + b; }

}  // namespace

std::string AsOpened(const std::string& scene) {
    return "load " + scene + "\nadvance 0.1\n# moment\nadvance 3\n";
}

const std::vector<SceneMoment>& SceneMoments() {
    static const std::vector<SceneMoment> moments = {
        // --- letters
        {"letters", "InGameScreen", "the home opening: logo, play button, hint finger", R"(
load InGameScreen
advance 0.1
# moment
advance 3.5
)"},
        {"letters", "InGameScreen", "the parent section's report panel scrolled", R"(
advance 1
press -570 290
advance 2.2
release
tap ParentSectionContainer/Card/ReadButton
advance 0.5
# moment
drag 0,-150 0,150 0.5
)"},
        {"letters", "ModeScene", "the menu opening: eight buttons and the hint finger",
         Join(kToMenu, "load ModeScene\nadvance 0.1\n# moment\nadvance 3.5\n")},
        {"letters", "ReadScene", "the read burst: the picture tapped",
         Join(kToMenu, R"(tap ReadButton
advance 0.2
expect-scene ReadScene
advance 7
# moment
tap AlphabetImage
advance 1.5
)")},
        {"letters", "WriteScene", "the write screen mid-stroke, dots shown",
         Join(kToMenu, R"(tap DotLineButton
tap WriteUpperButton
advance 0.2
expect-scene WriteScene
advance 4.8
expect Letter text=A
# moment
drag -137,86.9 -238.8,-181 0.72
)")},
        {"letters", "SpellScene", "the spell celebration",
         Join(kToMenu, R"(tap SpellButton
advance 0.2
expect-scene SpellScene
advance 4.4
expect TableQuestions/100_8 text=F
tap TableQuestions/100_8
tap TableQuestions/100_3
# moment
tap TableQuestions/100_7
advance 6.5
)")},
        {"letters", "CardMiniScene", "a right card found, and the cheer",
         Join(kToMenu, R"(tap CardButton
advance 0.2
expect-scene CardMiniScene
advance 6.2
expect SmallCardTable/1001/Card/Object sprite=fish
# moment
tap SmallCardTable/1001/Card
advance 4.3
)")},
        {"letters", "ShapeMiniScene", "a shape dragged into its outline, and the walk-on",
         Join(kToMenu, R"(tap ShapeButton
advance 0.2
expect-scene ShapeMiniScene
advance 6.2
expect SmallCardTable/1003 sprite=Circle
# moment
drag SmallCardTable/1003 FinaleBox 0.6
advance 4
)")},
        {"letters", "MatchObjectScene", "a pair joined, then the next set coming in",
         Join(kToMenu, R"(tap MatchObjectButton
advance 0.2
expect-scene MatchObjectScene
advance 3.8
drag MatchGrid/0 MatchGrid/5 0.3
drag MatchGrid/1 MatchGrid/7 0.3
drag MatchGrid/3 MatchGrid/6 0.3
# moment
drag MatchGrid/2 MatchGrid/4 0.3
advance 3.6
)")},
        {"letters", "BlackBoardScene", "the playback of 200 strokes", BlackboardPlayback()},
        {"letters", "BlackBoardScene", "drawing with the close-up, 200 strokes on the board", BlackboardCloseUp()},

        // --- memory: the moments of the screens being built go here, each a script from the
        // memory home to the screen at its busiest (then "# moment" and the timed steps). Until
        // one is written the screen is timed as it opens.
        {"memory", "SplashScreen", "the memory home opening", ""},
        {"memory", "GameModeScreen", "the match set-up, players being chosen", ""},
        {"memory", "ChessInGame", "the board preview", ""},
        {"memory", "InGameScreen", "the 4-player card match during a right answer", ""},
    };
    return moments;
}

std::vector<IdleScreen> IdleScreens(const std::vector<std::pair<std::string, std::string>>& builtScenes) {
    std::vector<IdleScreen> screens;
    for (const auto& [suite, scene] : builtScenes) {
        // The letters home leaves its hint finger looping, which it may.
        const bool home = suite == "letters" && scene == "InGameScreen";
        screens.push_back({suite, scene, home ? "the home, its hint finger looping" : "as left once it has opened",
                           home ? "advance 8\n" : "load " + scene + "\nadvance 8\n"});
    }
    screens.push_back({"letters", "InGameScreen", "the parent section's report panel", R"(
advance 1
press -570 290
advance 2.2
release
tap ParentSectionContainer/Card/ReadButton
advance 8
)"});
    return screens;
}

const std::vector<MenuButton>& MenuButtons() {
    static const std::vector<MenuButton> buttons = {
        {"letters", "InGameScreen", "PlayButton", "home: play"},
        {"letters", "ModeScene", "ReadButton", "menu: read"},
        {"letters", "ModeScene", "WriteUpperButton", "menu: write upper case"},
        {"letters", "ModeScene", "WriteLowerButton", "menu: write lower case"},
        {"letters", "ModeScene", "SpellButton", "menu: spell"},
        {"letters", "ModeScene", "CardButton", "menu: cards"},
        {"letters", "ModeScene", "ShapeButton", "menu: shapes"},
        {"letters", "ModeScene", "MatchObjectButton", "menu: match"},
        {"letters", "ModeScene", "BlackBoardButton", "menu: blackboard"},
        {"letters", "ModeScene", "BackButton", "menu: back home"},
    };
    return buttons;
}

std::string TapScript(const MenuButton& button) {
    return "load " + button.from + "\nadvance 3.5\n# moment\ntap " + button.button + "\nadvance 1.5\n";
}

}  // namespace meadow::bench
