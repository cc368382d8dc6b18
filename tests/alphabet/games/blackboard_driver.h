#pragma once
// Playing the blackboard in tests: the scene started through the driver, its two controllers, the
// stroke objects on the board, and strokes drawn as a finger draws them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alphabet/games/blackboard_draw_line.h"
#include "alphabet/games/blackboard_screen.h"
#include "platform/render/line_renderer.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {

// The board's centre and edges at 1280 x 720, in UI units from the screen's centre: the panel is
// the screen less 140 at each side (1000 wide) and 620 high around y = 10; its top 90 hold buttons.
inline constexpr float kBoardCentreY = 10;
inline constexpr float kBoardHalfWidth = 500;
inline constexpr float kBoardTopY = kBoardCentreY + 310 - 90;
inline constexpr float kBoardBottomY = kBoardCentreY - 310;

struct BlackBoard {
    explicit BlackBoard(Vec2 screenSize = {1280, 720})
        : d(LettersAt("BlackBoardScene", screenSize)),
          chalk(ControllerAt<BlackBoardDrawLine>(d, "DrawLine")),
          screen(ControllerAt<BlackBoardScript>(d, "BlackBoard")) {
        d.Frames(1);
    }

    // The stroke objects on the board, in drawing order.
    std::vector<LineRenderer*> Strokes() {
        std::vector<LineRenderer*> lines;
        for (const auto& child : d.Find("Lines")->children())
            if (!child->destroyRequested()) lines.push_back(child->GetComponent<LineRenderer>());
        return lines;
    }

    // Press at `from`, move through `moves` evenly spaced points to `to`, lift.
    void Stroke(Vec2 from, Vec2 to, int moves = 4) {
        d.Press(from);
        for (int i = 1; i <= moves; ++i) d.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
        d.Release();
    }

    // Strokes one under another across the board, each of `points` points.
    void Strokes(int count, int points = 5) {
        for (int i = 0; i < count; ++i) {
            const float y = 150 - 60 * static_cast<float>(i % 8);
            Stroke({-300, y}, {-300 + 20 * static_cast<float>(points - 1), y + 10}, points - 1);
        }
    }

    void TapOrFail(const std::string& path) { ASSERT_TRUE(d.Tap(path)) << d.lastError(); }

    Driver d;
    BlackBoardDrawLine& chalk;
    BlackBoardScript& screen;
};

inline void AdvanceTo(Driver& d, double t) { d.Advance(t - d.Now()); }

}  // namespace meadow::testing
