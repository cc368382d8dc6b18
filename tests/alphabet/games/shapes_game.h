#pragma once
// The shapes game as the tests play it: the scene started through the driver, its timings, and a
// child's hand that drags cards onto the outline.

#include <cstdint>
#include <string>

#include "alphabet/games/finale_object_script.h"
#include "alphabet/games/shapes_screen.h"
#include "platform/testing/driver.h"

namespace meadow::testing {

inline constexpr double kShapesFrame = 1.0 / 60;
// Each wait ends within a frame of its time; a check this far either side of a moment is safe.
inline constexpr double kShapesSlack = 0.05;
// The scene starts one frame after it is built: the walk 0.5 s later, the cards 2.5 s after that
// and the bubble 3 s after the cards.
inline constexpr double kShapesStart = kShapesFrame;
inline constexpr double kFirstDeal = kShapesStart + 3.0;
inline constexpr double kFirstBubble = kFirstDeal + 3.0;
// After a right drop: the next question begins 4 s later and is dealt 2.5 s after that.
inline constexpr double kNextQuestionAfterDrop = 4.0;
inline constexpr double kLaterDealAfterStart = 2.5;
// A child's drag from the row to the gap.
inline constexpr double kShapesDragSeconds = 0.3;

class ShapesGame {
public:
    explicit ShapesGame(std::uint32_t seed = 1);

    Driver d;
    ShapeSceneScript& screen();
    FinaleObjectScript& target();

    void AdvanceTo(double gameTime);
    // The path of the row's card showing `shape`, or of the n-th card showing another shape.
    std::string CardShowing(const std::string& shape);
    std::string RightCard();
    std::string WrongCard(int n = 0);
    // Drags the card onto the middle of the outline and lets go; returns the time it was let go.
    double DropOnTarget(const std::string& card);
    // A right drop, then the wait for the next question to be dealt (or for the result panel).
    void AnswerAndWait();
    float StarFill(int question);
    float DoneStarFill(int star);
    // The hero's marks are parts of this width (the screen's, in UI units).
    float BaseWidth();
};

}  // namespace meadow::testing
