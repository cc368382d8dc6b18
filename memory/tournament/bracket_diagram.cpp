/*
 * Builds a tournament bracket as scene objects from a fixed table of positions. AddBracketDiagram
 * picks the three- or four-player layout, makes the captions and one node sprite per table entry,
 * then joins the nodes with connectors put together from straight bars. The returned struct only
 * points at the new scene objects and owns none of them. Nodes are found afterwards by the same
 * (level, match) key that the layout tables use, so a new node needs an entry there before a
 * connector can name it.
 */
#include "memory/tournament/bracket_diagram.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/kit/look.h"
#include "frame/kit/scene_parts.h"
#include "memory/tournament/tournament_bracket.h"
#include "memory/tournament/tournament_progress.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace meadow {
namespace {

constexpr Vec2 kNodeSize{130, 112};
// A node's text shrinks to stay inside it: four players' lines fit.
constexpr Vec2 kRankArea{120, 104};
constexpr float kRankTextSize = 21;
constexpr float kLineWidth = 7;
// A long bar: stretched along its length it keeps round ends.
constexpr const char* kLineSprite = "Timer_Bar";
constexpr float kCaptionY = 200;
constexpr float kCaptionSize = 22;
constexpr float kFinalistTextSize = 26;
// Nodes are 112 high, so this leaves 13 between rows; anything under 112 would make them overlap.
constexpr float kRowApart = 125;
// Has to exceed half a node's height, 56: with three players the leader's connector runs along y =
// 0 as far as x = 100, right above the semi-final node, whose top edge is at -70 + 56 = -14.
constexpr float kSemiApart = 70;
constexpr float kLeaderY = 90;
constexpr Vec3 kBracketDiagramCrownAt{-58, 46, 0};
constexpr Vec2 kBracketDiagramCrownSize{46, 46};

struct Column {
    float x;
    const char* caption;
};

// Where each node sits, by form.
struct Layout {
    std::vector<Column> columns;
    // Keyed by (level, match); the result node's match number, 100, sorts it after the level's
    // real matches.
    std::map<std::pair<int, int>, Vec2> nodes;
    Vec2 finalistAt{};
};

Layout ThreePlayerLayout() {
    Layout l;
    l.columns = {{-300, "Matches"}, {-100, "Points"}, {100, "Semi-final"}, {300, "Final"}};
    l.nodes = {{{0, 0}, {-300, kRowApart}},
               {{0, 1}, {-300, 0}},
               {{0, 2}, {-300, -kRowApart}},
               {{0, TournamentBracket::kResultMatch}, {-100, 0}},
               {{1, 0}, {100, -kSemiApart}},
               {{2, 0}, {300, -kSemiApart}}};
    // The leader waits above the final, crowned.
    l.finalistAt = {300, kLeaderY};
    return l;
}

// Five columns share about the width that four take in the other form, so they stand 155 apart
// instead of 200, and the gap left for a connector is 155 - 130 = 25.
Layout FourPlayerLayout() {
    Layout l;
    l.columns = {{-310, "Matches"}, {-155, "Points"}, {0, "Semi-finals"}, {155, "Winners"}, {310, "Final"}};
    l.nodes = {{{0, 0}, {-310, kRowApart}},
               {{0, 1}, {-310, 0}},
               {{0, 2}, {-310, -kRowApart}},
               {{0, TournamentBracket::kResultMatch}, {-155, 0}},
               {{1, 0}, {0, kSemiApart}},
               {{1, 1}, {0, -kSemiApart}},
               {{1, TournamentBracket::kResultMatch}, {155, 0}},
               {{2, 0}, {310, 0}}};
    return l;
}

// A straight piece of connector: a bar along its length, turned upright for a vertical piece, so
// its rounded ends stay round however long it is.
void Segment(GameObject& group, Vec2 from, Vec2 to, int depth) {
    const Vec2 centre{(from.x + to.x) / 2, (from.y + to.y) / 2};
    const bool upright = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    // The added line width extends the bar by half its thickness at both ends, so two pieces that
    // meet at a corner overlap and close it. A piece of no length still comes out as a 7 by 7
    // square.
    const float length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) + kLineWidth;
    Sprite& line = AddSprite(group, "Line", kLineSprite, {centre.x, centre.y, 0}, depth, {length, kLineWidth});
    line.color = TournamentProgressScript::kPlainLineColour;
    if (upright) line.transform().SetLocalEulerAngles({0, 0, 90});
}

