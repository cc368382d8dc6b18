#pragma once
// The matching game as the tests play it: the scene started through the driver, its timings, the
// tiles by index and a child's finger drawing from one tile to another.

#include <string>
#include <vector>

#include "alphabet/games/draw_line_between_two_point.h"
#include "alphabet/games/match_screen.h"
#include "platform/testing/driver.h"

namespace meadow::testing {

inline constexpr double kMatchFrame = 1.0 / 60;
inline constexpr double kMatchSlack = 0.05;
inline constexpr double kMatchStart = kMatchFrame;
// The tiles are laid out 0.1 s after the start; the last has grown 0.2 + 0.7 + 0.2 s later.
inline constexpr double kFirstLayout = kMatchStart + 0.1;
inline constexpr double kGrownAfterLayout = 1.1;
// From the pair that ends a set: praise after 1 s, the tiles gone after 2 s, the next laid out
// 0.5 s later.
inline constexpr double kPraiseAfterLastPair = 1;
inline constexpr double kClearedAfterLastPair = 2;
inline constexpr double kNextLayoutAfterLastPair = 2.5;

class MatchGame {
public:
    explicit MatchGame(Vec2 screen = {1280, 720});

    Driver d;
    ObjectMatchingScript& screen();
    DrawLineBetweenTwoPoint& drawer();

    void AdvanceTo(double gameTime);
    // Tile k (0 to 3 the top row, 4 to 7 the bottom) of the set on screen.
    static std::string Tile(int k);
    std::string TextOf(int k);
    Vec2 PointOf(int k);
    // The tile of the other row with the same letter.
    int PartnerOf(int k);
    bool Used(int k);
    // Press on tile a, slide onto tile b (at `offset` from its middle), lift.
    void Draw(int a, int b, Vec2 offset = {});
    // The four pairs of the set on screen; returns when the last was judged.
    double MakeAllPairs();
    // Line objects alive under "Lines", kept or being drawn.
    int LinesDrawn();
    // The set on screen, bottom row, in upper case.
    std::vector<std::string> SetOnScreen();
};

}  // namespace meadow::testing
