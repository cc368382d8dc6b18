/*
 * Checks how asset names turn into files. The fixture writes a small asset tree into a temporary
 * folder, and the tests build a Resources over it, ask for paths, texts or sprites, and compare
 * the answers with the files expected. A lookup that finds nothing gives an empty result, and
 * log::Capture reads back what was logged on the way. One test moves the shared instance, which
 * outlives a single test, so it sets the root back at the end.
 */
#include "platform/io/resources.h"

#include <gtest/gtest.h>

#include "platform/io/log.h"
#include "tests/platform/file_helpers.h"
#include "tests/platform/temp_folder.h"

namespace meadow {
namespace {

using testing::TempFolder;
using testing::WriteFile;

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        // The clashes are written in the order that must lose: Great.wav before Great.ogg, and the
        // star of UI before that of Icons. A winner picked by creation order would therefore fail
        // the tests.
        for (const char* file : {"Sounds/onec/ButtonTap.ogg", "Sounds/onec/Great.wav", "Sounds/onec/Great.ogg",
                                 "FX/FX_Prefabs/fx_stars.json", "Atlases/UI/Letter_Button_Bg_1.png",
                                 "Atlases/UI/star.png", "Atlases/Icons/star.png", "Atlases/Icons/notes.txt",
                                 "Atlases/Icons/deeper/hidden.png", "Atlases/loose.png"}) {
            WriteFile(Root() / file, file);
        }
        WriteFile(Root() / "ReadAlphabets.json", "[\"read\"]");
        WriteFile(Root() / "Notes.txt", "notes");
        WriteFile(Root() / "Both.json", "json");
        WriteFile(Root() / "Both.txt", "text");
        WriteFile(Root() / "Cards.json.bak", "old");
        // Lies beside the asset folder, so "../secret.txt" names a file that exists and its
        // refusal cannot be mistaken for a missing file.
        WriteFile(m_folder / "secret.txt", "outside");
        WriteFile(Root() / ".stamps/Sounds/onec/ButtonTap.ogg.stamp", "the asset build's own");
    }

    std::filesystem::path Root() const { return m_folder / "assets"; }

    TempFolder m_folder;
};

TEST_F(ResourcesTest, ResolvesAPathWithOrWithoutItsExtension) {
    const Resources resources(Root());
    EXPECT_FALSE(resources.Resolve(".stamps/Sounds/onec/ButtonTap.ogg"));  // hidden folders are not looked in
    EXPECT_EQ(resources.Resolve("Sounds/onec/ButtonTap"), Root() / "Sounds/onec/ButtonTap.ogg");
    EXPECT_EQ(resources.Resolve("Sounds/onec/ButtonTap.ogg"), Root() / "Sounds/onec/ButtonTap.ogg");
    EXPECT_EQ(resources.Resolve("FX/FX_Prefabs/fx_stars"), Root() / "FX/FX_Prefabs/fx_stars.json");
    EXPECT_EQ(resources.Resolve("Sounds/onec/Great"), Root() / "Sounds/onec/Great.ogg") << "first by name wins";
    EXPECT_EQ(resources.Resolve("Sounds/onec/Great.wav"), Root() / "Sounds/onec/Great.wav");
}

TEST_F(ResourcesTest, AMissingResourceIsEmptyAndLoggedOncePerPath) {
    log::Capture capture;
    const Resources resources(Root());
    // Three rounds show that a repeated lookup fails each time but logs once. "Sounds/onec" exists
    // as a folder, which does not count as a resource.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(resources.Resolve("Sounds/onec/Missing"));
        EXPECT_FALSE(resources.Resolve("Sounds/onec"));
        EXPECT_FALSE(resources.LoadText("Missing"));
        EXPECT_FALSE(resources.SpritePath("missing-sprite"));
    }
    EXPECT_EQ(capture.Count("missing resource 'Sounds/onec/Missing'"), 1);
    EXPECT_EQ(capture.Count("missing resource 'Sounds/onec'"), 1);
    EXPECT_EQ(capture.Count("missing text resource 'Missing'"), 1);
    EXPECT_EQ(capture.Count("missing sprite 'missing-sprite'"), 1);
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheAssetFolder) {
    log::Capture capture;
    const Resources resources(Root());
    // The third path enters Sounds, returns to the root and then climbs one above it, so a check
    // of the first part alone would let it through.
    for (const char* path : {"../secret.txt", "../secret", "Sounds/../../secret", "/etc/passwd", ""}) {
        EXPECT_FALSE(resources.Resolve(path)) << path;
        EXPECT_FALSE(resources.LoadText(path)) << path;
        EXPECT_TRUE(capture.Contains("refused resource path '" + std::string(path) + "'")) << path;
    }
    // A refusal is logged as such and not also as a missing resource.
    EXPECT_FALSE(capture.Contains("missing"));
}

TEST_F(ResourcesTest, LoadsTextResourcesFromJsonThenTxt) {
    const Resources resources(Root());
    EXPECT_EQ(resources.LoadText("ReadAlphabets"), "[\"read\"]");
    EXPECT_EQ(resources.LoadText("Notes"), "notes");
    EXPECT_EQ(resources.LoadText("Both"), "json");
    // Cards.json.bak is on disk, but its last extension is .bak, so it does not answer to "Cards".
    EXPECT_FALSE(resources.LoadText("Cards")) << "only <name>.json or <name>.txt";
    EXPECT_FALSE(resources.LoadText("Sounds/onec/ButtonTap")) << "not a text resource";
}

TEST_F(ResourcesTest, IndexesThePngsOfEachAtlasByGlobalName) {
    log::Capture capture;
    const Resources resources(Root());
    EXPECT_EQ(resources.SpritePath("Letter_Button_Bg_1"), Root() / "Atlases/UI/Letter_Button_Bg_1.png");
    EXPECT_EQ(resources.SpritePath("star"), Root() / "Atlases/Icons/star.png") << "the first atlas by name keeps it";
    // The next three fail for different reasons: not a PNG, a folder too deep inside an atlas, and
    // outside any atlas.
    EXPECT_FALSE(resources.SpritePath("notes"));
    EXPECT_FALSE(resources.SpritePath("hidden"));
    EXPECT_FALSE(resources.SpritePath("loose"));

    const Resources again(Root());
    EXPECT_EQ(capture.Count("sprite 'star' is in atlases Icons and UI"), 1);
}

TEST_F(ResourcesTest, TheSharedInstanceMovesToANewRootInPlace) {
    // Taken before the root changes, to show that references already held see the new root.
    Resources& shared = Resources::Shared();
    Resources::SetRoot(Root());
    EXPECT_EQ(&shared, &Resources::Shared());
    EXPECT_EQ(shared.Root(), Root());
    EXPECT_EQ(shared.LoadText("Notes"), "notes");

    Resources::SetRoot(MEADOW_DEFAULT_ASSET_DIR);
    EXPECT_EQ(Resources::Shared().Root(), std::filesystem::path(MEADOW_DEFAULT_ASSET_DIR));
}

TEST_F(ResourcesTest, AMissingAssetFolderIsReported) {
    // Must exist before the Resources is built, because the message is expected before any lookup.
    log::Capture capture;
    const Resources resources(m_folder / "nowhere");
    EXPECT_TRUE(capture.Contains("asset folder " + (m_folder / "nowhere").string() + " does not exist"));
    EXPECT_FALSE(resources.Resolve("Sounds/onec/ButtonTap"));
}

}  // namespace
}  // namespace meadow
