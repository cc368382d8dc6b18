// What the spell and picture-card screens show and play is among the built assets: every sprite
// and texture of the scene (its hidden screens included) once a word or a question is under
// way, and every clip heard on the way.

#include <gtest/gtest.h>

#include <string>

#include "platform/io/resources.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {
namespace {

// A tap on the first child of `parent`, or on `below` inside it.
struct FirstChildTap {
    const char* parent;
    const char* below;
};

struct ShownScene {
    const char* scene;
    double playFor;
    std::vector<FirstChildTap> taps;
};

class ShownAssets : public ::testing::TestWithParam<ShownScene> {};

std::string MissingAssetsOf(Driver& d) {
    std::string missing;
    const Resources& assets = Resources::Shared();
    for (const auto& root : d.world().roots()) {
        root->Visit([&](GameObject& o) {
            if (auto* sprite = o.GetComponent<Sprite>(); sprite && !assets.SpritePath(sprite->spriteName()))
                missing += "\n  sprite " + sprite->spriteName() + " (" + o.name() + ")";
            if (auto* texture = o.GetComponent<TextureWidget>(); texture && !assets.Resolve(texture->texturePath))
                missing += "\n  texture " + texture->texturePath + " (" + o.name() + ")";
            return true;
        });
    }
    for (const auto& sound : d.HeardSince(0))
        if (!assets.Resolve(sound.path)) missing += "\n  clip " + sound.path;
    return missing;
}

TEST_P(ShownAssets, EverySpriteTextureAndClipExists) {
    const ShownScene& shown = GetParam();
    Driver d(LettersAt(shown.scene));
    d.Advance(shown.playFor);
    for (const FirstChildTap& tap : shown.taps) {
        GameObject* parent = d.Find(tap.parent);
        ASSERT_TRUE(parent && !parent->children().empty()) << tap.parent;
        const std::string path = std::string(tap.parent) + "/" + parent->children().front()->name() + tap.below;
        ASSERT_TRUE(d.Tap(path)) << d.lastError();
    }
    d.Advance(1);
    EXPECT_EQ(MissingAssetsOf(d), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, ShownAssets,
                         ::testing::Values(ShownScene{"SpellScene", 4.4, {{"GridHint", ""}, {"TableQuestions", ""}}},
                                           ShownScene{"CardMiniScene", 6.2, {{"SmallCardTable", "/Card"}}}),
                         [](const auto& scene) { return std::string(scene.param.scene); });

}  // namespace
}  // namespace meadow::testing
