/*
 * Compares the draw lists of two successive frames to find which render targets must be drawn
 * again and which parts of the screen changed. Hash makes an entry for each clear and each visible
 * draw of the screen lists; Compare matches them in order with the last frame's, and what stands
 * between matches is marked on a grid of tiles, as whole boxes or as just the triangles that
 * differ. Areas then joins the marked tiles into boxes. The last frame's lists are kept whole,
 * because a draw that moved or went must be marked where it used to be.
 */
#include "platform/render/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <unordered_map>

namespace meadow {
namespace {

// How far past its vertices a command may colour pixels: rounding to whole pixels, and the
// bounding box SDL gives a turned picture.
constexpr float kMargin = 2;
// A turned picture further: a small one is drawn snapped to a whole pixel and a step of turn (its
// corners up to four pixels off).
constexpr float kTurnedMargin = 5;
// How far ahead in a run of changed commands one that changed in place is looked for.
constexpr std::size_t kLookAhead = 64;

// Depends on the order of the values, so two draws that swap places change the hash of their
// target.
std::uint64_t Mix(std::uint64_t h, std::uint64_t value) {
    h ^= value + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}

std::uint64_t MixBytes(std::uint64_t h, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        h = Mix(h, word);
    }
    // The tail is filled up with zeros and carries the size, so data that differs only in trailing
    // zero bytes still hashes apart. Twelve bytes go in as one word, then a four byte tail xored
    // with 12.
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    return Mix(h, tail ^ size);
}

// Hashes the bits, so 0 and -0 differ here although == calls them equal; at worst something is
// drawn again without need.
std::uint64_t MixFloat(std::uint64_t h, float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return Mix(h, bits);
}

std::uint64_t MixRect(std::uint64_t h, const Rect& r) {
    return MixFloat(MixFloat(MixFloat(MixFloat(h, r.x), r.y), r.width), r.height);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Empty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

Rect CameraRect(const DrawList& list) { return {list.offset.x, list.offset.y, list.targetSize.x, list.targetSize.y}; }

// Where the command may draw, in the list's target pixels: its camera's rectangle and its clip.
Rect ClipOf(const DrawList& list, const DrawCommand& command) {
    Rect clip = CameraRect(list);
    // The command's clip counts from the camera's rectangle, so the list's offset moves it into
    // the target first: clip.x 10 with offset.x 100 starts at 110.
    if (command.clipped)
        clip = Intersect(clip, {command.clip.x + list.offset.x, command.clip.y + list.offset.y, command.clip.width,
                                command.clip.height});
    return clip;
}

// A picture on quads of which one at least is turned (the collector's order: bottom left, top
// left, top right, bottom right).
bool TurnedPicture(const DrawCommand& command) {
    if (command.source == DrawSource::Color || command.vertices.size() % 4 != 0) return false;
    constexpr float kUpright = 0.01f;
    // An upright quad has one x along its left edge and one y along its top edge. A textured mesh
    // that happens to have a multiple of four vertices may pass as turned, which only widens its
    // margin.
    for (std::size_t q = 0; q < command.vertices.size(); q += 4) {
        const DrawVertex* v = &command.vertices[q];
        if (std::abs(v[0].position.x - v[1].position.x) > kUpright || std::abs(v[1].position.y - v[2].position.y) > kUpright)
            return true;
    }
    return false;
}

float MarginOf(const DrawCommand& command) { return TurnedPicture(command) ? kTurnedMargin : kMargin; }

// Needs at least one vertex, as v[0] is read before the loop. The margin is added on both sides,
// so the size grows by twice as much.
Rect Around(const DrawVertex* const* v, int count, Vec2 offset, float margin) {
    float x0 = v[0]->position.x, x1 = x0, y0 = v[0]->position.y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, v[i]->position.x);
        x1 = std::max(x1, v[i]->position.x);
        y0 = std::min(y0, v[i]->position.y);
        y1 = std::max(y1, v[i]->position.y);
    }
    return {x0 + offset.x - margin, y0 + offset.y - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
}

// Takes in every vertex, even one that no index uses. The result is cut to the camera's rectangle
// and the clip, so a draw wholly outside them comes out empty and Hash makes no entry for it.
Rect BoundsOf(const DrawList& list, const DrawCommand& command) {
    if (command.vertices.empty() || command.indices.empty()) return {};
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (const DrawVertex& v : command.vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    const float margin = MarginOf(command);
    const Rect around{x0 + list.offset.x - margin, y0 + list.offset.y - margin, x1 - x0 + 2 * margin,
                      y1 - y0 + 2 * margin};
    return Intersect(around, ClipOf(list, command));
}

// The offset and size count as well: vertices are relative to the camera's rectangle, so the same
// vertices in a moved rectangle are a different picture.
bool SameList(const DrawList& a, const DrawList& b) {
    return a.target == b.target && a.targetSize == b.targetSize && a.offset == b.offset;
}

bool SameClear(const DrawList& a, const DrawList& b) {
    return SameList(a, b) && a.clear == b.clear && a.clearColor == b.clearColor;
}

// Drawn with the same picture, style and clip: a command that may have changed in place.
bool SameKind(const DrawCommand& a, const DrawCommand& b) {
    // Vertices and indices are left out on purpose, since those are what may differ in a draw that
    // changed in place. The clip rectangles matter only when the draws are clipped.
    return a.source == b.source && a.name == b.name && a.textStyle.pixelSize == b.textStyle.pixelSize &&
           a.textStyle.bold == b.textStyle.bold && a.clipped == b.clipped &&
           (!a.clipped || (a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.width == b.clip.width &&
                           a.clip.height == b.clip.height));
}

bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

// Confirms a hash match by full comparison, so a collision cannot pass a changed draw off as
// unchanged. The sizes are compared first because std::equal reads as many vertices from b as a
// has.
bool SameDraw(const DrawCommand& a, const DrawCommand& b) {
    return SameKind(a, b) && a.indices == b.indices && a.vertices.size() == b.vertices.size() &&
           std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), SameVertex);
}

