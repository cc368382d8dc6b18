// The browser measures text from the font table the build writes; a label that fits on the desktop
// must fit there, so every text the game's catalogues hold is measured both ways, at the sizes
// labels use and shrink to, in both faces, and must come out the same to the pixel.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/backend/sdl_render/ttf_fonts.h"
#include "platform/backend/web/font_table.h"
#include "platform/io/read_file.h"

namespace meadow {
namespace {

const std::filesystem::path kAssets = MEADOW_ASSET_DIR;

void CollectStrings(const nlohmann::json& value, std::set<std::string>& out) {
    if (value.is_string()) out.insert(value.get<std::string>());
    if (value.is_array() || value.is_object())
        for (const auto& item : value) CollectStrings(item, out);
}

std::set<std::string> CatalogueTexts() {
    std::set<std::string> texts = {"Auto Play Mode ON", "Parent Section", "Do you want to quit the game?",
                                   "office waffle fjord", "Tick the letters and words your child will read."};
    for (const auto& entry : std::filesystem::directory_iterator(kAssets))
        if (entry.path().extension() == ".json")
            if (auto text = ReadWholeFile(entry.path()))
                CollectStrings(nlohmann::json::parse(*text, nullptr, false), texts);
    return texts;
}

FontTable LoadTable() {
    const auto bytes = ReadWholeFile(MEADOW_WEB_FONT_TABLE);
    EXPECT_TRUE(bytes) << "no font table at " << MEADOW_WEB_FONT_TABLE;
    auto table = FontTable::Parse(bytes.value_or(""));
    EXPECT_TRUE(table);
    return std::move(*table);
}

TEST(WebFontTable, MeasuresEveryCatalogueTextAsTheDesktopDoes) {
    const FontTable table = LoadTable();
    TtfFonts fonts(FindAndika(kAssets / "Fonts"));
    ASSERT_TRUE(fonts.ok());
    int compared = 0;
    for (const std::string& text : CatalogueTexts())
        for (bool bold : {false, true})
            for (int size = 10; size <= 120; size += 7) {
                const auto width = table.Measure(text, size, bold);
                ASSERT_TRUE(width) << "'" << text << "' has a character the table lacks";
                ASSERT_EQ(*width, static_cast<int>(fonts.Measure(text, size, bold).x))
                    << "'" << text << "' at " << size << (bold ? " bold" : "");
                ++compared;
            }
    EXPECT_GT(compared, 1000);
    for (int size : {1, 18, 36, 56, 230, 400})
        EXPECT_EQ(table.LineHeight(size), static_cast<int>(fonts.Measure("Ag", size, false).y)) << size;
}

TEST(WebFontTable, SaysWhatItCannotMeasure) {
    const FontTable table = LoadTable();
    EXPECT_FALSE(table.Measure("A", 0, false));
    EXPECT_FALSE(table.Measure("A", table.maxSize() + 1, false));
    EXPECT_FALSE(table.Measure("\xF0\x9F\x90\xB1 cat", 30, false)) << "an emoji is not in the table";
    // Line breaks and control characters as the desktop has them: the widest line, controls left out.
    EXPECT_EQ(table.Measure("ab\ncdef", 30, false), table.Measure("cdef", 30, false));
    EXPECT_EQ(table.Measure("a\tb", 30, false), table.Measure("ab", 30, false));
    EXPECT_EQ(table.Measure("", 30, false), 0);
}

TEST(WebFontTable, RefusesWhatIsNotATable) {
    const std::string bytes = ReadWholeFile(MEADOW_WEB_FONT_TABLE).value_or("");
    ASSERT_FALSE(bytes.empty());
    for (const std::string& broken : {std::string(), std::string("MFT1"), bytes.substr(0, bytes.size() / 2),
                                      bytes + "x", "X" + bytes.substr(1)})
        EXPECT_FALSE(FontTable::Parse(broken)) << broken.size() << " bytes";
}

}  // namespace
}  // namespace meadow
