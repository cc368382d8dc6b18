#pragma once
// The write scene as the tests play it: started in upper or lower case, with the timings of its
// opening, and a child's hand that traces a letter along its strokes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alphabet/letters/draw_line.h"
#include "alphabet/letters/write_screen.h"
#include "data/content/strokes/letter_strokes.h"
#include "platform/testing/driver.h"

namespace meadow::testing {

// The first letter is presented (its touch and back button on) this long after the scene starts,
// by the timeline of the write screen: strip after 0.35 s, first tile enlarged 26 x 0.05 + 0.9 s
// later, marked 0.1 s after that, and the presentation's 0.1 + 1.5 + 0.5 s, with a frame's slack
// per wait.
inline constexpr double kFirstLetterReady = 0.35 + 26 * 0.05 + 0.9 + 0.1 + 0.1 + 1.5 + 0.5 + 0.2;
// A presentation after a strip tap: 0.1 + 1.5 + 0.5 s and the slack.
inline constexpr double kPresentation = 2.2;
// A child's finger, in UI units a second.
inline constexpr float kChildSpeed = 400;

struct WriteSceneOptions {
    bool upperCase = true;
    bool dots = false;
    bool autoPlay = true;
    // Letters numbers left enabled (all when empty).
    std::vector<int> enabled;
    std::uint32_t seed = 1;
    Vec2 screenSize{1280, 720};
};

class WriteScene {
public:
    explicit WriteScene(WriteSceneOptions options = {});

    Driver d;
    WriteSceenScript& screen();
    DrawLine& drawLine();

    // Lets the opening run until the first letter can be traced.
    void WaitForFirstLetter();
    // The strip tile for letter number `n`, by its name "n_p".
    std::string Tile(int n) const;
    // Traces every stroke of the letter on the sheet: a press at the first point, a drag along the
    // stroke at a child's speed, a release.
    void Trace(char letter);
    // The letter's strokes in UI units, as the sheet shows them now.
    std::vector<std::vector<Vec2>> StrokesOnScreen(char letter);
    // Whether the stored flag was seen raised since the last call.
    bool FlagWasRaised();

private:
    std::shared_ptr<const LetterStrokes> m_letters;
    std::vector<int> m_enabled;
    class FlagWatch* m_watch = nullptr;
};

// The praise clip heard since `since`, if any.
std::optional<std::string> PraiseHeard(Driver& d, double since);

}  // namespace meadow::testing