// pictureHash stands for the content of a render target that the draw shows: its name and quad can
// stay the same while the picture in it changes. Other draws pass 0.
std::uint64_t CommandHash(const DrawList& list, const DrawCommand& c, std::uint64_t pictureHash) {
    std::uint64_t h = Mix(0x51ed27, static_cast<std::uint64_t>(c.source));
    h = Mix(h, std::hash<std::string>{}(c.name));
    h = Mix(h, pictureHash);
    // Packs both values without a clash: 32 in bold gives 65, 33 in plain gives 66.
    h = Mix(h, static_cast<std::uint64_t>(c.textStyle.pixelSize) * 2 + (c.textStyle.bold ? 1 : 0));
    if (c.clipped) h = MixRect(Mix(h, 1), c.clip);
    h = MixRect(h, CameraRect(list));
    h = MixBytes(h, c.vertices.data(), c.vertices.size() * sizeof(DrawVertex));
    return MixBytes(h, c.indices.data(), c.indices.size() * sizeof(int));
}

}  // namespace

std::uint64_t FrameDamage::TargetHash(const DrawList& list, const std::map<std::string, std::uint64_t>& pictures) {
    std::uint64_t h = Mix(std::hash<std::string>{}(list.target), list.clear ? 1 : 0);
    h = MixRect(h, CameraRect(list));
    h = MixFloat(MixFloat(MixFloat(MixFloat(h, list.clearColor.r), list.clearColor.g), list.clearColor.b),
                 list.clearColor.a);
    // A layer's picture changes only with its beginning and the draws added since.
    if (list.layer) return Mix(Mix(h, list.layer->generation), list.layer->commands.size());
    for (const DrawCommand& c : list.commands) {
        // pictures holds the targets hashed so far, so a target that shows an earlier one changes
        // along with it. This relies on the lists coming in the order they are drawn.
        const auto picture = c.source == DrawSource::RenderTarget ? pictures.find(c.name) : pictures.end();
        h = Mix(h, CommandHash(list, c, picture == pictures.end() ? 0 : picture->second));
    }
    return h;
}

