#pragma once
// Plain-text driver scripts: one step a line, `#` starts a comment. Points are UI units from the
// centre of the screen (x right, y up), the same numbers scene builders use. A comment line
// "# suite: NAME" before the first step names the suite the script plays (letters, memory).
//
//   tap PATH                      press and release on the object's collider
//   press X Y [FINGER] | move X Y [FINGER] | release [FINGER]    finger 1 unless told
//   drag FROM TO SECONDS          FROM and TO are PATH or X,Y
//   back                          the device back key
//   type TEXT                     into the focused text input
//   advance SECONDS               at most kMostSeconds (an hour)
//   expect PATH active|hidden|text=...|sprite=...|alpha>=A|fill>=F|colour=R,G,B[,A]
//   expect PATH line-from=X,Y line-to=X,Y [within=D]   either end may be left out
//   expect-sound PATH [WITHIN SECONDS]
//   expect-scene NAME
//   load NAME                     replace the scene now (a tour reaching a screen directly)
//   store KEY int N | store KEY string TEXT   a stored preference, as a family's device holds it
//   restart                       a new game on the same data folder, at the first scene
//   screenshot FILE               a relative path inside the screenshot folder (no "..", not absolute)
//
// Numbers are decimal with a full stop whatever the locale, finite, at most a million in size.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/math.h"

namespace meadow::testing {

// Either an object path or a point in UI units.
struct Target {
    std::string path;
    std::optional<Vec2> point;
};

struct ScriptStep {
    enum class Kind {
        Tap, Press, Move, Release, Drag, Back, Type, Advance, Expect, ExpectSound, ExpectScene, Load, Store, Restart,
        Screenshot
    };
    enum class Check { Active, Hidden, Text, Sprite, AlphaAtLeast, FillAtLeast, Colour, LineEnds };
    // How far a line's end may be from the expected point, in UI units, unless the step says.
    static constexpr float kLineTolerance = 2;
    // How far each colour channel may be from the expected value: under one step of 255.
    static constexpr float kColourTolerance = 0.5f / 255;
    // The longest advance or drag a step may ask for: an hour of game time.
    static constexpr double kMostSeconds = 3600;

    Kind kind = Kind::Advance;
    int line = 0;
    Target from;  // tap/press/move/drag start; the path of expect and expect-sound
    Target to;    // drag end
    double seconds = 0;
    bool hasSeconds = false;
    Check check = Check::Active;
    int finger = 1;     // press, move, release
    std::string value;  // text, sprite, scene name, file name, sound path, typed text, stored text
    std::string key;    // store: the preference's key
    bool storesInt = false;   // store: intValue is stored, else `value`
    std::int32_t intValue = 0;
    float number = 0;   // alpha or fill bound; the tolerance of line ends
    Color colour;
    bool hasAlpha = false;  // the colour check includes alpha
    std::optional<Vec2> lineFrom, lineTo;
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::string suite;  // from "# suite: NAME"; empty: the one the command line names
    std::string error;  // "line N: ..." when the script cannot be read
};

ParsedScript ParseScript(const std::string& text);

}  // namespace meadow::testing
