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

// The letters home left alone until its second hint round fades the finger in (the first round
// starts at 0.4 s, a round takes 7 s and the next comes 5 s later): the idle time that follows
// begins with the 5 s the finger moves (fading in, pulsing, fading out), as the program's own
// figure does, which measures the first round.
constexpr const char* kHomeHintRound = "advance 14.3\n";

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

// --- the memory suite. Each script starts on the memory home of a first launch, as the game does;
// the set-ups follow tour/20-25, whose fixed seed and clock deal the same boards and cards.

// The colour board for two, past the player-count choice and how to play: the colour preview
// begins.
constexpr const char* kBoardPreview = R"(
load ChessInGame
advance 0.5
expect ChoosePlayer active
tap With2PlayerButton
tap PlayButton
expect HowToPlay active
tap HowToPlayClosed
)";

// One turn of the board: the die rolled on the player's panel, then the piece of that colour
// tapped, and the token's flight to the middle and on.
struct BoardTurn {
    const char* table;  // "TopTable" or "BottomTable"
    const char* die;
    const char* piece;
};

std::string PlayTurn(const BoardTurn& turn) {
    std::ostringstream s;
    s << "tap " << turn.table << "/1_ChessPlayer/Button\nadvance 0.7\nexpect " << turn.table
      << "/1_ChessPlayer/ColorBg sprite=" << turn.die << "\ntap Point_" << turn.piece << "/ChessPiece/ChessButton\n";
    return s.str();
}

// The first eight turns of the board of seed 1, then the ninth: its roll, and the won token in the
// middle and flying into the player's count.
std::string BoardMidTurn() {
    const BoardTurn turns[] = {{"TopTable", "Dice-Green", "01"},  {"BottomTable", "Dice-Gray", "06"},
                               {"TopTable", "Dice-Yellow", "04"}, {"BottomTable", "Dice-Blue", "03"},
                               {"TopTable", "Dice-Black", "05"},  {"BottomTable", "Dice-Green", "02"},
                               {"TopTable", "Dice-Blue", "12"},   {"BottomTable", "Dice-Blue", "13"}};
    std::ostringstream s;
    s << kBoardPreview << "advance 7.2\nexpect PauseButton active\n";
    for (const BoardTurn& turn : turns) s << PlayTurn(turn) << "advance 2.1\n";
    s << "# moment\n" << PlayTurn({"TopTable", "Dice-Black", "10"}) << R"(advance 1.3
expect TokenParent/Token active
advance 0.75
expect TopTable/1_ChessPlayer/Count/Token active
advance 0.3
)";
    return s.str();
}

// The card match of four players, hard cards, five each, once the faces are shown: Green locked
// out by a wrong picture, Blue's timer running.
constexpr const char* kFourPlayerMatch = R"(
store NUM_OF_CARD_PER_PLAYER int 5
store DIFFICULTY_LEVEL int 3
load InGameScreen
advance 0.3
expect Answer/Card/Back/Hand active
tap Answer/Card/Back
advance 8.4
expect Answer/Card/lbl_AreYouReady text=READY
advance 2.4
expect User1/Card/Face alpha>=1
tap User2/Card/Face
expect LeftStrip active
tap Right_Table/bus
expect User2/Card/Lock active
advance 1.1
tap User3/Card/Face
advance 0.8
expect User3/Card/TimerBar active
)";

// A tournament of four, one card each, its first match played to the podium.
constexpr const char* kFourPlayerTournamentFirstMatch = R"(
store IsTournamentModeOn int 1
store IsTournamentProgresSaved int 1
store IsTournament4PlayerOn int 1
store arrTrnPlayers string Mia,Leo,Zoe,Sam
store isDebugOn int 1
load InGameScreen
advance 0.3
tap Answer/Card/Back
advance 10.8
tap User1/Card/Face
tap Right_Table/rabbit
advance 2
tap User2/Card/Face
tap Right_Table/whale
advance 2
tap User3/Card/Face
tap Right_Table/tree
advance 2.9
expect PodiumScreen active
)";

// The bracket after the first match, as the podium's next button opens it.
constexpr const char* kToBracket = R"(
tap PodiumScreen/Card/NextButton
expect 4PlayerTournament/L0M1/Indicator active
)";