// Besides entries and bounds this refreshes m_pictures, m_layers and m_grown, and it compares with
// the m_layers of the previous call, so it has to run exactly once a frame.
void FrameDamage::Hash(const std::vector<DrawList>& lists, std::vector<Entry>& entries,
                       std::vector<std::vector<Rect>>& bounds) {
    std::map<std::string, std::uint64_t>& pictures = m_pictures;
    pictures.clear();
    for (const DrawList& list : lists)
        if (!list.target.empty()) pictures[list.target] = TargetHash(list, pictures);
    // A layer's copies on the screen change with its beginning; what it grew by is marked apart.
    std::map<std::string, std::uint64_t> copied = pictures;
    std::map<std::string, LayerState> layers;
    m_grown.clear();
    for (const DrawList& list : lists) {
        if (!list.layer) continue;
        const LayerState now{list.layer->generation, list.layer->commands.size()};
        layers[list.target] = now;
        copied[list.target] = Mix(0x1a7e5, now.generation);
        const auto was = m_layers.find(list.target);
        // The old count is the index of the first new draw: growth from 10 to 13 draws stores 10.
        // A new generation is not growth; it changes the copy's hash, which gets the whole copy
        // marked.
        if (was != m_layers.end() && was->second.generation == now.generation && was->second.draws < now.draws)
            m_grown[list.target] = was->second.draws;
    }
    m_layers = std::move(layers);
    entries.clear();
    bounds.assign(lists.size(), {});
    for (std::size_t l = 0; l < lists.size(); ++l) {
        const DrawList& list = lists[l];
        auto& listBounds = bounds[l];
        listBounds.reserve(list.commands.size());
        // Bounds are kept for every command, also those of targets and empty ones, so that an
        // entry's list and command numbers index them directly.
        for (const DrawCommand& c : list.commands) listBounds.push_back(BoundsOf(list, c));
        if (!list.target.empty()) continue;
        if (list.clear) {
            std::uint64_t h = MixRect(Mix(0xc1ea4, 1), CameraRect(list));
            h = MixFloat(MixFloat(MixFloat(MixFloat(h, list.clearColor.r), list.clearColor.g), list.clearColor.b),
                         list.clearColor.a);
            // Command -1 stands for the list's clear. It goes in before the list's draws, as the
            // clear happens before them.
            entries.push_back({h, static_cast<int>(l), -1});
        }
        for (std::size_t i = 0; i < list.commands.size(); ++i) {
            if (Empty(listBounds[i])) continue;
            const DrawCommand& c = list.commands[i];
            const auto picture = c.source == DrawSource::RenderTarget ? copied.find(c.name) : copied.end();
            entries.push_back({CommandHash(list, c, picture == copied.end() ? 0 : picture->second),
                               static_cast<int>(l), static_cast<int>(i)});
        }
    }
}

void FrameDamage::MarkRect(Rect r) {
    r = Intersect(r, {0, 0, m_screen.x, m_screen.y});
    if (Empty(r)) return;
    // The cut to the screen above leaves no negative coordinates, so truncation rounds down as the
    // first column and row need.
    const int c0 = static_cast<int>(r.x) / kTile, r0 = static_cast<int>(r.y) / kTile;
    // A right edge exactly on a tile border marks the next tile too. The minimum keeps a box that
    // reaches the screen's edge from indexing a column past the grid.
    const int c1 = std::min(m_columns - 1, static_cast<int>(std::ceil(r.x + r.width)) / kTile);
    const int r1 = std::min(m_rows - 1, static_cast<int>(std::ceil(r.y + r.height)) / kTile);
    for (int row = r0; row <= r1; ++row)
        for (int column = c0; column <= c1; ++column) {
            const std::size_t tile = static_cast<std::size_t>(row * m_columns + column);
            // Counts a tile once however many boxes touch it, since Areas compares m_marked with
            // the size of the grid.
            if (!m_tiles[tile]) {
                m_tiles[tile] = true;
                ++m_marked;
            }
        }
}

