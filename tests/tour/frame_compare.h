#pragma once
// Compares two screenshots of the same moment, drawn by two renderers. Texture filtering and
// edge coverage differ a little between them: a pixel counts as differing only when nothing
// within one pixel of its place in the other frame is near its colour, and a region only when
// many of its pixels do (a missing panel, a sprite drawn at another size).

#include <filesystem>
#include <string>

namespace meadow::testing {

struct FrameRegion {
    int x = 0, y = 0, width = 0, height = 0;  // pixels from the top left
};

struct FrameDifference {
    bool same = false;
    std::string why;            // when they cannot be compared (a file missing, other sizes)
    FrameRegion worst;          // the region with the most differing pixels
    double worstShare = 0;      // of its pixels, the share that differ
};

struct FrameTolerance {
    int channel = 40;          // colours are near when no channel is further apart than this
    int region = 32;           // regions are squares of this many pixels
    double regionShare = 0.3;  // a region differs when more than this share of its pixels do
};

FrameDifference CompareFrames(const std::filesystem::path& a, const std::filesystem::path& b,
                              const FrameTolerance& tolerance = {});

// A picture of where they differ: `a` dimmed, differing pixels in red, the worst region framed.
bool SaveFrameDiff(const std::filesystem::path& a, const std::filesystem::path& b, const FrameRegion& worst,
                   const FrameTolerance& tolerance, const std::filesystem::path& out);

}  // namespace meadow::testing
