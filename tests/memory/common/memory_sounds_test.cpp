/*
 * Plays the chess scene through the test driver to check that one sound manager serves repeated
 * board loads, that the effects setting decides whether a turn is heard, and that an avatar index
 * resolves to a picture that exists. The tests find the manager through the driver's world and
 * change preferences in the shared Settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/settings.h"
#include "memory/common/avatars.h"
#include "memory/common/memory_sounds.h"
#include "platform/io/resources.h"
#include "tests/memory/memory_driver.h"

namespace meadow::testing {
namespace {

// Looks at root objects only, so a manager placed under a parent would not be counted.
int SoundManagerObjects(Driver& d) {
    int count = 0;
    for (const auto& root : d.world().roots()) count += root->name() == SoundManager::kObjectName ? 1 : 0;
    return count;
}

TEST(MemorySounds, EveryEffectOfTheListHasABuiltClipAndOnePlayerServesEveryBoardGame) {
    Driver d(MemoryAt("ChessInGame"));
    d.Frames(1);
    SoundManager* sounds = FindMemorySoundManager(d.world());
    ASSERT_NE(sounds, nullptr);
    // The list holds one clip per effect number from 0, so its size is the last number plus one.
    ASSERT_EQ(sounds->clipList.size(), static_cast<std::size_t>(SoundManager::SOUND_WRITE_A_LATTER) + 1);
    for (std::size_t i = 0; i < sounds->clipList.size(); ++i) EXPECT_NE(sounds->clipList[i], nullptr) << i;
    d.world().LoadSceneNow("ChessInGame");
    d.Frames(1);
    d.world().LoadSceneNow("ChessInGame");
    d.Frames(1);
    EXPECT_EQ(SoundManagerObjects(d), 1);
    EXPECT_EQ(FindMemorySoundManager(d.world()), sounds);
}

TEST(MemorySounds, WithEffectsOffTheBoardIsSilentAndWithThemOnEveryStepIsHeard) {
    for (bool effects : {true, false}) {
        SCOPED_TRACE(effects ? "effects on" : "effects off");
        Driver d(MemoryAt("ChessInGame"));
        Settings::get().isGameSoundFX(effects);
        const double p = ChoosePlayers(d, 2);
        // The sum is a point in time and Advance takes a duration, hence the subtraction of Now.
        d.Advance(p + kFirstTurn + kStep - d.Now());
        PlayTurn(d, true);
        PlayTurn(d, false);
        for (const char* clip : {kTapEffect, kRollEffect, kMoveEffect, kRightEffect, kWrongEffect, kCollectEffect})
            EXPECT_EQ(d.Heard(clip, 0), effects) << clip;
        // Full volume in both runs shows that the silence comes from clips not being played, not
        // from a source turned down.
        EXPECT_FLOAT_EQ(FindMemorySoundManager(d.world())->sourceList.front()->volume(), 1);
    }
}

TEST(MemoryAvatars, AStoredAvatarIndexPicksItsPictureAndAnyOtherIndexTheFirst) {
    Driver d(MemoryAt("ChessInGame"));
    for (const auto& [index, picture] :
         {std::pair{0, "fox"}, {1, "panda"}, {2, "rabbit"}, {3, "frog"}, {4, "fox"}, {-1, "fox"}})
        EXPECT_EQ(AvatarPicture(index), picture) << index;
    Settings& settings = Settings::get();
    EXPECT_EQ(StoredAvatarIndex("Blue"), 2);  // the third stored player, nothing chosen
    settings.SetTextureId("Blue", 0);
    EXPECT_EQ(StoredAvatarIndex("Blue"), 0);
    settings.SetTextureId("Blue", 7);  // no such picture: the row's own again
    EXPECT_EQ(StoredAvatarIndex("Blue"), 2);
    // An unstored player name falls back to index 0.
    EXPECT_EQ(StoredAvatarIndex("Nobody"), 0);
}

TEST(MemoryAvatars, EveryAvatarPictureAndTheComputersAreBuiltSprites) {
    std::vector<std::string_view> pictures(kAvatarPictures.begin(), kAvatarPictures.end());
    pictures.push_back(kComputerPicture);
    for (std::string_view picture : pictures) EXPECT_TRUE(Resources::Shared().SpritePath(picture)) << picture;
}

}  // namespace
}  // namespace meadow::testing