// The memory home of a first launch, its privacy notice answered.
constexpr const char* kMemoryHome = R"(
advance 0.5
expect PrivacyContainer active
tap PrivacyOkayButton
expect PrivacyContainer hidden
)";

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

        // --- memory
        {"memory", "SplashScreen", "the memory home: its settings, then how to play, opened and closed",
         Join(kMemoryHome, R"(# moment
tap SettingsButton
expect SFXButton/Label text=ON
advance 0.5
tap HowToPlayButton
expect HelpScreen active
advance 0.5
tap HelpCloseButton
expect HelpScreen hidden
advance 0.5
)")},
        {"memory", "GameModeScreen", "the match set-up, players being chosen", R"(
load GameModeScreen
advance 0.2
expect SelectPlayer text=Select 2 or 3 player from list
# moment
tap HardButton
expect SelectPlayer text=Select 2 or 3 or 4 player from list
expect PLAYER4/CheckBox sprite=checked_checkbox
tap PLAYER1/CheckBox
advance 0.3
tap PLAYER1/CheckBox
advance 0.3
tap PLAYER3/CheckBox
advance 0.3
tap MediumButton
expect SelectPlayer text=Select 2 or 3 player from list
advance 0.3
tap PLAYER1/avatar
expect AvatarSelect active
tap Avatar4Button
expect PLAYER1/avatar sprite=frog
advance 0.3
)"},
        {"memory", "ChessInGame", "the board preview: the colours shown under the countdown", Join(kBoardPreview, R"(# moment
advance 3.5
expect Point_25/ChessPiece/ColorBg active
advance 3.7
expect PauseButton active
)")},
        {"memory", "ChessInGame", "the board game mid-turn: the die rolled, a won token to the middle and the count",
         BoardMidTurn()},
        {"memory", "InGameScreen", "the 4-player card match during a right answer", Join(kFourPlayerMatch, R"(# moment
tap Left_Table/panda
advance 1.1
expect MovingCard active
advance 0.7
expect User3/Card/CardCountBg/lbl_CardCount text=4
)")},
        {"memory", "InGameScreen", "the tournament bracket of four, after the first match",
         Join(kFourPlayerTournamentFirstMatch, Join("# moment\n", Join(kToBracket, "advance 2\n")))},
    };
    return moments;
}

std::vector<IdleScreen> IdleScreens(const std::vector<std::pair<std::string, std::string>>& builtScenes) {
    std::vector<IdleScreen> screens;
    for (const auto& [suite, scene] : builtScenes) {
        if (suite != "letters") continue;
        // The letters home leaves its hint finger looping, which it may.
        const bool home = scene == "InGameScreen";
        screens.push_back({suite, scene, home ? "the home, its hint finger looping" : "as left once it has opened",
                           home ? kHomeHintRound : "load " + scene + "\nadvance 8\n"});
    }
    screens.push_back({"letters", "InGameScreen", "the parent section's report panel", R"(
advance 1
press -570 290
advance 2.2
release
tap ParentSectionContainer/Card/ReadButton
advance 8
)"});
    // The memory screens as a child leaves them: each waits for a tap in its own way.
    screens.push_back({"memory", "SplashScreen", "the home, its privacy notice answered", Join(kMemoryHome, "advance 8\n")});
    screens.push_back({"memory", "GameModeScreen", "the set-up as it opens", "load GameModeScreen\nadvance 8\n"});
    screens.push_back({"memory", "ChessInGame", "the player-count choice", "load ChessInGame\nadvance 8\n"});
    screens.push_back({"memory", "ChessInGame", "a turn waiting for its roll (the panel pulses, pieces wobble)",
                       Join(kBoardPreview, "advance 7.2\nexpect PauseButton active\nadvance 3\n")});
    screens.push_back({"memory", "InGameScreen", "the deal waiting for its tap (the hand)",
                       "load InGameScreen\nadvance 8\nexpect Answer/Card/Back/Hand active\n"});
    screens.push_back({"memory", "InGameScreen", "the match, the faces shown, nobody tapping", R"(
load InGameScreen
advance 0.3
tap Answer/Card/Back
advance 12
expect User1/Card/Face alpha>=1
)"});
    screens.push_back({"memory", "InGameScreen", "the tournament bracket of four, after the first match",
                       Join(kFourPlayerTournamentFirstMatch, Join(kToBracket, "advance 8\n"))});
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
        // The memory home is the suite's first scene: a second visit would show its advert.
        {"memory", "SplashScreen", "PlayButton", "memory home: play (the board)", Join(kMemoryHome, "advance 3\n")},
        {"memory", "ChessInGame", "ChoosePlayer/Card/CloseButton", "board: the choice's close (home)"},
        {"memory", "ChessInGame", "PauseScreen/Card/ExitButton", "board: pause, home",
         Join(kBoardPreview, "advance 7.2\ntap PauseButton\nexpect PauseScreen active\n")},
        {"memory", "GameModeScreen", "CardPerPlayerContainer/Card/PlayButton", "set-up: go, play (the card match)",
         "load GameModeScreen\nadvance 3.5\ntap GoButton\nexpect CardPerPlayerContainer active\nadvance 1.2\n"},
        {"memory", "GameModeScreen", "TournamentModeButton", "set-up: tournament (its first match)"},
        {"memory", "GameModeScreen", "BackButton", "set-up: back home"},
        {"memory", "InGameScreen", "ExitScreen/Card/ExitButton", "card match: pause, exit (the set-up)",
         "load InGameScreen\nadvance 3.5\ntap PauseButton\nexpect ExitScreen active\n"},
        {"memory", "InGameScreen", "TournamentProgress/Card/HomeButton", "tournament bracket: home (the set-up)",
         Join(kFourPlayerTournamentFirstMatch, Join(kToBracket, "advance 1\n"))},
    };
    return buttons;
}

std::string TapScript(const MenuButton& button) {
    const std::string before = button.before.empty() ? "load " + button.from + "\nadvance 3.5\n" : button.before;
    return before + "expect-scene " + button.from + "\n# moment\ntap " + button.button + "\nadvance 1.5\n";
}

}  // namespace meadow::bench
