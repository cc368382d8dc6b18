#include <gtest/gtest.h>

#include <cmath>

#include "frame/settings.h"
#include "memory/common/avatars.h"
#include "platform/ui/sprite.h"
#include "tests/memory/setup/setup_driver.h"

namespace meadow::testing {
namespace {

int AvatarDepth(Driver& d, int row) { return d.Find(RowPath(row) + "/avatar")->GetComponent<Sprite>()->depth; }

TEST(MatchSetUpAvatars, APictureIsKeptForTheNameAndClosingThePickerKeepsTheRow) {
    Driver d(MemoryScreenAt("GameModeScreen"));
    Settings::get().SetTextureId("Blue", 0);
    d.world().LoadSceneNow("GameModeScreen");
    d.Frames(2);
    // A picture stored for a name shows on its row; the others show their own.
    EXPECT_EQ(d.SpriteName("PLAYER3/avatar"), AvatarPicture(0));
    EXPECT_EQ(d.SpriteName("PLAYER2/avatar"), AvatarPicture(1));
    const int ownDepth = AvatarDepth(d, 1);

    double before = d.Now();
    ASSERT_TRUE(d.Tap("PLAYER1/avatar"));
    ASSERT_TRUE(d.IsActive("AvatarSelect"));
    // Beside the row, at its height.
    EXPECT_NEAR(d.UiPointOf("AvatarSelect/Strip")->y, d.UiPointOf("PLAYER1/avatar")->y, 0.5);
    EXPECT_EQ(AvatarDepth(d, 1), 8);
    ASSERT_TRUE(d.Tap("Avatar3Button"));
    EXPECT_FALSE(d.IsActive("AvatarSelect"));
    EXPECT_EQ(d.SpriteName("PLAYER1/avatar"), AvatarPicture(2));
    EXPECT_EQ(Settings::get().GetTextureId("Red"), 2);
    EXPECT_EQ(AvatarDepth(d, 1), ownDepth);
    EXPECT_EQ(TimesHeard(d, kEffectTap, before), 2);

    // The close button, the back key and a tap beside the picture change nothing, and close silently.
    d.Frames(1);
    before = d.Now();
    ASSERT_TRUE(d.Tap("PLAYER1/avatar"));
    ASSERT_TRUE(d.Tap("ClosdeButton"));
    ASSERT_TRUE(d.Tap("PLAYER4/avatar"));
    EXPECT_NEAR(d.UiPointOf("AvatarSelect/Strip")->y, d.UiPointOf("PLAYER4/avatar")->y, 0.5);
    ASSERT_TRUE(d.Tap("PLAYER2/CheckBox"));  // covered: the tap does not reach the row
    d.Back();
    EXPECT_FALSE(d.IsActive("AvatarSelect"));
    EXPECT_EQ(d.SpriteName("PLAYER1/avatar"), AvatarPicture(2));
    EXPECT_EQ(d.SpriteName("PLAYER4/avatar"), AvatarPicture(3));
    EXPECT_EQ(AvatarDepth(d, 4), ownDepth);
    EXPECT_EQ(TimesHeard(d, kEffectTap, before), 2);
    EXPECT_EQ(Settings::get().GetTextureId("Yellow"), -1);

    // Go stores every row's picture under its name; a later visit shows them again.
    ASSERT_TRUE(d.Tap("GoButton"));
    EXPECT_EQ(Settings::get().GetTextureId("Yellow"), 3);
    ASSERT_TRUE(d.Restart());
    d.world().LoadSceneNow("GameModeScreen");
    d.Frames(2);
    EXPECT_EQ(d.SpriteName("PLAYER1/avatar"), AvatarPicture(2));
    EXPECT_EQ(d.SpriteName("PLAYER3/avatar"), AvatarPicture(0));
}

}  // namespace
}  // namespace meadow::testing
