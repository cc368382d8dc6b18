// The strong test of the write screen: a child traces each of the 52 letters along its strokes and
// earns three stars, the flag goes up and down, and a praise clip plays; a scribble beside the
// letter earns nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "frame/settings.h"
#include "platform/render/line_renderer.h"
#include "tracing_scene.h"
#include "write_scene_driver.h"

namespace meadow::testing {
namespace {

class EveryLetter : public ::testing::TestWithParam<bool> {};

TEST_P(EveryLetter, TracedAlongItsStrokesEarnsThreeStarsAndPraise) {
    const bool upper = GetParam();
    WriteScene scene({.upperCase = upper, .autoPlay = false});
    Driver& d = scene.d;
    scene.WaitForFirstLetter();
    for (int n = 0; n < 26; ++n) {
        const char letter = static_cast<char>(upper ? 'A' + n : 'a' + n);
        SCOPED_TRACE(std::string("letter ") + letter);
        if (n > 0) {
            ASSERT_TRUE(d.Tap(scene.Tile(n))) << d.lastError();
            d.Advance(kPresentation);
        }
        ASSERT_EQ(d.Text("Letter"), std::string(1, letter));
        ASSERT_TRUE(d.IsActive(std::string("Points_") + letter));
        EXPECT_EQ(LitStars(d), "");
        const double tracingFrom = d.Now();
        const auto strokes = scene.StrokesOnScreen(letter);
        scene.Trace(letter);
        // Every stroke stayed in the writing area from its first point to its last (a closed one
        // ends where it began, and that point is not added twice).
        const auto& drawn = scene.drawLine().lineRendererList;
        ASSERT_EQ(drawn.size(), strokes.size());
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            std::vector<Vec2> distinct;
            for (const Vec2& p : strokes[i])
                if (std::find(distinct.begin(), distinct.end(), p) == distinct.end()) distinct.push_back(p);
            EXPECT_EQ(drawn[i]->GetComponent<LineRenderer>()->positionCount(), static_cast<int>(distinct.size()))
                << "stroke " << i + 1;
        }
        EXPECT_EQ(Settings::get().iCollectPointCountInAlph, Settings::get().iMaxPointInAlph);
        EXPECT_EQ(LitStars(d), "123");
        EXPECT_TRUE(scene.FlagWasRaised());
        d.Frames(1);
        EXPECT_FALSE(Settings::get().isGotThreeStars()) << "the screen lowers the flag at once";
        d.Advance(0.6);
        EXPECT_TRUE(PraiseHeard(d, tracingFrom).has_value());
        EXPECT_TRUE(scene.screen().isRadyToShowActionScreen);
        d.Advance(1.5);
        ASSERT_TRUE(d.IsActive("ReplayButton"));
    }
}

INSTANTIATE_TEST_SUITE_P(Case, EveryLetter, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? std::string("Upper") : std::string("Lower"); });

TEST(Scribble, OverTheEmptyHalfOfTheSheetEarnsNoStar) {
    WriteScene scene({.upperCase = true});
    Driver& d = scene.d;
    scene.WaitForFirstLetter();
    // Back and forth across the right half of the sheet, from its middle to its right edge.
    d.Press({40, 80});
    for (int i = 1; i <= 60; ++i) d.Move({40.0f + static_cast<float>(i % 10) * 28, 80.0f - static_cast<float>(i) * 6});
    d.Release();
    d.Frames(5);
    EXPECT_EQ(Settings::get().iCollectPointCountInAlph, 0);
    EXPECT_EQ(LitStars(d), "");
    EXPECT_TRUE(d.IsActive("EraserButton")) << "the scribble was drawn";
    EXPECT_FALSE(scene.FlagWasRaised());
}

}  // namespace
}  // namespace meadow::testing
