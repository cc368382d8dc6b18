#pragma once
// Playing the memory suite in tests: a driver started at a scene, and the colour board played as
// children play it: choosing the players, rolling on their panels, tapping the pieces they saw.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/suites.h"
#include "memory/board/board_screen.h"
#include "memory/board/player_panel.h"
#include "platform/testing/driver.h"

namespace meadow::testing {

inline DriverOptions MemoryAt(std::string scene, std::uint32_t seed = 1) {
    DriverOptions options;
    options.registerScenes = RegisterMemorySuite;
    options.scene = std::move(scene);
    options.seed = seed;
    return options;
}

template <class T>
T& ComponentAt(Driver& d, std::string_view path) {
    GameObject* object = d.Find(path);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) throw std::runtime_error("no component at " + std::string(path));
    return *component;
}

inline ChessManagesScript& Board(Driver& d) { return ComponentAt<ChessManagesScript>(d, "ChessInGame"); }

// The colour preview, from the moment it starts: the first piece at 0.5 s, the last at 2.9 s,
// covered again at 6.3 s, "Go" at 6.6 s and the first turn at 7.1 s.
inline constexpr double kFirstPieceShown = 0.5;
inline constexpr double kLastPieceShown = 2.9;
inline constexpr double kAllCovered = 6.3;
inline constexpr double kFirstTurn = 7.1;
// A roll shows its colour 0.6 s and a frame after the tap; a check takes about 2.05 s.
inline constexpr double kRollShows = 0.6;
inline constexpr double kCheckLasts = 2.05;
inline constexpr double kStep = 1.0 / 60;

inline const char* const kTapEffect = "Sounds/fx/tap";
inline const char* const kRollEffect = "Sounds/fx/roll";
inline const char* const kMoveEffect = "Sounds/fx/move";
inline const char* const kRightEffect = "Sounds/fx/right";
inline const char* const kWrongEffect = "Sounds/fx/wrong";
inline const char* const kCollectEffect = "Sounds/fx/collect";
inline const char* const kWinEffect = "Sounds/fx/win";

// "Point_01" to "Point_25", in board order.
inline std::string PointName(int index) {
    const int n = index + 1;
    return (n < 10 ? "Point_0" : "Point_") + std::to_string(n);
}
inline std::string CoverOf(int index) { return PointName(index) + "/ChessPiece/ChessButton"; }
inline std::string CircleOf(int index) { return PointName(index) + "/ChessPiece/ColorBg"; }

// The choice button of a player count (1 is with the computer).
inline std::string ChoiceButton(int players) {
    return players == 1 ? "WithComputerButton" : "With" + std::to_string(players) + "PlayerButton";
}

// Taps a player count and play, and closes the how-to-play panel when it shows. The preview starts
// then; returns the game time it started at.
inline double ChoosePlayers(Driver& d, int players) {
    d.Frames(1);
    EXPECT_TRUE(d.Tap(ChoiceButton(players))) << d.lastError();
    EXPECT_TRUE(d.Tap("PlayButton")) << d.lastError();
    if (d.IsActive("HowToPlay")) {
        EXPECT_TRUE(d.Tap("HowToPlayClosed")) << d.lastError();
    }
    return d.Now();
}

// Path of the panel whose turn it is ("TopTable/1_ChessPlayer").
inline std::string TurnPanel(Driver& d) {
    PlayerScript* player = Board(d).SelectedPlayer;
    if (!player) throw std::runtime_error("no player has the turn");
    return player->gameObject().parentObject()->name() + "/" + player->gameObject().name();
}

// The board circle of the colour the die shows on `panel` ("Dice-Red" gives "colour-circle-red").
inline std::string RolledCircle(Driver& d, const std::string& panel) {
    const std::string die = d.SpriteName(panel + "/ColorBg").value_or("");
    std::string colour = die.substr(die.find('-') + 1);
    for (char& c : colour) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "colour-circle-" + colour;
}

// Board points whose piece is still covered and whose circle shows `circle` (as in the preview).
inline std::vector<int> CoveredPointsOf(Driver& d, const std::string& circle) {
    std::vector<int> points;
    for (int i = 0; i < 25; ++i)
        if (d.IsActive(CoverOf(i)) && d.SpriteName(CircleOf(i)) == circle) points.push_back(i);
    return points;
}

inline std::vector<int> CoveredPoints(Driver& d) {
    std::vector<int> points;
    for (int i = 0; i < 25; ++i)
        if (d.IsActive(CoverOf(i))) points.push_back(i);
    return points;
}

// Plays until the computer's turn ends (its roll and pick take their time by themselves), or rolls
// for a child and taps a covered piece: one of the rolled colour when `findIt`, else another.
// Returns the point tapped (-1 for the computer's turn).
inline int PlayTurn(Driver& d, bool findIt) {
    const std::string panel = TurnPanel(d);
    ChessManagesScript& board = Board(d);
    if (board.SelectedPlayer->isAI) {
        PlayerScript* computer = board.SelectedPlayer;
        for (int frames = 0; frames < 60 * 10 && board.SelectedPlayer == computer && !board.isGameOver; ++frames)
            d.Frames(1);
        return -1;
    }
    EXPECT_TRUE(d.Tap(panel + "/Button")) << d.lastError();
    d.Advance(kRollShows + 2 * kStep);
    const std::vector<int> matching = CoveredPointsOf(d, RolledCircle(d, panel));
    int point = -1;
    if (findIt) {
        if (!matching.empty()) point = matching.front();
    } else {
        for (int i : CoveredPoints(d))
            if (std::find(matching.begin(), matching.end(), i) == matching.end()) {
                point = i;
                break;
            }
    }
    if (point < 0) throw std::runtime_error("no piece to tap on " + panel);
    EXPECT_TRUE(d.Tap(CoverOf(point))) << d.lastError();
    d.Advance(kCheckLasts + 2 * kStep);
    return point;
}

// From the first turn on: every child finds their colour, the computer plays as it does, until
// the game is over.
inline void PlayToTheEnd(Driver& d) {
    for (int turns = 0; turns < 400 && !Board(d).isGameOver; ++turns) PlayTurn(d, true);
}

}  // namespace meadow::testing
