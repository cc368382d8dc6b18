#pragma once
// A small scene with the tracing engine alone: a writing area 600 x 400 in the middle of the
// screen, DrawLine, the scorer with two rows of stars, crayons of both layouts, eraser and replay,
// and checkpoint groups laid out by each test. The write screen is there only for the flags the
// crayon reads (it does not run).

#include <string>
#include <vector>

#include "alphabet/letters/draw_line.h"
#include "alphabet/letters/play_handler.h"
#include "alphabet/letters/tracing_parts.h"
#include "alphabet/letters/write_screen.h"
#include "app/suites.h"
#include "platform/testing/driver.h"

namespace meadow::testing {

inline constexpr const char* kTracingScene = "TracingTest";
// The writing area: x from -300 to 300, y from -200 to 200 (UI units from the screen's centre).
inline constexpr Vec2 kTracingArea{600, 400};

struct TracingGroups {
    std::vector<std::vector<CheckpointSpot>> upper;
    std::vector<std::vector<CheckpointSpot>> lower;
    float colliderSide = 20;
};

// `count` checkpoints in a row along y = `y`, 40 apart from x = -260, named "<prefix>0", "<prefix>1" ...
std::vector<CheckpointSpot> RowOfSpots(int count, const std::string& prefix, float y = 0);

// The letters suite's scenes and effect templates, with the tracing scene added.
std::function<void(World&)> RegisterTracingScene(TracingGroups groups);

// The objects of a running tracing scene.
struct Tracing {
    explicit Tracing(Driver& driver);
    WriteSceenScript& screen;
    DrawLine& drawLine;
    PlayHandler& scorer;
};

// The lit (switched on) stars of the first row as "123", "1", "" ..., after checking that the second row agrees.
std::string LitStars(Driver& driver);

}  // namespace meadow::testing