void FrameDamage::MarkTriangles(const DrawList& list, const DrawCommand& command, Rect clip, std::size_t fromTriangle,
                                int fromVertex) {
    const auto& idx = command.indices;
    const int vertexCount = static_cast<int>(command.vertices.size());
    const float margin = MarginOf(command);
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        const int a = idx[t], b = idx[t + 1], c = idx[t + 2];
        // Skips a triangle only if it lies before fromTriangle and uses no vertex from fromVertex
        // on. With 4 and 8, triangle 2 on vertices 4, 5, 6 is skipped, but on 4, 5, 9 it is
        // marked, because vertex 9 may have moved. Passing 0 and 0 marks them all.
        if (t / 3 < fromTriangle && a < fromVertex && b < fromVertex && c < fromVertex) continue;
        // Indices outside the vertices are passed over before anything is read through them.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        const DrawVertex* corners[3] = {&command.vertices[static_cast<std::size_t>(a)],
                                        &command.vertices[static_cast<std::size_t>(b)],
                                        &command.vertices[static_cast<std::size_t>(c)]};
        MarkRect(Intersect(Around(corners, 3, list.offset, margin), clip));
    }
}

// lists and bounds must be of the frame the entry comes from: the previous ones for a draw that
// went, the current ones for one that came.
void FrameDamage::MarkEntry(const std::vector<DrawList>& lists, const std::vector<std::vector<Rect>>& bounds,
                            const Entry& e) {
    const DrawList& list = lists[static_cast<std::size_t>(e.list)];
    if (e.command < 0) {
        MarkRect(CameraRect(list));
        return;
    }
    const DrawCommand& command = list.commands[static_cast<std::size_t>(e.command)];
    // A few big triangles (a sprite, a panel) are marked as one box.
    if (command.indices.size() <= 6) {
        MarkRect(bounds[static_cast<std::size_t>(e.list)][static_cast<std::size_t>(e.command)]);
        return;
    }
    // One box around a long slanting line would cover far more than the line does, so larger
    // commands are marked triangle by triangle.
    MarkTriangles(list, command, ClipOf(list, command), 0, 0);
}

// Expects a pair that kindOf accepted: neither is a clear, so both command numbers are valid, and
// list and clip are the same, so one clip serves both.
void FrameDamage::MarkChangedInPlace(const Entry& was, const Entry& now) {
    const DrawList& oldList = m_previousLists[static_cast<std::size_t>(was.list)];
    const DrawList& newList = m_lists[static_cast<std::size_t>(now.list)];
    const DrawCommand& o = oldList.commands[static_cast<std::size_t>(was.command)];
    const DrawCommand& n = newList.commands[static_cast<std::size_t>(now.command)];
    // The triangles before the first changed index that use no changed vertex are the same.
    const std::size_t vertices = std::min(o.vertices.size(), n.vertices.size());
    std::size_t firstVertex = 0;
    while (firstVertex < vertices && SameVertex(o.vertices[firstVertex], n.vertices[firstVertex])) ++firstVertex;
    const std::size_t indices = std::min(o.indices.size(), n.indices.size());
    std::size_t firstIndex = 0;
    while (firstIndex < indices && o.indices[firstIndex] == n.indices[firstIndex]) ++firstIndex;
    const Rect clip = ClipOf(newList, n);
    // Marks the old triangles as well as the new, since what they covered must be drawn again. If
    // a strip of quads grows from 10 to 11, 40 vertices and 60 indices are equal, so the first 20
    // triangles are skipped on both sides and only the two new ones are marked.
    MarkTriangles(oldList, o, clip, firstIndex / 3, static_cast<int>(firstVertex));
    MarkTriangles(newList, n, clip, firstIndex / 3, static_cast<int>(firstVertex));
}

