#pragma once
// What changed on the screen from one frame's draw lists to the next: the parts of the picture a
// backend that keeps its pixels between frames has to draw again, and which render targets need
// drawing again at all. Most frames of a children's game change a small part of the screen (a
// finger's stroke, a sprite that moves) or nothing; drawing only that is what lets a software
// renderer keep up and a still screen cost nothing.
//
// A command this frame draws as the last frame did, in the same order relative to the others,
// changes no pixel. Everything else counts where it covers: a command that came or went with
// every triangle of it; a command that changed in place (a line growing, a sprite moving or
// fading) with just its triangles that changed, before and after. A render target's picture is
// part of each command that draws it. Changes are gathered on a grid of square tiles and handed
// out as a few rectangles of whole tiles that do not overlap.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"

namespace meadow {

struct FrameChanges {
    bool everything = false;  // draw the whole screen: the first frame, a new size, or most of it changed
    std::vector<Rect> areas;  // else these, in screen pixels from the top left; none: nothing changed
    std::vector<bool> drawTarget;  // per list: a render target whose picture changed (false for the screen's)
    bool nothing() const { return !everything && areas.empty(); }
};

class FrameDamage {
public:
    static constexpr int kTile = 32;  // pixels
    // More of the screen than this changed: drawing all of it costs no more.
    static constexpr float kMostOfTheScreen = 0.6f;
    // At most this many rectangles are handed out: more are merged into boxes around them.
    static constexpr std::size_t kMostAreas = 24;

    // Compares this frame's lists (as BuildFrame orders them) with the last frame's and keeps
    // them; `screen` is the size of the screen in pixels.
    FrameChanges Compare(std::vector<DrawList> lists, Vec2 screen);
    // The lists of the last comparison, and where each of their commands can draw (screen pixels).
    const std::vector<DrawList>& lists() const { return m_lists; }
    const std::vector<std::vector<Rect>>& bounds() const { return m_bounds; }
    // The next comparison counts everything as changed (the picture was drawn over or lost).
    void Forget() { m_forgotten = true; }

private:
    // One thing the screen draws, in order: a list's clear, or a command of a screen list.
    struct Entry {
        std::uint64_t hash = 0;
        int list = 0;
        int command = -1;  // -1: the list's clear
    };

    void Hash(const std::vector<DrawList>& lists, std::vector<Entry>& entries, std::vector<std::vector<Rect>>& bounds);
    static std::uint64_t TargetHash(const DrawList& list, const std::map<std::string, std::uint64_t>& pictures);
    void MarkEntry(const std::vector<DrawList>& lists, const std::vector<std::vector<Rect>>& bounds, const Entry& e);
    void MarkChangedInPlace(const Entry& was, const Entry& now);
    void MarkTriangles(const DrawList& list, const DrawCommand& command, Rect clip, std::size_t fromTriangle,
                       int fromVertex);
    void MarkRect(Rect r);
    // Where the draws a layer that only grew took on since the last frame show through the screen's
    // copies of its picture (those copies count as unchanged).
    void MarkLayerGrowth();
    FrameChanges Areas() const;

    // A layer's picture as last compared: its beginning and how many draws it had.
    struct LayerState {
        std::uint64_t generation = 0;
        std::size_t draws = 0;
    };

    std::vector<DrawList> m_lists;
    std::vector<std::vector<Rect>> m_bounds;
    std::vector<Entry> m_entries;
    std::map<std::string, std::uint64_t> m_pictures;      // each render target's picture this frame
    std::map<std::string, std::uint64_t> m_targetHashes;  // and when it was last drawn
    std::map<std::string, LayerState> m_layers;            // this frame's
    std::map<std::string, std::size_t> m_grown;            // layers of the same beginning: their first new draw
    std::vector<DrawList> m_previousLists;
    std::vector<std::vector<Rect>> m_previousBounds;
    Vec2 m_screen;
    bool m_forgotten = true;

    // The tile grid of the comparison under way.
    int m_columns = 0, m_rows = 0;
    std::vector<bool> m_tiles;
    int m_marked = 0;
};

}  // namespace meadow
