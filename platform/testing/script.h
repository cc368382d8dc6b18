#pragma once
// Plain-text driver scripts: one step a line, `#` starts a comment. Points are UI units from the
// centre of the screen (x right, y up), the same numbers scene builders use.
//
//   tap PATH                      press and release on the object's collider
//   press X Y | move X Y | release
//   drag FROM TO SECONDS          FROM and TO are PATH or X,Y
//   back                          the device back key
//   advance SECONDS
//   expect PATH active|hidden|text=...|sprite=...|alpha>=A
//   expect-sound PATH [WITHIN SECONDS]
//   expect-scene NAME
//   load NAME                     replace the scene now (a tour reaching a screen directly)
//   screenshot FILE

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
    enum class Kind { Tap, Press, Move, Release, Drag, Back, Advance, Expect, ExpectSound, ExpectScene, Load, Screenshot };
    enum class Check { Active, Hidden, Text, Sprite, AlphaAtLeast };

    Kind kind = Kind::Advance;
    int line = 0;
    Target from;  // tap/press/move/drag start; the path of expect and expect-sound
    Target to;    // drag end
    double seconds = 0;
    bool hasSeconds = false;
    Check check = Check::Active;
    std::string value;  // text, sprite, scene name, file name, sound path
    float number = 0;   // alpha bound
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::string error;  // "line N: ..." when the script cannot be read
};

ParsedScript ParseScript(const std::string& text);

}  // namespace meadow::testing