// The screen quad of a layer that merely grew counts as unchanged in Compare, so this is what
// marks the new draws, carried from the layer's pixels to wherever the quad shows them.
void FrameDamage::MarkLayerGrowth() {
    if (m_grown.empty()) return;
    for (const DrawList& layer : m_lists) {
        const auto grown = layer.layer ? m_grown.find(layer.target) : m_grown.end();
        // The target's size is a divisor below, hence the test for zero.
        if (grown == m_grown.end() || layer.targetSize.x <= 0 || layer.targetSize.y <= 0) continue;
        const std::vector<DrawCommand>& draws = layer.layer->commands;
        for (const DrawList& screen : m_lists) {
            if (!screen.target.empty()) continue;
            for (const DrawCommand& copy : screen.commands) {
                if (copy.source != DrawSource::RenderTarget || copy.name != layer.target) continue;
                // Target pixels to screen pixels along the quad, from its top left corner to its
                // bottom right one (DrawCollector::AddQuad's order).
                if (copy.vertices.size() != 4) {
                    // The mapping below needs the corners of a single quad; any other shape is
                    // marked whole.
                    MarkRect(BoundsOf(screen, copy));
                    continue;
                }
                const DrawVertex& a = copy.vertices[1];
                const DrawVertex& b = copy.vertices[3];
                const float du = b.uv.x - a.uv.x, dv = b.uv.y - a.uv.y;
                // A quad that spans no width or height of the picture cannot be mapped back, and
                // would divide by zero.
                if (std::abs(du) < 1e-6f || std::abs(dv) < 1e-6f) continue;
                const Rect clip = ClipOf(screen, copy);
                for (std::size_t i = grown->second; i < draws.size(); ++i) {
                    const Rect r = BoundsOf(layer, draws[i]);
                    if (Empty(r)) continue;
                    // Undoes the texture mapping. With a layer 200 wide, uv 0..1 and a quad from x
                    // 50 to 150, target pixel 100 is u 0.5 and lands at 50 + 0.5 * 100 = 100.
                    const float x0 = a.position.x + (r.x / layer.targetSize.x - a.uv.x) / du * (b.position.x - a.position.x);
                    const float x1 = a.position.x + ((r.x + r.width) / layer.targetSize.x - a.uv.x) / du * (b.position.x - a.position.x);
                    const float y0 = a.position.y + (r.y / layer.targetSize.y - a.uv.y) / dv * (b.position.y - a.position.y);
                    const float y1 = a.position.y + ((r.y + r.height) / layer.targetSize.y - a.uv.y) / dv * (b.position.y - a.position.y);
                    // The minimum and the absolute value allow for a mirrored quad, where x1 falls
                    // left of x0.
                    const Rect on{std::min(x0, x1) + screen.offset.x - kMargin, std::min(y0, y1) + screen.offset.y - kMargin,
                                  std::abs(x1 - x0) + 2 * kMargin, std::abs(y1 - y0) + 2 * kMargin};
                    MarkRect(Intersect(on, clip));
                }
            }
        }
    }
}

