#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>

#include "platform/backend/sdl_render/mapped_file.h"
#include "platform/backend/sdl_render/ttf_fonts.h"
#include "tests/platform/temp_folder.h"

namespace meadow {
namespace {

// The font files are mapped, not read: what is mapped must be the file's bytes, all of them, and
// nothing at all for what is no file to map; a font mapped so renders as one read whole.
TEST(MappedFile, HoldsTheFilesBytesAndNothingForWhatCannotBeMapped) {
    testing::TempFolder folder;
    std::string bytes(70000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 % 251);
    std::ofstream(folder / "file.bin", std::ios::binary) << bytes;
    std::ofstream(folder / "empty.bin").close();
    std::filesystem::create_directory(folder / "folder");

    MappedFile mapped(folder / "file.bin");
    ASSERT_EQ(mapped.size(), bytes.size());
    EXPECT_EQ(std::string(mapped.data(), mapped.size()), bytes);
    MappedFile moved = std::move(mapped);
    EXPECT_TRUE(mapped.empty());
    EXPECT_EQ(std::string(moved.data(), moved.size()), bytes);
    for (const char* name : {"empty.bin", "folder", "missing.bin"}) {
        const MappedFile none(folder / name);
        EXPECT_TRUE(none.empty()) << name;
        EXPECT_EQ(none.data(), nullptr) << name;
    }
}

TEST(MappedFile, AFontThatCannotBeMappedGivesNoTextAndAMappedOneRenders) {
    testing::TempFolder folder;
    std::filesystem::create_directory(folder / "Andika-Regular.ttf");
    TtfFonts none({folder / "Andika-Regular.ttf", {}});
    EXPECT_FALSE(none.ok());
    EXPECT_EQ(none.Render("Go", 20, false), nullptr);
    TtfFonts fonts(FindAndika({}));
    ASSERT_TRUE(fonts.ok());
    const SurfacePtr regular = fonts.Render("Go", 20, false), bold = fonts.Render("Go", 20, true);
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(fonts.Measure("Go", 20, false).x, static_cast<float>(regular->w));
}

}  // namespace
}  // namespace meadow
