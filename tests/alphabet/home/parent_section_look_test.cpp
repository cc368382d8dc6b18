// The parent section as a grown-up sees it: everything on a panel stays inside the panel's dashed
// line, a button's label keeps clear of its edges, and every report row holds its words.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/kit/grown_up_hold.h"
#include "frame/kit/look.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {
namespace {

// A round button's art is a disc 88% of the sprite's width across.
constexpr float kRoundButtonDisc = 0.44f;

// Where the panel art draws its dashed line (tools/assetgen/sprite_art.cpp, DrawPanel), in the
// units of a card drawn at the art's own size: the body sits 6% of the shorter side in from the
// edges (70% of that at the top), the border is 3.5% of the body's shorter side, and the dashed
// line runs 1.6 borders inside the body, 0.35 borders wide, its corners rounded by 12% of the
// body's shorter side less 0.6 of that inset.
struct DashedLine {
    Rect middle;  // the middle of the stroke
    float radius;
    float halfWidth;
};

DashedLine DashedLineOf(const Sprite& card) {
    const float w = card.width(), h = card.height();
    const float margin = std::max(3.0f, 0.06f * std::min(w, h));
    const float bodyW = w - 2 * margin, bodyH = h - 2 * margin;
    const float border = std::max(6.0f, 0.035f * std::min(bodyW, bodyH));
    const float inset = 1.6f * border;
    const float top = h / 2 - margin * 0.7f - inset;
    const float height = bodyH - 2 * inset;
    return {{-w / 2 + margin + inset, top - height, bodyW - 2 * inset, height},
            0.12f * std::min(bodyW, bodyH) - 0.6f * inset, 0.35f * border / 2};
}

// Distance from p to the rounded rectangle's outline, negative inside.
float SignedDistance(Vec2 p, const Rect& r, float radius) {
    const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    const float qx = std::abs(p.x - cx) - (r.width / 2 - radius);
    const float qy = std::abs(p.y - cy) - (r.height / 2 - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

enum class Corners { Round, Square };

// Inside the stroke. A list may reach into the line's rounded corners (Square): its rows have
// rounded ends of their own.
bool InsideDashedLine(const Rect& r, const DashedLine& line, Corners corners = Corners::Round) {
    const float radius = corners == Corners::Round ? line.radius : 0;
    for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height},
                        Vec2{r.x + r.width, r.y + r.height}})
        if (SignedDistance(corner, line.middle, radius) > -line.halfWidth) return false;
    return true;
}

// A round button's disc, inside the stroke or outside it, clear of it either way.
bool DiscClearOfDashedLine(const Rect& button, const DashedLine& line) {
    const Vec2 centre{button.x + button.width / 2, button.y + button.height / 2};
    return std::abs(SignedDistance(centre, line.middle, line.radius)) - line.halfWidth >=
           kRoundButtonDisc * button.width;
}

// The object's rectangle in the units of `space` (a card).
Rect RectIn(const Transform& space, const UIRect& widget) {
    Vec3 corners[4];
    widget.GetWorldCorners(corners);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Vec3& world : corners) {
        const Vec3 c = space.InverseTransformPoint(world);
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect RectOf(Driver& d, const Transform& space, const std::string& path) {
    GameObject* object = d.Find(path);
    auto* widget = object ? object->GetComponent<UIRect>() : nullptr;
    if (!widget) throw std::runtime_error("nothing to measure at " + path);
    return RectIn(space, *widget);
}

bool RectsOverlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + " x " +
           std::to_string(r.height);
}

void OpenTheParentSection(Driver& d) {
    d.Advance(0.5);
    PressAndHold(d, "ParentSectionButton", GrownUpHold::kHoldSeconds + 0.1);
    ASSERT_TRUE(d.IsActive("ParentSectionContainer"));
}

// A label pill's art: its body is 6% of its height in from the sides.
constexpr float kPillSide = 0.06f;
// Room a label keeps from the ends of its pill, in units.
constexpr float kLabelRoom = 24;
// A report row's ends are rounded; what it shows stays this share of its height in from them.
constexpr float kRowEnd = 0.15f;