FrameChanges FrameDamage::Areas() const {
    FrameChanges out;
    const int tiles = m_columns * m_rows;
    if (m_marked == 0) return out;
    if (static_cast<float>(m_marked) > kMostOfTheScreen * static_cast<float>(tiles)) {
        out.everything = true;
        return out;
    }
    // Runs of marked tiles along each row, grown downwards while the next row has the same run.
    struct Open {
        int column, width, row, height;
    };
    std::vector<Open> open, closed;
    // Goes one row past the last: that row has no runs, so every box still open is closed.
    for (int row = 0; row <= m_rows; ++row) {
        std::vector<std::pair<int, int>> runs;
        for (int column = 0; row < m_rows && column < m_columns;) {
            if (!m_tiles[static_cast<std::size_t>(row * m_columns + column)]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < m_columns && m_tiles[static_cast<std::size_t>(row * m_columns + column)]) ++column;
            runs.push_back({start, column - start});
        }
        std::vector<Open> next;
        for (const Open& o : open) {
            // Only a run with the same column and width continues a box. Columns 2 to 4 marked in
            // two rows give one box 3 wide and 2 high; if the second row has only 2 to 3, the
            // first box closes and another opens.
            const auto same = std::find(runs.begin(), runs.end(), std::pair{o.column, o.width});
            if (same == runs.end()) {
                closed.push_back(o);
                continue;
            }
            next.push_back({o.column, o.width, o.row, o.height + 1});
            // Runs left over after this loop continue no box and start new ones.
            runs.erase(same);
        }
        for (const auto& [column, width] : runs) next.push_back({column, width, row, 1});
        open = std::move(next);
    }
    // Too many to draw one by one (bursts spreading over the screen): the two that waste least
    // drawn as the box around both, until few enough are left. A box that meets another takes it
    // in, so none overlap: a part drawn twice would show its blended pictures twice.
    auto area = [](const Open& r) { return r.width * r.height; };
    auto around = [](const Open& a, const Open& b) {
        const int column = std::min(a.column, b.column), row = std::min(a.row, b.row);
        return Open{column, std::max(a.column + a.width, b.column + b.width) - column, row,
                    std::max(a.row + a.height, b.row + b.height) - row};
    };
    auto meet = [](const Open& a, const Open& b) {
        return a.column < b.column + b.width && b.column < a.column + a.width && a.row < b.row + b.height &&
               b.row < a.row + a.height;
    };
    while (closed.size() > kMostAreas) {
        std::size_t first = 0, second = 1;
        int leastWaste = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < closed.size(); ++i)
            for (std::size_t j = i + 1; j < closed.size(); ++j) {
                // The tiles of the joint box that neither box holds: single tiles in columns 0 and
                // 2 of a row give 3 - 1 - 1 = 1.
                const int waste = area(around(closed[i], closed[j])) - area(closed[i]) - area(closed[j]);
                if (waste < leastWaste) leastWaste = waste, first = i, second = j;
            }
        Open merged = around(closed[first], closed[second]);
        // second is greater than first, so erasing it first leaves first pointing at the right
        // box.
        closed.erase(closed.begin() + static_cast<std::ptrdiff_t>(second));
        closed.erase(closed.begin() + static_cast<std::ptrdiff_t>(first));
        for (auto met = closed.begin(); met != closed.end();) {
            if (!meet(merged, *met)) {
                ++met;
                continue;
            }
            merged = around(merged, *met);
            closed.erase(met);
            // The grown box may now meet one that was already passed, so the search starts over.
            // Each restart has removed a box, so it ends.
            met = closed.begin();
        }
        closed.push_back(merged);
    }
    int drawn = 0;
    // Boxes do not overlap, so the sum counts no tile twice. It is tested again because merging
    // may have pushed it over the limit that the marked tiles alone stayed under.
    for (const Open& c : closed) drawn += area(c);
    if (static_cast<float>(drawn) > kMostOfTheScreen * static_cast<float>(tiles)) {
        out.everything = true;
        return out;
    }
    // The last column and row of tiles may reach past the screen, so the boxes are cut to it.
    for (const Open& c : closed)
        out.areas.push_back(Intersect({static_cast<float>(c.column * kTile), static_cast<float>(c.row * kTile),
                                       static_cast<float>(c.width * kTile), static_cast<float>(c.height * kTile)},
                                      {0, 0, m_screen.x, m_screen.y}));
    return out;
}

