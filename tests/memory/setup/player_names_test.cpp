#include <gtest/gtest.h>

#include <string>

#include "data/storage/local_storage.h"
#include "frame/settings.h"
#include "platform/ui/text_entry.h"
#include "tests/memory/setup/setup_driver.h"

namespace meadow::testing {
namespace {

struct NameCase {
    const char* typed;
    const char* shown;  // nullptr: the row keeps the name it had
    bool refused;       // a taken name: the row shakes
};

// Typed into the second row ("Green" at first), one after the other; the first row is "Red".
constexpr NameCase kNames[] = {
    {"Bob,:-by", "Bobby", false},
    {"Alexandra Katherine!", "Alexandra Ka", false},  // 20 characters, cut to 12
    {"", nullptr, false},
    {"    ", nullptr, false},
    {"red", nullptr, true},  // "Red" differs only in case
    {"RED-", nullptr, true},
    {"  Zo\xC3\xAB  ", "Zo\xC3\xAB", false},
    {"Tab\tSam", "TabSam", false},
    {"Anna Maria  Lopez", "Anna Maria", false},  // the cut leaves spaces at the end
    {"Blue", nullptr, true},                     // the third row's
    {"Yellow Sun", "Yellow Sun", false},
};

TEST(MatchSetUpNames, ATypedNameIsCleanedCutAndRefusedWhenEmptyOrTaken) {
    Driver d(MemoryScreenAt("GameModeScreen"));
    d.Frames(2);
    ASSERT_EQ(RowName(d, 1), "Red");
    ASSERT_EQ(RowName(d, 2), "Green");
    for (const NameCase& c : kNames) {
        const std::string before = RowName(d, 2);
        const Vec3 rest = *d.LocalPosition(RowPath(2));
        TypeRowName(d, 2, c.typed);
        EXPECT_FALSE(d.IsActive("NamePanel")) << c.typed;
        EXPECT_EQ(RowName(d, 2), c.shown ? c.shown : before) << "typed \"" << c.typed << "\"";
        d.Advance(0.1);
        EXPECT_EQ(*d.LocalPosition(RowPath(2)) == rest, !c.refused) << "typed \"" << c.typed << "\"";
        d.Advance(0.5);
        EXPECT_EQ(*d.LocalPosition(RowPath(2)), rest);
    }
    // Names reach the store only with go.
    EXPECT_EQ(Settings::get().Player2(), "Green");
    ASSERT_TRUE(d.Tap("GoButton"));
    EXPECT_EQ(Settings::get().Player2(), "Yellow Sun");
    EXPECT_EQ(Settings::get().GetTextureId("Yellow Sun"), 1);
}

TEST(MatchSetUpNames, TheLetterKeysAndAKeyboardsEnterTypeIntoTheTappedRow) {
    Driver d(MemoryScreenAt("GameModeScreen"));
    d.Frames(2);
    double before = d.Now();
    ASSERT_TRUE(d.Tap("PLAYER3/EditNameInput"));
    ASSERT_TRUE(d.IsActive("NamePanel"));
    EXPECT_EQ(d.Text("TypedName"), "");
    for (const char* key : {"Key_S", "Key_A", "Key_M", "Key_I", "Key_Backspace", "Key_Space", "Key_Space"})
        ASSERT_TRUE(d.Tap(key)) << key;
    EXPECT_EQ(d.Text("TypedName"), "SAM  ");
    // Taps between the keys keep the name's focus: the letters go on typing into it.
    d.Tap(Vec2{0, 330});
    ASSERT_TRUE(d.Tap("Key_O"));
    EXPECT_EQ(d.Text("TypedName"), "SAM  O");
    ASSERT_TRUE(d.Tap("Key_Backspace"));
    ASSERT_TRUE(d.Tap("Key_Done"));
    EXPECT_EQ(RowName(d, 3), "SAM");
    EXPECT_EQ(TimesHeard(d, kEffectTap, before), 11);  // the name, ten keys

    // A keyboard's enter ends the typing as done does; the back key too, keeping what was typed.
    ASSERT_TRUE(d.Tap("PLAYER4/EditNameInput"));
    ASSERT_TRUE(d.Type("Lea"));
    TextEntry::Of(d.world()).Submit();
    d.Frames(1);
    EXPECT_FALSE(d.IsActive("NamePanel"));
    EXPECT_EQ(RowName(d, 4), "Lea");
    ASSERT_TRUE(d.Tap("PLAYER1/EditNameInput"));
    ASSERT_TRUE(d.Type("Max"));
    d.Back();
    EXPECT_FALSE(d.IsActive("NamePanel"));
    EXPECT_EQ(RowName(d, 1), "Max");
    EXPECT_EQ(d.world().sceneName(), "GameModeScreen");
}

TEST(MatchSetUpNames, StoredNamesComeBackCleanAndDistinct) {
    Driver d(MemoryScreenAt("GameModeScreen"));
    d.Frames(2);
    // As a hand-edited preference file might hold them.
    LocalStorage& store = LocalStorage::Instance();
    store.SetString("PLAYER1", "  Mia-Rose, ");
    store.SetString("PLAYER2", "MIAROSE");
    store.SetString("PLAYER3", "");
    store.SetString("PLAYER4", "Player 4");
    d.world().LoadScene("GameModeScreen");
    d.Frames(2);
    EXPECT_EQ(RowName(d, 1), "MiaRose");
    EXPECT_EQ(RowName(d, 2), "Green");
    EXPECT_EQ(RowName(d, 3), "Blue");
    EXPECT_EQ(RowName(d, 4), "Player 4");
}

}  // namespace
}  // namespace meadow::testing
