/*
 * Checks how FrameDamage works out which parts of the screen differ from the frame before. The
 * tests build draw lists by hand and pass them one after another to Compare, which remembers each
 * frame for the next call; the first call therefore reports everything and only sets the starting
 * point. An answer is either everything or a set of rectangles, read here through Covers and Area,
 * and it also says whether a render target has to be drawn again.
 */
#include <gtest/gtest.h>

#include "platform/render/frame_damage.h"

namespace meadow {
namespace {

constexpr Vec2 kDamageScreen{640, 480};

DrawCommand DamageQuad(float x, float y, float w, float h, Color c = Color::White(), std::string sprite = "dot") {
    DrawCommand cmd;
    cmd.source = DrawSource::Sprite;
    cmd.name = std::move(sprite);
    cmd.vertices = {{{x, y + h}, {0, 1}, c}, {{x, y}, {0, 0}, c}, {{x + w, y}, {1, 0}, c}, {{x + w, y + h}, {1, 1}, c}};
    cmd.indices = {0, 1, 2, 0, 2, 3};
    return cmd;
}

// A horizontal stroke from (20, y) of `points` points, 10 pixels apart.
DrawCommand DamageStroke(int points, float y) {
    DrawCommand cmd;
    for (int i = 0; i < points; ++i) {
        const float x = 20 + 10 * static_cast<float>(i);
        cmd.vertices.push_back({{x, y - 3}, {}, Color::White()});
        cmd.vertices.push_back({{x, y + 3}, {}, Color::White()});
        // Each point after the first joins its two vertices to the previous pair with two
        // triangles; for i = 1 the indices are 0, 1, 2 and 1, 3, 2. A longer stroke therefore
        // begins with exactly the data of a shorter one.
        if (i > 0) cmd.indices.insert(cmd.indices.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i + 1, 2 * i});
    }
    return cmd;
}

std::vector<DrawList> DamageFrame(std::vector<DrawCommand> commands) {
    DrawList list;
    list.targetSize = kDamageScreen;
    list.clear = true;
    list.commands = std::move(commands);
    return {list};
}

// The left and top edges count as inside, the right and bottom edges do not, so a point on an edge
// shared by two rectangles belongs to one of them.
bool Covers(const FrameChanges& c, Vec2 p) {
    for (const Rect& r : c.areas)
        if (p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height) return true;
    return false;
}

// Overlapping rectangles would be counted twice. The tests only set upper limits on the sum, so
// that could make them stricter but not looser.
float Area(const FrameChanges& c) {
    float area = 0;
    for (const Rect& r : c.areas) area += r.width * r.height;
    return area;
}

TEST(FrameDamage, EverythingAtFirstForANewSizeAndWhenForgottenNothingWhenUnchanged) {
    FrameDamage damage;
    const auto frame = DamageFrame({DamageQuad(10, 10, 50, 50)});
    EXPECT_TRUE(damage.Compare(frame, kDamageScreen).everything);
    EXPECT_TRUE(damage.Compare(frame, kDamageScreen).nothing());
    EXPECT_TRUE(damage.Compare(frame, {800, 600}).everything);
    damage.Forget();
    // The size is the same as in the call before, so it is Forget alone that brings everything
    // back.
    EXPECT_TRUE(damage.Compare(frame, {800, 600}).everything);
    EXPECT_TRUE(damage.Compare(frame, {800, 600}).nothing());
}

TEST(FrameDamage, AMovingSpriteChangesWhereItWasAndWhereItIs) {
    FrameDamage damage;
    const DrawCommand still = DamageQuad(400, 300, 100, 100, Color::White(), "still");
    damage.Compare(DamageFrame({still, DamageQuad(100, 100, 40, 40)}), kDamageScreen);
    const FrameChanges c = damage.Compare(DamageFrame({still, DamageQuad(200, 120, 40, 40)}), kDamageScreen);
    ASSERT_FALSE(c.everything);
    EXPECT_TRUE(Covers(c, {120, 120}));
    EXPECT_TRUE(Covers(c, {220, 140}));
    EXPECT_FALSE(Covers(c, {450, 350}));  // the sprite that kept still
    // The old and new places are 2 x 40 x 40 = 3200 pixels. The limit of 24576 leaves room around
    // them but is still only 8% of the screen.
    EXPECT_LT(Area(c), 6 * 64 * 64);
}

TEST(FrameDamage, AGrowingLineChangesOnlyAtItsEnd) {
    FrameDamage damage;
    damage.Compare(DamageFrame({DamageStroke(50, 200)}), kDamageScreen);
    const FrameChanges c = damage.Compare(DamageFrame({DamageStroke(51, 200)}), kDamageScreen);
    ASSERT_FALSE(c.everything);
    // The 50th point is at x 510 and the new one at 520, so x 515 is the middle of the added
    // piece.
    EXPECT_TRUE(Covers(c, {20 + 10 * 49.5f, 200}));
    EXPECT_FALSE(Covers(c, {40, 200}));  // the start of the stroke, untouched
    EXPECT_LE(Area(c), 2 * 32 * 32);
}

TEST(FrameDamage, TwoCommandsTradingPlacesInTheOrderChangeWhereTheyAre) {
    FrameDamage damage;
    // The two quads share the square from 120 to 140 both ways. The order decides which colour is
    // on top there, so (130, 130) must be reported though no vertex has moved.
    const DrawCommand a = DamageQuad(100, 100, 40, 40, {1, 0, 0, 1}), b = DamageQuad(120, 120, 40, 40, {0, 0, 1, 1});
    const DrawCommand far = DamageQuad(500, 400, 20, 20);
    damage.Compare(DamageFrame({a, b, far}), kDamageScreen);
    const FrameChanges c = damage.Compare(DamageFrame({b, a, far}), kDamageScreen);
    EXPECT_TRUE(Covers(c, {130, 130}));
    EXPECT_FALSE(Covers(c, {510, 410}));
}

TEST(FrameDamage, ARenderTargetIsDrawnAgainOnlyWhenItsPictureChangesAndThenChangesWhatShowsIt) {
    FrameDamage damage;
    // Only the quad inside the inset moves with insetX. The screen's own command is the same in
    // each frame, so a change there can only be found by following it from the target to the quad
    // that shows it.
    auto frame = [](float insetX) {
        DrawList inset;
        inset.target = "inset";
        inset.targetSize = {64, 64};
        inset.commands.push_back(DamageQuad(insetX, 0, 8, 8));
        DrawCommand shown = DamageQuad(300, 20, 64, 64);
        shown.source = DrawSource::RenderTarget;
        shown.name = "inset";
        std::vector<DrawList> lists = DamageFrame({shown});
        // The inset's list goes in front of the screen's, which makes it entry 0 of drawTarget
        // below.
        lists.insert(lists.begin(), inset);
        return lists;
    };
    EXPECT_TRUE(damage.Compare(frame(0), kDamageScreen).drawTarget[0]);
    const FrameChanges same = damage.Compare(frame(0), kDamageScreen);
    EXPECT_FALSE(same.drawTarget[0]);
    EXPECT_TRUE(same.nothing());
    const FrameChanges moved = damage.Compare(frame(10), kDamageScreen);
    EXPECT_TRUE(moved.drawTarget[0]);
    EXPECT_TRUE(Covers(moved, {330, 50}));
}

TEST(FrameDamage, MostOfTheScreenChangedIsEverything) {
    FrameDamage damage;
    // The quad keeps its shape and changes colour, over 240000 of 307200 pixels, about 78% of the
    // screen.
    damage.Compare(DamageFrame({DamageQuad(0, 0, 600, 400, {1, 0, 0, 1})}), kDamageScreen);
    EXPECT_TRUE(damage.Compare(DamageFrame({DamageQuad(0, 0, 600, 400, {0, 1, 0, 1})}), kDamageScreen).everything);
}

TEST(FrameDamage, ChangesScatteredOverTheScreenAreAFewBoxesThatCoverThemAndDoNotOverlap) {
    // Sparks spread over the screen, each moving a little: far more separate changes than
    // rectangles are handed out, far less than most of the screen.
    constexpr Vec2 screen{1280, 720};
    auto sparks = [](float step) {
        std::vector<DrawCommand> commands;
        for (int k = 0; k < 60; ++k) {
            // The remainders scatter the sparks: k = 7 gives x = 40 + 179 = 219 and y = 30 + 257 =
            // 287. The checks below repeat this formula, so the two must be changed together.
            const float x = 40 + static_cast<float>((k * 197) % 1200), y = 30 + static_cast<float>((k * 131) % 660);
            commands.push_back(DamageQuad(x + step, y, 6, 6, Color::White(), "spark" + std::to_string(k)));
        }
        return commands;
    };
    auto frame = [&](std::vector<DrawCommand> commands) {
        std::vector<DrawList> lists = DamageFrame(std::move(commands));
        // DamageFrame fills in the smaller screen used by the other tests, so the size is replaced
        // here.
        lists[0].targetSize = screen;
        return lists;
    };
    FrameDamage damage;
    damage.Compare(frame(sparks(0)), screen);
    const FrameChanges c = damage.Compare(frame(sparks(3)), screen);
    ASSERT_FALSE(c.everything);
    EXPECT_LE(c.areas.size(), FrameDamage::kMostAreas);
    for (int k = 0; k < 60; ++k) {
        const float x = 40 + static_cast<float>((k * 197) % 1200), y = 30 + static_cast<float>((k * 131) % 660);
        // A spark moves from x..x + 6 to x + 3..x + 9. The point x + 1 lies only in the old place
        // and x + 8 only in the new one, so each place is tested by itself.
        EXPECT_TRUE(Covers(c, {x + 1, y + 3})) << "where spark " << k << " was";
        EXPECT_TRUE(Covers(c, {x + 8, y + 3})) << "where spark " << k << " is";
    }
    for (std::size_t i = 0; i < c.areas.size(); ++i)
        for (std::size_t j = i + 1; j < c.areas.size(); ++j) {
            const Rect& a = c.areas[i];
            const Rect& b = c.areas[j];
            // The comparisons are strict, so rectangles that merely share an edge do not count as
            // overlapping.
            const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
            EXPECT_FALSE(overlap) << "areas " << i << " and " << j;
        }
}

}  // namespace
}  // namespace meadow