TEST(ParentSectionLook, TheMainPanelKeepsItsButtonsAndTextsInsideItsDashedLine) {
    Driver d(LettersAt("InGameScreen"));
    OpenTheParentSection(d);
    const std::string card = "ParentSectionContainer/Card";
    const Transform& space = d.Find(card)->transform();
    const DashedLine line = DashedLineOf(*d.Find(card)->GetComponent<Sprite>());

    std::vector<Rect> buttons;
    for (const char* part : {"Title", "ReadButton", "WriteButton", "SpellButton", "Version"}) {
        const Rect r = RectOf(d, space, card + "/" + part);
        EXPECT_TRUE(InsideDashedLine(r, line)) << part << " " << Describe(r) << " crosses the dashed line";
    }
    for (const char* button : {"ReadButton", "WriteButton", "SpellButton"}) {
        const Rect pill = RectOf(d, space, card + "/" + button);
        const Rect label = RectOf(d, space, card + "/" + button + "/Label");
        const float side = pill.height * kPillSide + kLabelRoom;
        EXPECT_GE(label.x, pill.x + side) << button << "'s label touches its left end";
        EXPECT_LE(label.x + label.width, pill.x + pill.width - side) << button << "'s label touches its right end";
        for (const Rect& other : buttons) EXPECT_FALSE(RectsOverlap(pill, other)) << button;
        buttons.push_back(pill);
    }
    // The close button sits on the card's corner, its disc clear of the dashed line.
    EXPECT_TRUE(DiscClearOfDashedLine(RectOf(d, space, card + "/CloseButton"), line));

    // The version is the build's, in small print.
    EXPECT_EQ(d.Text(card + "/Version"), std::string("Version ") + MEADOW_PROJECT_VERSION);
    EXPECT_LT(d.Find(card + "/Version")->GetComponent<Label>()->fontSize(), look::kSmallTextSize);
}

struct ReportLook {
    const char* button;
    const char* list;
};

// Each report keeps its title, its message, its back button and its list inside the dashed line,
// and every row keeps all it shows (the longest words included) inside its background.
TEST(ParentSectionLook, EachReportKeepsItsListAndEveryRowsWordsInside) {
    Driver d(LettersAt("InGameScreen"));
    OpenTheParentSection(d);
    const Transform& space = d.Find("DetailsBG")->transform();
    const DashedLine line = DashedLineOf(*d.Find("DetailsBG")->GetComponent<Sprite>());
    for (const ReportLook& report : {ReportLook{"ReadButton", "ReadScrollView"},
                                     ReportLook{"WriteButton", "WriteScrollView"},
                                     ReportLook{"SpellButton", "SpellScrollView"}}) {
        ASSERT_TRUE(d.Tap(std::string("ParentSectionContainer/Card/") + report.button));
        d.Frames(1);
        const Rect back = RectOf(d, space, "DetailsBG/BackButton");
        EXPECT_TRUE(DiscClearOfDashedLine(back, line)) << report.button;
        for (const char* text : {"DetailsBG/Header", "DetailsBG/Message"}) {
            const Rect r = RectOf(d, space, text);
            EXPECT_TRUE(InsideDashedLine(r, line)) << report.button << " " << text << " " << Describe(r);
            EXPECT_FALSE(RectsOverlap(r, back)) << text << " overlaps the back button";
        }
        const std::string list = report.list;
        for (const std::string& part : {list, list + "Bar/Track"}) {
            const Rect r = RectOf(d, space, part);
            EXPECT_TRUE(InsideDashedLine(r, line, Corners::Square))
                << report.button << " " << part << " " << Describe(r);
        }
        const Rect view = RectOf(d, space, report.list);
        // What a row shows keeps clear of its rounded ends.
        for (const auto& row : d.Find(std::string(report.list) + "/List")->children()) {
            const Rect bg = RectIn(space, *row->GetComponent<Sprite>());
            EXPECT_GE(bg.x, view.x) << row->name() << " sticks out of the list";
            EXPECT_LE(bg.x + bg.width, view.x + view.width) << row->name() << " sticks out of the list";
            const float end = kRowEnd * bg.height;
            row->Visit([&](GameObject& part) {
                if (&part == row.get() || !part.activeInHierarchy()) return true;
                if (auto* widget = part.GetComponent<Widget>()) {
                    const Rect r = RectIn(space, *widget);
                    EXPECT_TRUE(r.x >= bg.x + end && r.x + r.width <= bg.x + bg.width - end && r.y >= bg.y &&
                                r.y + r.height <= bg.y + bg.height)
                        << row->name() << "/" << part.name() << " " << Describe(r) << " is outside its row "
                        << Describe(bg);
                }
                return true;
            });
        }
        ASSERT_TRUE(d.Tap("DetailScreen/DetailsBG/BackButton"));
    }
}

}  // namespace
}  // namespace meadow::testing
