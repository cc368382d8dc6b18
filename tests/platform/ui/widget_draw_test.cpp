/*
 * Checks the draw commands that sprites, labels, textures and panels turn into. Each case adds
 * widgets under the fixture's root, builds a frame from the world, and compares the commands'
 * order, names, vertices and colours with values worked out by hand. Positions are in screen
 * pixels, and a widget left at its default place is centred at x = 640 on the 1280 pixel wide
 * screen. Label cases also read the wrapped lines directly, without drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <memory>

#include "platform/io/log.h"
#include "platform/render/draw_collector.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"
#include "ui_test_support.h"

namespace meadow {
namespace {

class WidgetDrawTest : public testing::UITest {
protected:
    WidgetDrawTest() {
        // These sizes are what the expected numbers below rest on: the button's 200 x 80, for one,
        // gives the 2.5 to 1 aspect.
        SpriteAtlas::Install(world, std::make_shared<testing::FakeAtlas>(std::map<std::string, Vec2>{
                                        {"star", {64, 32}}, {"button", {200, 80}}}));
    }
    // Takes the commands of the first list alone, in drawing order; a frame with no lists counts
    // as nothing drawn. It builds the frame without stepping the world.
    std::vector<DrawCommand> Draw() {
        auto lists = BuildFrame(world);
        return lists.empty() ? std::vector<DrawCommand>{} : lists.front().commands;
    }
    static float Left(const DrawCommand& c) {
        // Starts beyond any real position so the first vertex replaces it; a command without
        // vertices would return this value.
        float x = 1e30f;
        for (const auto& v : c.vertices) x = std::min(x, v.position.x);
        return x;
    }
    static float Right(const DrawCommand& c) {
        float x = -1e30f;
        for (const auto& v : c.vertices) x = std::max(x, v.position.x);
        return x;
    }
};

TEST_F(WidgetDrawTest, MissingSpriteDrawsNothingAndIsReportedOnce) {
    log::Capture capture;
    Sprite& missing = Add<Sprite>("missing");
    missing.SetSpriteName("no_such_sprite");
    Sprite& present = Add<Sprite>("present");
    present.SetSpriteName("star");
    // Drawing three times shows that the warning is not repeated for each frame, while the sprite
    // that exists is still drawn every time.
    for (int i = 0; i < 3; ++i) {
        const auto commands = Draw();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].name, "star");
    }
    EXPECT_EQ(capture.Count("no_such_sprite"), 1);
}

TEST_F(WidgetDrawTest, PixelPerfectTakesTheAtlasSizeAndAKeptAspectFollowsTheWidth) {
    Sprite& s = Add<Sprite>("s");
    s.SetSpriteName("button");
    s.MakePixelPerfect();
    EXPECT_EQ(s.width(), 200);
    EXPECT_EQ(s.height(), 80);
    s.keepAspectRatio = Widget::AspectRatio::BasedOnWidth;
    s.SetWidth(100);
    // The height follows from the atlas aspect: 100 * 80 / 200 = 40.
    EXPECT_FLOAT_EQ(s.height(), 40);
}

TEST_F(WidgetDrawTest, AlphaCarriesDownThroughWidgetsAndPanels) {
    GameObject& panelObject = root.gameObject().AddChild("panel");
    panelObject.AddComponent<Panel>()->SetAlpha(0.5f);
    Sprite& button = Add<Sprite>("button", &panelObject);
    button.SetSpriteName("button");
    button.SetAlpha(0.5f);
    Sprite& icon = Add<Sprite>("icon", &button.gameObject());
    icon.SetSpriteName("star");
    const auto commands = Draw();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_FLOAT_EQ(commands[0].vertices[0].color.a, 0.25f);  // its own and the panel's
    EXPECT_FLOAT_EQ(commands[1].vertices[0].color.a, 0.25f);  // its parent widget's and the panel's
    // The final alpha holds the widget chain alone, 1 * 0.5 from the button. The panel's 0.5 comes
    // in only when drawing, which gives the 0.25 above.
    EXPECT_FLOAT_EQ(icon.finalAlpha(), 0.5f);

    button.SetAlpha(0);  // a faded-out button hides what is on it
    EXPECT_TRUE(Draw().empty());
}

TEST_F(WidgetDrawTest, PanelDepthOrdersBeforeWidgetDepth) {
    GameObject& front = root.gameObject().AddChild("front");
    front.AddComponent<Panel>()->depth = 5;
    GameObject& back = root.gameObject().AddChild("back");
    back.AddComponent<Panel>()->depth = 1;
    Sprite& top = Add<Sprite>("top", &front);
    top.SetSpriteName("star");
    top.depth = 0;
    Sprite& under = Add<Sprite>("under", &back);
    under.SetSpriteName("button");
    // Far higher than the other sprite's 0, so the order below can come only from the panels'
    // depths, 1 before 5.
    under.depth = 50;
    const auto commands = Draw();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].name, "button");
    EXPECT_EQ(commands[1].name, "star");
    EXPECT_GT(top.drawDepth(), under.drawDepth());
}

TEST_F(WidgetDrawTest, HorizontalFillShowsThatShareOfTheSprite) {
    Sprite& bar = Add<Sprite>("bar");
    bar.SetSpriteName("button");
    bar.SetDimensions(200, 80);
    bar.type = Sprite::Type::Filled;
    bar.SetFillAmount(0.25f);
    auto commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    // 1280 x 720 screen: one pixel per unit, the bar centred at 640.
    EXPECT_NEAR(Left(commands[0]), 540, 1e-2);
    // The left edge stays at 640 - 100 = 540 and a quarter of 200 is 50, so the right edge is 590.
    EXPECT_NEAR(Right(commands[0]), 590, 1e-2);
    float maxU = 0;
    for (const auto& v : commands[0].vertices) maxU = std::max(maxU, v.uv.x);
    // The texture is cut off at the same share as the shape; were it squeezed into the bar
    // instead, u would still reach 1.
    EXPECT_NEAR(maxU, 0.25f, 1e-6);

    bar.SetFillAmount(0);
    EXPECT_TRUE(Draw().empty());
    bar.SetFillAmount(3);  // clamped
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1);
}

TEST_F(WidgetDrawTest, FlipMirrorsTheSprite) {
    Sprite& s = Add<Sprite>("s");
    s.SetSpriteName("star");
    s.flip = Sprite::Flip::Horizontally;
    const auto commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    for (const auto& v : commands[0].vertices) {
        const bool leftSide = v.position.x < 640;
        // Unflipped, u runs from 0 at the left to 1 at the right; the flip swaps them while the
        // positions stay put.
        EXPECT_FLOAT_EQ(v.uv.x, leftSide ? 1 : 0);
    }
}

TEST_F(WidgetDrawTest, RadialFillCoversTheSweptShare) {
    Sprite& ring = Add<Sprite>("ring");
    ring.SetSpriteName("star");
    ring.SetDimensions(100, 100);
    ring.type = Sprite::Type::Filled;
    ring.fillDirection = Sprite::FillDirection::Radial360;
    // Adds up the triangles of the index list, each as half the absolute cross product of two
    // edges, so winding does not matter. Overlapping triangles would count twice and show up as
    // too large an area.
    auto area = [](const DrawCommand& c) {
        float total = 0;
        for (std::size_t i = 0; i + 2 < c.indices.size(); i += 3) {
            const Vec2 a = c.vertices[static_cast<std::size_t>(c.indices[i])].position;
            const Vec2 b = c.vertices[static_cast<std::size_t>(c.indices[i + 1])].position;
            const Vec2 d = c.vertices[static_cast<std::size_t>(c.indices[i + 2])].position;
            total += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
        }
        return total;
    };
    // Clockwise from the top by angle: at 0.6 (216 degrees) half the square plus the triangle
    // from the bottom middle to where 36 degrees past it meets the bottom edge.
    const float past = 50 * 50 * std::tan(36 * 3.14159265f / 180) / 2;
    // The square is 100 x 100. An eighth turn sweeps the triangle from the top middle to the
    // corner, 50 * 50 / 2 = 1250. At 0.6 the area is about 5908, not 6000, which tells a sweep by
    // angle from one by plain share of area.
    const std::pair<float, float> cases[] = {{0.125f, 1250}, {0.25f, 2500}, {0.5f, 5000}, {0.6f, 5000 + past}, {0.75f, 7500}};
    for (auto [fill, expected] : cases) {
        SCOPED_TRACE(fill);
        ring.SetFillAmount(fill);
        const auto commands = Draw();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_NEAR(area(commands[0]), expected, 0.5);
    }
}

TEST_F(WidgetDrawTest, LabelWrapsAtItsMaxWidthAndDrawsALineEach) {
    Label& label = Add<Label>("label");
    label.SetFontSize(20);  // approximate metrics: 10 per letter, a space 6.67
    // "Plyed Game" takes 9 * 10 + 6.67 = 96.67 and fits; with " With" it would need 143.34, so the
    // line breaks there. The newline in the text forces the next break whatever the width.
    label.SetMaxWidth(100);
    label.SetText("Plyed Game With\nRed, Green and Blue");
    EXPECT_EQ(label.lines(),
              (std::vector<std::string>{"Plyed Game", "With", "Red, Green", "and Blue"}));
    // Four lines of 20 each, so the line height equals the font size here.
    EXPECT_FLOAT_EQ(label.height(), 80);
    const auto commands = Draw();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].source, DrawSource::Text);
    EXPECT_EQ(commands[0].name, "Plyed Game");
    EXPECT_EQ(commands[0].textStyle.pixelSize, 20);
    // Centred pivot: every line centred on the label.
    EXPECT_NEAR((Left(commands[1]) + Right(commands[1])) / 2, 640, 1e-2);

    label.SetAlignment(Label::Alignment::Left);
    const auto left = Draw();
    ASSERT_EQ(left.size(), 4u);
    // With the pivot still in the centre, the left edge of the label is half its width left of
    // 640, and lines of different lengths all start there.
    EXPECT_NEAR(Left(left[1]), 640 - label.width() / 2, 1e-2);
    EXPECT_NEAR(Left(left[0]), Left(left[1]), 1e-2);
}

TEST_F(WidgetDrawTest, LabelLongWordBreaksAndShrinkContentFitsTheBox) {
    Label& label = Add<Label>("label");
    label.SetFontSize(20);
    label.SetMaxWidth(50);
    label.SetText("abcdefghijkl");
    // Five letters of 10 fill the width of 50, so a word with no space to break at is cut after
    // every fifth letter.
    EXPECT_EQ(label.lines(), (std::vector<std::string>{"abcde", "fghij", "kl"}));

    label.SetOverflow(Label::Overflow::ShrinkContent);
    label.SetDimensions(60, 20);  // twelve letters on one line only at half the size
    EXPECT_EQ(label.lines().size(), 1u);
    // At size 20 the twelve letters need 120 units and the box has 60, so the size has to come
    // down to 10 or less.
    EXPECT_LE(label.drawnFontSize(), 10);
    // Shrinking changes only the drawn size; the size that was set is kept.
    EXPECT_EQ(label.fontSize(), 20);
}

TEST_F(WidgetDrawTest, LabelLeavesControlCharactersOutOfItsLinesAndWidths) {
    Label& label = Add<Label>("label");
    label.SetFontSize(20);
    label.SetMaxWidth(100);
    // A tab, an escape, a DEL, a C1 control (U+0085) and Windows line ends, as pasted names bring them.
    label.SetText("Red,\tGreen\x1b and\r\nBlue\x7f\u0085\r\n\t");
    // The tab vanishes and does not turn into a space, so "Red," and "Green" join up. "and" moves
    // down because of the width limit, not a newline. The last newline opens a line whose only
    // character is a tab, which leaves it empty.
    EXPECT_EQ(label.lines(), (std::vector<std::string>{"Red,Green", "and", "Blue", ""}));
    const auto commands = Draw();
    ASSERT_EQ(commands.size(), 3u);  // the empty last line draws nothing
    EXPECT_EQ(commands[2].name, "Blue");
    EXPECT_NEAR(Right(commands[2]) - Left(commands[2]), 40, 1e-2);  // four letters, nothing for the controls
    const FontMetrics& metrics = FontMetrics::Of(world);
    // Measuring has to skip the same characters as the line splitting, or widths and drawn text
    // would disagree.
    EXPECT_EQ(metrics.Measure("A\tB\u0085", 20, false), metrics.Measure("AB", 20, false));
}

TEST_F(WidgetDrawTest, LabelPixelSizeFollowsTheScreen) {
    world.SetScreenSize({1920, 1080});
    Step();
    Label& label = Add<Label>("label");
    label.SetFontSize(40);
    label.SetText("A");
    const auto commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    // Font sizes are in UI units, and this screen has 1080 / 720 = 1.5 pixels per unit, so 40
    // becomes 60.
    EXPECT_EQ(commands[0].textStyle.pixelSize, 60);
}

TEST_F(WidgetDrawTest, TextureDrawsItsPathOrRenderTarget) {
    TextureWidget& background = Add<TextureWidget>("bg");
    background.texturePath = "Textures/Background";
    auto commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].source, DrawSource::Texture);
    // The texture path is still set, so this also shows that the render target wins when both are
    // there.
    background.renderTarget = "Preview";
    commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].source, DrawSource::RenderTarget);
    EXPECT_EQ(commands[0].name, "Preview");
}

}  // namespace
}  // namespace meadow