// An elbow from the right side of one node to the left side of the next.
void Connect(GameObject& group, Vec2 from, Vec2 to, int depth) {
    // From (-310, 125) to (-155, 0) the line leaves at x = -245, turns at -232.5 and arrives at
    // -220. For nodes on one row the middle piece has no length and disappears into the line.
    const float x1 = from.x + kNodeSize.x / 2, x2 = to.x - kNodeSize.x / 2, mid = (x1 + x2) / 2;
    Segment(group, {x1, from.y}, {mid, from.y}, depth);
    Segment(group, {mid, from.y}, {mid, to.y}, depth);
    Segment(group, {mid, to.y}, {x2, to.y}, depth);
}

}  // namespace

// Null for a node the form lacks, such as (1, 1) with three players.
Sprite* BracketDiagram::Node(int level, int match) const {
    const auto found = nodes.find({level, match});
    return found == nodes.end() ? nullptr : found->second;
}

BracketDiagram AddBracketDiagram(GameObject& parent, const std::string& name, int players, Vec3 at, int depth) {
    const bool four = players >= 4;
    const Layout layout = four ? FourPlayerLayout() : ThreePlayerLayout();
    BracketDiagram diagram;
    GameObject& root = AddContainer(parent, name, at, {}).gameObject();
    diagram.root = &root;
    diagram.levelZeroLines = &root.AddChild("L0Lines");
    diagram.levelOneLines = &root.AddChild("L1Lines");
    for (const Column& column : layout.columns)
        AddLabel(root, std::string("Caption_") + column.caption, column.caption, kCaptionSize, look::kQuiet,
                 {column.x, kCaptionY, 0}, depth + 1);
    for (const auto& [key, where] : layout.nodes) {
        const std::string nodeName = "L" + std::to_string(key.first) + "M" + std::to_string(key.second);
        // Connectors take depth, nodes depth + 1 and their text depth + 2, which keeps the three
        // in separate layers.
        Sprite& node = AddSprite(root, nodeName, "Bracket_Node", {where.x, where.y, 0}, depth + 1, kNodeSize);
        Label& rank = AddLabel(node.gameObject(), "lbl_Rank", "", kRankTextSize, look::kInk, {}, depth + 2);
        rank.SetAlignment(Label::Alignment::Center);
        rank.SetOverflow(Label::Overflow::ShrinkContent);
        rank.SetDimensions(kRankArea.x, kRankArea.y);
        diagram.nodes[key] = &node;
    }
    // at() throws for a key the layout lacks, so the calls below may name only nodes of the chosen
    // form.
    auto at2 = [&](int level, int match) { return layout.nodes.at({level, match}); };
    const int result = TournamentBracket::kResultMatch;
    for (int match = 0; match < 3; ++match) Connect(*diagram.levelZeroLines, at2(0, match), at2(0, result), depth);
    Connect(*diagram.levelZeroLines, at2(0, result), at2(1, 0), depth);
    if (four) {
        Connect(*diagram.levelZeroLines, at2(0, result), at2(1, 1), depth);
        Connect(*diagram.levelOneLines, at2(1, 0), at2(1, result), depth);
        Connect(*diagram.levelOneLines, at2(1, 1), at2(1, result), depth);
        Connect(*diagram.levelOneLines, at2(1, result), at2(2, 0), depth);
    } else {
        // The leader's way straight to the final, and down into it.
        Connect(*diagram.levelZeroLines, at2(0, result), layout.finalistAt, depth);
        // Runs from the leader's bottom edge, 90 - 56 = 34, to the top edge of the final, -70 + 56
        // = -14.
        Segment(*diagram.levelZeroLines, {layout.finalistAt.x, layout.finalistAt.y - kNodeSize.y / 2},
                {at2(2, 0).x, at2(2, 0).y + kNodeSize.y / 2}, depth);
        Connect(*diagram.levelOneLines, at2(1, 0), at2(2, 0), depth);
        // This slot is not entered in diagram.nodes: Node(2, 0) gives the final below it, and the
        // leader's label is reached through firstFinalist.
        Sprite& slot = AddSprite(root, "FirstFinalist", "Bracket_Node", {layout.finalistAt.x, layout.finalistAt.y, 0},
                                 depth + 1, kNodeSize);
        slot.color = TournamentProgressScript::kPlainColour;
        AddSprite(slot.gameObject(), "Crown", "Crown", kBracketDiagramCrownAt, depth + 3, kBracketDiagramCrownSize);
        diagram.firstFinalist = &AddLabel(slot.gameObject(), "lbl_FirstFinalist", "", kFinalistTextSize, look::kInk,
                                          {}, depth + 2);
    }
    return diagram;
}

}  // namespace meadow
