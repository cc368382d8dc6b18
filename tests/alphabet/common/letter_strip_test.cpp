#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "alphabet/common/letter_strip.h"
#include "frame/kit/scene_parts.h"
#include "platform/physics/collider.h"
#include "platform/testing/driver.h"
#include "tests/alphabet/letters_driver.h"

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

// The drawn left and right edges of each tile's sprite, in UI units, row by row.
std::vector<std::vector<std::pair<float, float>>> TileEdgesByRow(Driver& d) {
    const Transform& ui = d.Find("UIRoot")->transform();
    std::vector<std::vector<std::pair<float, float>>> rows(2);
    const auto& tiles = d.Find("LetterStrip/Table")->children();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        Vec3 corners[4];
        LetterTileSprite(*tiles[i])->GetWorldCorners(corners);
        rows[i / kLetterStripColumns].push_back({ui.InverseTransformPoint(corners[0]).x, ui.InverseTransformPoint(corners[2]).x});
    }
    return rows;
}

struct ChosenCase {
    const char* scene;
    const char* tapped;  // the tile chosen after the first letter, if any
    double seconds;      // until the chosen tile has grown and the strip is laid out for it
    friend void PrintTo(const ChosenCase& c, std::ostream* out) { *out << c.scene << " " << (c.tapped ? c.tapped : "first"); }
};

class ChosenTile : public ::testing::TestWithParam<ChosenCase> {};

// The grown tile pushes its own row's neighbours aside; the other row keeps its even gaps and its
// place in the middle of the screen.
TEST_P(ChosenTile, WidensOnlyItsOwnRowAndEveryGapStaysEven) {
    const ChosenCase& c = GetParam();
    Driver d(LettersAt(c.scene));
    d.Advance(c.tapped ? 7.5 : c.seconds);
    if (c.tapped) {
        ASSERT_TRUE(d.Tap(c.tapped)) << d.lastError();
        d.Advance(c.seconds);
    }
    ASSERT_EQ(d.Find("LetterStrip/Table")->children().size(), 26u);
    const auto rows = TileEdgesByRow(d);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        std::string gaps;
        float narrowest = 1e9f, widest = -1e9f;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const float gap = row[i].first - row[i - 1].second;
            narrowest = std::min(narrowest, gap);
            widest = std::max(widest, gap);
            gaps += " " + std::to_string(static_cast<int>(std::lround(gap)));
        }
        EXPECT_LT(widest - narrowest, 0.5f) << "row " << r + 1 << " gaps:" << gaps;
        EXPECT_NEAR(row.front().first, -row.back().second, 0.5f) << "row " << r + 1 << " sits in the middle";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ChosenTile,
                         ::testing::Values(ChosenCase{"ReadScene", nullptr, 3.5}, ChosenCase{"ReadScene", "14_13", 0.5},
                                           ChosenCase{"WriteScene", nullptr, 3.0}, ChosenCase{"WriteScene", "13_13", 0.5}));

}  // namespace
}  // namespace meadow::testing
