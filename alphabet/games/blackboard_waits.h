#pragma once
// Every wait of the blackboard, in seconds of game time. The timelines at the top of
// blackboard_draw_line.cpp and blackboard_screen.cpp tell where each one falls.

namespace meadow::blackboard {

// Playback: before the first stroke, before each stroke, before each point, after the last one.
// A recording of s strokes and p points in all plays for 1.2 + 0.2 s + 0.015 p seconds.
inline constexpr float kPlaybackStart = 0.2f;
inline constexpr float kBeforeStroke = 0.2f;
inline constexpr float kBeforePoint = 0.015f;
inline constexpr float kPlaybackEnd = 1.0f;

// The wipe: the veil fades in over kVeilFade (ease-out) while the duster makes four moves of
// kDusterMove each; the board is clean after the fourth, 1.2 s after the start.
inline constexpr float kVeilFade = 2.0f;
inline constexpr float kDusterMove = 0.3f;

// How long the note after a save ("Saved!", or why it could not be) stays on the screen.
inline constexpr float kSaveNoteShown = 2.5f;

// "Yes" on the exit panel: the activity menu this long after.
inline constexpr float kLeaveDelay = 0.1f;

}  // namespace meadow::blackboard
