// Every picture the catalogues name can be rendered from the icon set, and the map holds nothing stale.
#include <gtest/gtest.h>

#include "tests/content/content_files.h"

namespace meadow {
namespace {

TEST(Pictures, EveryNamedPictureHasAnIcon) {
    nlohmann::json pictures = content_test::ReadContent("pictures.json").at("pictures");
    for (const std::string& name : content_test::PictureNamesUsed()) {
        ASSERT_TRUE(pictures.contains(name)) << "no icon for the picture " << name;
        std::string icon = pictures.at(name);
        EXPECT_FALSE(icon.empty()) << name;
        EXPECT_EQ(icon.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string::npos)
            << name << " -> " << icon;
    }
}

TEST(Pictures, EveryIconIsUsed) {
    std::set<std::string> used = content_test::PictureNamesUsed();
    nlohmann::json pictures = content_test::ReadContent("pictures.json").at("pictures");
    for (const auto& entry : pictures.items()) {
        EXPECT_EQ(used.count(entry.key()), 1u) << entry.key() << " is mapped but named nowhere";
    }
}

}  // namespace
}  // namespace meadow