FrameChanges FrameDamage::Compare(std::vector<DrawList> lists, Vec2 screen) {
    // Must come before Hash, which refills the entries and bounds; from here on the m_previous
    // members hold the last frame.
    m_previousLists = std::move(m_lists);
    m_previousBounds = std::move(m_bounds);
    std::vector<Entry> previous = std::move(m_entries);
    m_lists = std::move(lists);
    Hash(m_lists, m_entries, m_bounds);

    const bool everything = m_forgotten || !(screen == m_screen);
    m_forgotten = false;
    m_screen = screen;
    FrameChanges out;
    out.drawTarget.assign(m_lists.size(), false);
    for (std::size_t l = 0; l < m_lists.size(); ++l) {
        const DrawList& list = m_lists[l];
        if (list.target.empty()) continue;
        const std::uint64_t h = m_pictures[list.target];
        // try_emplace stores the hash only for a target not seen before, so otherwise it->second
        // is still the old hash when compared, and is replaced right after.
        auto [it, fresh] = m_targetHashes.try_emplace(list.target, h);
        out.drawTarget[l] = everything || fresh || it->second != h;
        it->second = h;
    }
    // Returns only once the entries and target hashes are up to date, so the next frame has
    // something to compare with.
    if (everything) {
        out.everything = true;
        return out;
    }

    m_columns = std::max(1, static_cast<int>(std::ceil(screen.x / kTile)));
    m_rows = std::max(1, static_cast<int>(std::ceil(screen.y / kTile)));
    m_tiles.assign(static_cast<std::size_t>(m_columns * m_rows), false);
    m_marked = 0;

    // What this frame draws as the last one did, matched in order.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> earlier;
    // Runs backwards so that each list of positions falls: equal draws at 2, 5 and 9 are stored as
    // 9, 5, 2, and pop_back hands out the earliest first.
    for (std::size_t p = previous.size(); p-- > 0;) earlier[previous[p].hash].push_back(p);
    auto same = [&](const Entry& was, const Entry& now) {
        const DrawList& a = m_previousLists[static_cast<std::size_t>(was.list)];
        const DrawList& b = m_lists[static_cast<std::size_t>(now.list)];
        if (was.command < 0 || now.command < 0) return was.command == now.command && SameClear(a, b);
        return SameList(a, b) && SameDraw(a.commands[static_cast<std::size_t>(was.command)],
                                           b.commands[static_cast<std::size_t>(now.command)]);
    };
    std::vector<std::pair<std::size_t, std::size_t>> matches;  // previous, current
    std::size_t after = 0;                                     // previous entries before this are used up
    // Matches rise in both frames, as draw order matters where pictures blend. With A B C before
    // and A C B now, A and C match; B, at position 1, is already passed, so it is marked as gone
    // and as new.
    for (std::size_t c = 0; c < m_entries.size(); ++c) {
        auto it = earlier.find(m_entries[c].hash);
        if (it == earlier.end()) continue;
        auto& positions = it->second;  // latest last, so the earliest is at the back
        while (!positions.empty() && positions.back() < after) positions.pop_back();
        if (positions.empty() || !same(previous[positions.back()], m_entries[c])) continue;
        matches.push_back({positions.back(), c});
        after = positions.back() + 1;
        positions.pop_back();
    }

    // Between two matches: commands that changed in place, and the rest, which came or went.
    auto kindOf = [&](const Entry& was, const Entry& now) {
        // A clear has no command to compare. A render target copy needs an equal hash too: its
        // vertices may be the same while the picture it shows has changed, and then the whole copy
        // must be marked.
        if (was.command < 0 || now.command < 0) return false;
        const DrawList& a = m_previousLists[static_cast<std::size_t>(was.list)];
        const DrawList& b = m_lists[static_cast<std::size_t>(now.list)];
        return SameList(a, b) && SameKind(a.commands[static_cast<std::size_t>(was.command)],
                                          b.commands[static_cast<std::size_t>(now.command)]) &&
               (a.commands[static_cast<std::size_t>(was.command)].source != DrawSource::RenderTarget ||
                was.hash == now.hash);
    };
    std::size_t p = 0, c = 0;
    // Runs once more than there are matches, to handle what follows the last one up to the end of
    // both frames.
    for (std::size_t m = 0; m <= matches.size(); ++m) {
        const std::size_t pEnd = m < matches.size() ? matches[m].first : previous.size();
        const std::size_t cEnd = m < matches.size() ? matches[m].second : m_entries.size();
        while (p < pEnd) {
            std::size_t found = cEnd;
            for (std::size_t k = c; k < cEnd && k < c + kLookAhead; ++k)
                if (kindOf(previous[p], m_entries[k])) {
                    found = k;
                    break;
                }
            // No draw of its kind within reach, so the old one went and its former place is
            // marked.
            if (found == cEnd) {
                MarkEntry(m_previousLists, m_previousBounds, previous[p++]);
                continue;
            }
            // Current entries before the one found are new, and c moves past them, so the pairs of
            // changed draws keep the order of both frames.
            for (; c < found; ++c) MarkEntry(m_lists, m_bounds, m_entries[c]);
            MarkChangedInPlace(previous[p++], m_entries[c++]);
        }
        for (; c < cEnd; ++c) MarkEntry(m_lists, m_bounds, m_entries[c]);
        // Steps over the matched pair itself, which needs no marking.
        p = pEnd + 1;
        c = cEnd + 1;
    }
    // Needs the grid set up above, and must come before Areas reads it.
    MarkLayerGrowth();
    FrameChanges areas = Areas();
    // Copies the fields one by one, because areas has no drawTarget and assigning it whole would
    // lose the one filled in above.
    out.everything = areas.everything;
    out.areas = std::move(areas.areas);
    return out;
}

}  // namespace meadow
