#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "alphabet/common/letter_strip.h"
#include "frame/kit/scene_parts.h"
#include "platform/physics/collider.h"
#include "platform/testing/driver.h"

namespace meadow::testing {
namespace {

// A strip of 26 tiles laid out as a screen lays it out.
void BuildStrip(World& world) {
    GameObject& ui = MakeScreen(world, "Textures/BG_Read");
    LetterStrip strip = AddLetterStrip(ui);
    strip.table->gameObject().SetName("Strip");
}

void FillStrip(Driver& d) {
    auto* table = d.Find("Strip")->GetComponent<Table>();
    const int cell = LetterStripCellWidth(*table);
    for (int i = 0; i < 26; ++i) {
        GameObject* tile = d.world().Instantiate(LetterTileTemplate(), &table->transform());
        tile->SetName("Tile" + std::to_string(i));
        FitTileToStripCell(*tile, cell);
    }
    table->Reposition();
    d.Frames(1);
}

struct ScreenCase {
    Vec2 pixels;
    float uiWidth;
    friend void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.pixels.x << "x" << c.pixels.y; }
};

class LetterStripOnScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(LetterStripOnScreens, TwoRowsOfTilesFitTheWidthWithoutOverlap) {
    Driver d({.registerScenes = [](World& w) { w.RegisterScene("Strip", BuildStrip); }, .scene = "Strip",
              .screenSize = GetParam().pixels});
    d.Frames(1);
    FillStrip(d);
    const float half = GetParam().uiWidth / 2;
    for (int i = 0; i < 26; ++i) {
        const std::string name = "Tile" + std::to_string(i);
        const Vec2 at = *d.UiPointOf(name);
        auto* collider = d.Find(name)->GetComponent<BoxCollider>();
        // On the screen, the two rows at the top.
        EXPECT_GT(at.x - collider->size.x / 2, -half) << name;
        EXPECT_LT(at.x + collider->size.x / 2, half) << name;
        EXPECT_GT(at.y, 360 - 200) << name;
        // Each tile's collider ends where its neighbour's begins.
        if (i % kLetterStripColumns != 0) {
            const Vec2 left = *d.UiPointOf("Tile" + std::to_string(i - 1));
            EXPECT_NEAR(at.x - left.x, collider->size.x, 0.5f) << name;
        }
    }
    EXPECT_NEAR(d.UiPointOf("Tile0")->y, d.UiPointOf("Tile12")->y, 0.01f);
    EXPECT_LT(d.UiPointOf("Tile13")->y, d.UiPointOf("Tile0")->y - 80);
}

INSTANTIATE_TEST_SUITE_P(Screens, LetterStripOnScreens,
                         ::testing::Values(ScreenCase{{960, 720}, 960}, ScreenCase{{1280, 720}, 1280},
                                           ScreenCase{{2400, 1080}, 1600}));

}  // namespace
}  // namespace meadow::testing
