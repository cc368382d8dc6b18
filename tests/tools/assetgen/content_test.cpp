/*
 * Loads folders with LoadContent and checks the Content it returns together with its warnings. One
 * test reads the fixture folder named by MEADOW_ASSETGEN_FIXTURES, and three write just the files
 * they need into a TempDir, so the warnings they count come from known input. Refused names and
 * absent files are expected to leave warnings, while broken JSON is expected to throw.
 */
#include "tools/assetgen/content.h"

#include <gtest/gtest.h>

#include "tests/tools/assetgen/temp_dir.h"

namespace meadow::assetgen {
namespace {

TEST(ContentTest, OnlyPlainFileNamesAreSafe) {
    const struct {
        const char* name;
        bool safe;
    } cases[] = {{"apple", true},      {"a_z words", true}, {"Find Correct object", true}, {"", false},
                 {".", false},         {"..", false},       {"../../etc/passwd", false},   {"a/b", false},
                 {"a\\b", false},      {".hidden", false},  {"tab\tname", false}};
    for (const auto& c : cases) EXPECT_EQ(IsSafeFileName(c.name), c.safe) << c.name;
}

TEST(ContentTest, ReadsPicturesLettersWordsAndCatalogues) {
    const Content content = LoadContent(std::string(MEADOW_ASSETGEN_FIXTURES) + "/content");
    EXPECT_EQ(content.pictures.at("apple"), "red-apple");
    // ASSERT rather than EXPECT, because the next line indexes the first catalogue and must not
    // run on an empty list.
    ASSERT_EQ(content.catalogues.size(), 3u);
    EXPECT_EQ(content.catalogues[0].filename(), "ReadAlphabets.json");
    ASSERT_GE(content.letters.size(), 3u);
    EXPECT_EQ(content.letters[0].clip, "a");
    EXPECT_EQ(content.letters[0].text, "A");
    // Read words first, then spell words; a word in both is listed once.
    std::vector<std::string> clips;
    for (const auto& word : content.words) clips.push_back(word.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"apple", "ball", "cat", "dog", "egg", "fish", "goat", "kite"}));
    EXPECT_EQ(content.wordPictures.at("ball"), "ball");
    EXPECT_TRUE(content.warnings.empty());
}

TEST(ContentTest, ClipNamesThatWouldLeaveTheirFolderAreDropped) {
    testing::TempDir dir;
    dir.Write("pictures.json", R"({"about": "text", "pictures": {"../sneaky": "cat-face", "cat": "cat-face"}})");
    dir.Write("catalogues/SpellAlphabets.json",
              R"({"SpellAlphabets": [{"wordName": "x", "wordClipName": "../../outside"},
                                     {"wordName": "cat", "wordClipName": "cat"}]})");
    const Content content = LoadContent(dir.path());
    // One bad name sits in each file, "../sneaky" as a picture key and "../../outside" as a word
    // clip. Each file keeps its good entry, and the two refusals account for the two warnings
    // expected below.
    EXPECT_EQ(content.pictures.size(), 1u);
    ASSERT_EQ(content.words.size(), 1u);
    EXPECT_EQ(content.words[0].clip, "cat");
    EXPECT_EQ(content.warnings.size(), 2u);
}

TEST(ContentTest, APlainMapOfPicturesIsReadToo) {
    testing::TempDir dir;
    dir.Write("pictures.json", R"({"cat": "cat-face", "dog": "dog-face"})");
    EXPECT_EQ(LoadContent(dir.path()).pictures.size(), 2u);
}

TEST(ContentTest, MissingPartsWarnAndMalformedJsonThrows) {
    testing::TempDir dir;
    const Content empty = LoadContent(dir.path());
    EXPECT_TRUE(empty.pictures.empty());
    EXPECT_EQ(empty.warnings.size(), 2u);

    // pictures.json is still absent here, which by itself only warns, so the throw has to come
    // from this catalogue.
    dir.Write("catalogues/ReadAlphabets.json", "{ not json");
    EXPECT_THROW(LoadContent(dir.path()), std::runtime_error);
}

}  // namespace
}  // namespace meadow::assetgen
