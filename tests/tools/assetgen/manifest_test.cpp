/*
 * Checks the generator's manifest, the list of resource names without extensions, in two forms.
 * Most tests plan recipes from the sample content and split ManifestText into lines; the last one
 * reads the manifest in MEADOW_ASSET_DIR and compares it with the files on disk, so the assets
 * must be built before it runs. ExpectEveryRequiredName serves both forms, with hand-written name
 * lists as the reference.
 */
#include "tools/assetgen/manifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "tests/tools/assetgen/plan_fixture.h"

namespace meadow::assetgen {
namespace {

// Names the screens ask for, written out by hand rather than taken from the generator's tables.
std::vector<std::string> RequiredSprites() {
    // Names are compared exactly, so spellings such as "Squre" and "Podium_Frist" must stay as
    // they are: tidying one up here would make the test look for a different sprite.
    std::vector<std::string> names = {
        "colour-circle-m-t", "checked_checkbox", "unchecked_checkbox", "Equilateraltriangle", "Circle", "Rectangle",
        "RegularHexagon", "Squre", "Podium_Frist", "Podium_Second", "Podium_Third", "Spot_Card_Close",
        "Recording_Button", "Play_Button", "NextButtonOn", "NextButtonOff", "Hint_Finger", "Crown"};
    for (int i = 1; i <= 6; ++i) names.push_back("Letter_Button_Bg_" + std::to_string(i));
    // Numbered from 0 to 4, while the other numbered families here start at 1.
    for (int i = 0; i <= 4; ++i) names.push_back("Report_Read_Row_Bg-" + std::to_string(i));
    for (int i = 1; i <= 6; ++i) names.push_back("avatar_" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) names.push_back("Frist_" + std::to_string(i));
    for (const char* colour : {"red", "blue", "green", "yellow", "gray", "black"}) {
        names.push_back(std::string("colour-circle-") + colour);
        names.push_back(std::string("tokens-") + colour);
    }
    // Dice names take a capitalised colour, "Dice-Red", where circles and tokens take a lower-case
    // one, "tokens-red". The lookup is case-sensitive, so the two colour lists can't be merged.
    for (const char* colour : {"Red", "Blue", "Green", "Yellow", "Gray", "Black"}) names.push_back(std::string("Dice-") + colour);
    return names;
}

std::vector<std::string> RequiredResources() {
    std::vector<std::string> names = {
        "FX/FX_Prefabs/fx_stars", "FX/FX_Prefabs/fx_read_amin", "FX/FX_Prefabs/fx_AlphabetAnim",
        "Fonts/Andika-Regular", "Fonts/Andika-Bold",
        "Sounds/fx/tap", "Sounds/fx/right", "Sounds/fx/wrong", "Sounds/fx/win", "Sounds/fx/move", "Sounds/fx/roll",
        "Sounds/fx/collect", "Sounds/fx/tick"};
    for (const char* clip : {"ButtonTap", "Read", "Write", "Alphabets", "for", "writealetter_mediaum_daisy",
                             "spell_five_words", "CorrectAnswer", "Spell_Done", "slow_Find Correct object", "slow_match",
                             "slow_letter", "CheerUp", "Great", "well_done"})
        names.push_back(std::string("Sounds/onec/") + clip);
    for (char c = 'a'; c <= 'z'; ++c) {
        names.push_back(std::string("Sounds/onec/a_z/") + c);
        // Each letter needs two entries that differ only in case: 'c' - 'a' + 'A' is 'C', so
        // "a_z/c" and "a_z/C" are both required.
        names.push_back(std::string("Sounds/onec/a_z/") + static_cast<char>(c - 'a' + 'A'));
    }
    // One word for each letter of the alphabet. The sample content's word list lacks many of them,
    // "hat" and "zero" for example, so the plan has to supply these whatever the content says.
    for (const char* word : {"apple", "ball", "cat", "dog", "egg", "fish", "goat", "hat", "ink", "joker", "kite", "lamp",
                             "milk", "nest", "owl", "pen", "queen", "red", "sun", "tray", "urn", "van", "wall", "xmas",
                             "yak", "zero"})
        names.push_back(std::string("Sounds/onec/a_z words/") + word);
    return names;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the line end and adds no empty line after a final one. FailedOutputsAreLeftOut
    // relies on that when it compares the number of lines with the number of recipes.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Sprite names are global: a sprite is found by the last part of its path under Atlases/.
std::set<std::string> SpriteNames(const std::vector<std::string>& manifest) {
    std::set<std::string> names;
    for (const auto& line : manifest) {
        // rfind with position 0 can match only at the start, so it is a prefix test.
        // "Atlases/Pictures/apple" is then cut after its last slash to "apple". The set swallows
        // repeats, so this helper can't be used to look for duplicates.
        if (line.rfind("Atlases/", 0) == 0) names.insert(line.substr(line.rfind('/') + 1));
    }
    return names;
}

void ExpectEveryRequiredName(const std::vector<std::string>& manifest) {
    const std::set<std::string> entries(manifest.begin(), manifest.end());
    // Resources are looked up by their full path, sprites further down by their last part alone,
    // so a sprite may move to another atlas without failing here.
    for (const auto& name : RequiredResources()) EXPECT_TRUE(entries.count(name)) << name;
    const std::set<std::string> sprites = SpriteNames(manifest);
    for (const auto& name : RequiredSprites()) EXPECT_TRUE(sprites.count(name)) << name;
    int dieFrames = 0, music = 0;
    // The comparison adds 1 or 0. Die frames and music loops are checked by prefix and a minimum
    // count, which leaves their exact names and number free.
    for (const auto& name : sprites) dieFrames += name.rfind("animation", 0) == 0;
    for (const auto& name : manifest) music += name.rfind("Sounds/Music/", 0) == 0;
    EXPECT_GE(dieFrames, 4) << "die roll frames named animation...";
    EXPECT_GE(music, 3) << "music loops";
}

TEST(ManifestTest, PlanListsEveryNameTheScreensAskFor) {
    ExpectEveryRequiredName(Lines(ManifestText(testing::PlanSample(testing::SampleContent()))));
}

TEST(ManifestTest, PlanListsTheContentPicturesWordsAndCatalogues) {
    const auto manifest = Lines(ManifestText(testing::PlanSample(testing::SampleContent())));
    const std::set<std::string> entries(manifest.begin(), manifest.end());
    for (const char* name : {"Atlases/Pictures/apple", "Atlases/Pictures/kite", "Sounds/onec/a_z words/fish",
                             "FX/FX_Textures/word/ball", "ReadAlphabets", "SpellAlphabets", "WriteAlphabets"})
        EXPECT_TRUE(entries.count(name)) << name;
}

TEST(ManifestTest, SpriteNamesAreUniqueAcrossAtlases) {
    const auto manifest = Lines(ManifestText(testing::PlanSample(testing::SampleContent())));
    std::set<std::string> seen;
    for (const auto& line : manifest) {
        if (line.rfind("Atlases/", 0) != 0) continue;
        // insert reports false in .second when the name was already there. The raw lines are
        // walked instead of SpriteNames, whose set would hide a repeat: "apple" in two atlases
        // would come out as one name.
        EXPECT_TRUE(seen.insert(line.substr(line.rfind('/') + 1)).second) << line;
    }
}

TEST(ManifestTest, ContentPictureThatClashesWithASpriteIsDroppedWithAWarning) {
    Content content = testing::SampleContent();
    // The plan already has a sprite called Star_On, and sprite names are global, so this picture
    // has to give way. The count below looks only for the Pictures path, since the other Star_On
    // stays.
    content.pictures["Star_On"] = "star";
    std::vector<std::string> warnings;
    const auto manifest = Lines(ManifestText(testing::PlanSample(content, &warnings)));
    EXPECT_EQ(std::count(manifest.begin(), manifest.end(), "Atlases/Pictures/Star_On"), 0);
    bool warned = false;
    for (const auto& warning : warnings) warned |= warning.find("Star_On") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST(ManifestTest, FailedOutputsAreLeftOut) {
    const auto recipes = testing::PlanSample(testing::SampleContent());
    // A failed output is given as a file path with its extension, while the manifest names it
    // without one. The size check shows that the other recipes each kept their line.
    const auto manifest = Lines(ManifestText(recipes, {"Sounds/onec/Read.ogg"}));
    EXPECT_EQ(std::count(manifest.begin(), manifest.end(), "Sounds/onec/Read"), 0);
    EXPECT_EQ(manifest.size(), recipes.size() - 1);
}

// The folder the `assets` target built: the manifest's names are real files, with the fixed names.
TEST(BuiltAssetsTest, EveryManifestEntryIsAFileAndTheFixedNamesAreThere) {
    const std::filesystem::path root = MEADOW_ASSET_DIR;
    const auto manifest = ReadManifest(root);
    // Stops the test here, because the loop over an empty manifest would pass without checking a
    // file.
    ASSERT_FALSE(manifest.empty()) << "no manifest in " << root << ": build the assets target first";
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto relative = std::filesystem::relative(entry.path(), root);
        // Turns a file into the form the manifest uses: "Sounds/onec/Read.ogg" under the root
        // becomes "Sounds/onec/Read", with forward slashes on any platform.
        if (entry.is_regular_file()) files.insert((relative.parent_path() / relative.stem()).generic_string());
    }
    for (const auto& name : manifest) EXPECT_TRUE(files.count(name)) << name;
    ExpectEveryRequiredName(manifest);
    // A fixed name missing here is a recipe that failed to build.
    const std::set<std::string> built(manifest.begin(), manifest.end());
    for (const auto& recipe : testing::PlanSample(testing::SampleContent())) {
        // This plan is made from the sample content, so only recipes flagged fixedName are
        // demanded of the built folder.
        if (!recipe.fixedName) continue;
        EXPECT_TRUE(built.count(ResourceName(recipe))) << recipe.path;
    }
}

}  // namespace
}  // namespace meadow::assetgen
