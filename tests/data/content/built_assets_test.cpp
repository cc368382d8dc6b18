/*
 * Checks the built asset folder against the catalogues and against the fixed names the screens
 * use. AssetCheck looks up each name through Resources and adds what it cannot find to one text,
 * together with what asked for it. The tests compare that text with an empty string at the end, so
 * a single run reports all the gaps. The fixture first makes sure that the assets were built and
 * sets the resource root, and only then may a test create its AssetCheck.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue/json_value.h"
#include "data/content/cards_manager.h"
#include "data/content/category_manager.h"
#include "data/content/items_manager.h"
#include "data/content/read_alphabet_manager.h"
#include "data/content/spell_alphabet_manager.h"
#include "data/content/write_alphabet_manager.h"
#include "platform/io/resources.h"
#include "tests/data/content/catalogue_fixture.h"
#include "tests/data/content/fixed_asset_names.h"

namespace meadow::testing {
namespace {

// Resource() joins folder and name without adding a separator, so these prefixes have to end in a
// slash.
constexpr std::string_view kLetterClips = "Sounds/onec/a_z/";
constexpr std::string_view kWordClips = "Sounds/onec/a_z words/";
constexpr std::string_view kWordBurstTextures = "FX/FX_Textures/word/";

// Collects every name that the built asset folder lacks, with what asked for it.
class AssetCheck {
public:
    // Keeps a reference and no copy, so the Resources object must outlive the check.
    explicit AssetCheck(const Resources& assets) : m_assets(assets) {}

    void Sprite(const std::optional<std::string>& name, const std::string& usedBy) {
        // The order of the conditions matters: the name is dereferenced only once it is known to
        // be there. An absent name is reported as "(none)", an empty one as a blank.
        if (!name || name->empty() || !m_assets.SpritePath(*name)) Miss("sprite " + name.value_or("(none)"), usedBy);
    }
    void Resource(std::string_view folder, const std::optional<std::string>& name, const std::string& usedBy) {
        const std::string path = std::string(folder) + name.value_or("");
        // The test for an empty name keeps the bare folder from being looked up in its place.
        // Without a name the report shows only the folder, as in "resource Sounds/onec/a_z/".
        if (!name || name->empty() || !m_assets.Resolve(path)) Miss("resource " + path, usedBy);
    }
    // One sprite with the prefix is enough; the number of frames is not checked. rfind with
    // position 0 can match only at the start of the name, so it works as a starts-with test.
    void SpriteFamily(const std::string& prefix) {
        for (const auto& sprite : m_assets.SpriteNames())
            if (sprite.rfind(prefix, 0) == 0) return;
        Miss("sprites named " + prefix + "...", "a sprite animation");
    }
    void ParticleTemplate(const std::string& path) {
        // Each step yields null or nullopt when the one before it failed, so a file that is
        // absent, does not parse or has no object as its root ends in the same report.
        const auto text = m_assets.LoadText(path);
        const auto document = text ? ParseJson(*text) : std::nullopt;
        const auto* root = document ? document->If<JsonObjectRef>() : nullptr;
        if (!root || !*root) return Miss("particle template " + path, "the screens");
        const auto texture = (*root)->find("texture");
        // The pointer leads into `document`, which therefore has to stay alive until the name is
        // copied for the call below. A texture that is absent or not a string becomes nullopt,
        // which Resource() reports against the template's path.
        const auto* name = texture != (*root)->end() ? texture->second.If<std::string>() : nullptr;
        Resource("", name ? std::optional<std::string>(*name) : std::nullopt, path);
    }

    // Every card lists items, and each is in the item catalogue (whose pictures are checked there).
    void CardItems(Card& card) {
        const std::string usedBy = "card " + card.Id().value_or("?");
        const auto ids = card.Objects();
        // Objects() gives nullopt both for a card without the list and for one whose list is
        // empty, so either is reported as missing items.
        if (!ids) return Miss("items", usedBy);
        for (const auto& id : *ids)
            if (!ItemsManager::GetItemById(id)) Miss("item " + id, usedBy);
    }

    const std::string& missing() const { return m_missing; }

private:
    // Each entry starts on a new line, for instance "\n  sprite cat (item cat)", so GoogleTest
    // prints the gaps as a list.
    void Miss(const std::string& what, const std::string& usedBy) { m_missing += "\n  " + what + " (" + usedBy + ")"; }

    const Resources& m_assets;
    std::string m_missing;
};

class BuiltAssets : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a folder that was not
        // built gives this one message instead of a long list of missing names.
        ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(MEADOW_ASSET_DIR) / "manifest.txt"))
            << MEADOW_ASSET_DIR << " has no assets: build the assets target first";
        Resources::SetRoot(MEADOW_ASSET_DIR);
    }
};

TEST_F(BuiltAssets, EveryPictureClipAndWordOfTheCataloguesExists) {
    AssetCheck check(Resources::Shared());

    const auto readLetters = ReadAlphabetManager::AllItems();
    ASSERT_TRUE(readLetters);
    for (const auto& letter : *readLetters) {
        const std::string usedBy = "read letter " + letter->Id().value_or("?");
        check.Resource(kLetterClips, letter->ClipName(), usedBy);
        for (const auto& word : letter->Items()) {
            const std::string wordUsedBy = usedBy + " word " + word->Id().value_or("?");
            check.Sprite(word->WordName(), wordUsedBy);
            check.Resource(kWordClips, word->WordClipName(), wordUsedBy);
            // The burst texture has no name of its own in the catalogue: it shares the name of the
            // word's clip, so renaming a clip means renaming the texture as well.
            check.Resource(kWordBurstTextures, word->WordClipName(), wordUsedBy);
        }
    }

    const auto writeLetters = WriteAlphabetManager::AllItems();
    ASSERT_TRUE(writeLetters);
    for (const auto& letter : *writeLetters)
        check.Resource(kLetterClips, letter->ClipName(), "write letter " + letter->Id().value_or("?"));

    const auto spellWords = SpellAlphabetManager::AllItems();
    ASSERT_TRUE(spellWords);
    for (const auto& word : *spellWords) {
        const std::string usedBy = "spell word " + word->Id().value_or("?");
        check.Sprite(word->WordName(), usedBy);
        // The clip name of a spell word does two jobs, as a sprite here and as a sound on the next
        // line, so both assets must carry it.
        check.Sprite(word->WordClipName(), usedBy + " as a picture card");
        check.Resource(kWordClips, word->WordClipName(), usedBy);
        check.Resource(kLetterClips, word->CharClipName(), usedBy);
    }

    const auto categories = CategoryManager::AllItems();
    ASSERT_TRUE(categories);
    for (const auto& category : *categories)
        check.Sprite(category->TextureName(), "category " + category->Id().value_or("?"));

    const auto items = ItemsManager::AllItems();
    ASSERT_TRUE(items);
    for (const auto& item : *items) check.Sprite(item->ImageName(), "item " + item->Id().value_or("?"));

    const auto decks = CardsManager::AllItems();
    ASSERT_TRUE(decks);
    // The braces hold addresses, so no list is copied. This works because the three methods return
    // references to lists that the deck keeps.
    for (const auto& deck : *decks)
        for (const auto* level : {&deck->EasyItems(), &deck->MediumItems(), &deck->HardItems()})
            for (const auto& card : *level) check.CardItems(*card);

    EXPECT_EQ(check.missing(), "");
}

TEST_F(BuiltAssets, EveryFixedNameOfTheScreensExists) {
    AssetCheck check(Resources::Shared());
    for (const auto& sprite : FixedSpriteNames()) check.Sprite(sprite, "the screens");
    for (const auto& prefix : FixedSpritePrefixes()) check.SpriteFamily(prefix);
    // These paths are already complete, hence the empty folder.
    for (const auto& path : FixedResourcePaths()) check.Resource("", path, "the screens");
    for (const auto& path : ParticleTemplates()) check.ParticleTemplate(path);
    EXPECT_EQ(check.missing(), "");
}

}  // namespace
}  // namespace meadow::testing
