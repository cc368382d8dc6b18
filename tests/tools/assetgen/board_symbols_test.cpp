#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/tools/assetgen/plan_fixture.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/sprite_art.h"

namespace meadow::assetgen {
namespace {

const char* const kColours[] = {"red", "blue", "green", "yellow", "gray", "black"};
const char* const kDieColours[] = {"Red", "Blue", "Green", "Yellow", "Gray", "Black"};

const SpriteDrawing& SpriteNamed(const std::string& name) {
    for (const SpriteDrawing& drawing : SpriteTable())
        if (drawing.name == name) return drawing;
    throw std::runtime_error("no sprite " + name);
}

// The middle of the sprite as a child who sees no colour at all sees it: brightness, with its
// overall level and contrast taken out, so only the shapes drawn there are left.
std::vector<double> GreyShape(const std::string& name) {
    const SpriteDrawing& drawing = SpriteNamed(name);
    const Canvas canvas(drawing.width, drawing.height);
    DrawSprite(drawing, canvas, testing::Icons());
    cairo_surface_flush(canvas.surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    // The middle of the sprite, where its symbol sits.
    const int x0 = drawing.width * 3 / 10, x1 = drawing.width * 7 / 10, y0 = drawing.height * 3 / 10, y1 = drawing.height * 7 / 10;
    std::vector<double> grey;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = data + y * stride + x * 4;  // premultiplied BGRA
            grey.push_back(0.0722 * p[0] + 0.7152 * p[1] + 0.2126 * p[2]);
        }
    double mean = 0;
    for (double v : grey) mean += v;
    mean /= static_cast<double>(grey.size());
    double spread = 0;
    for (double& v : grey) {
        v -= mean;
        spread += v * v;
    }
    spread = std::sqrt(spread);
    for (double& v : grey) v /= spread > 0 ? spread : 1;
    return grey;
}

double Likeness(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
    return sum;
}

// Without their symbols the six glossy discs of a family look all but the same in grey (a likeness
// above 0.97); each colour's own symbol keeps every two of them well apart.
TEST(BoardSymbolsTest, EveryTwoColoursOfAPieceTokenOrDieFaceDifferInShapeNotOnlyInColour) {
    for (const char* family : {"colour-circle-", "tokens-", "Dice-"}) {
        SCOPED_TRACE(family);
        std::vector<std::vector<double>> shapes;
        for (int i = 0; i < 6; ++i)
            shapes.push_back(GreyShape(family + std::string(family[0] == 'D' ? kDieColours[i] : kColours[i])));
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j) EXPECT_LT(Likeness(shapes[i], shapes[j]), 0.9) << kColours[i] << " " << kColours[j];
    }
}

}  // namespace
}  // namespace meadow::assetgen
