// The on-screen letter keyboard as a child uses it: tap the name, tap the letters.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/kit/letter_keyboard.h"
#include "frame/kit/scene_parts.h"
#include "platform/physics/collider.h"
#include "platform/testing/driver.h"
#include "platform/ui/text_input.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
namespace {

// What the keyboard reported and what the name input submitted, in the order they came.
struct KeyboardLog {
    std::vector<std::string> keys;
    std::vector<std::string> submitted;
};

KeyboardLog& TheKeyboardLog() {
    static KeyboardLog log;
    return log;
}

void BuildNameScreen(World& world) {
    GameObject& ui = MakeScreen(world, "Textures/BG_Menu");
    Label& name = AddLabel(ui, "Name", "Ann", 48, look::kInk, {0, 280, 0}, look::kContentDepth);
    ResizeCollider(name);
    name.autoResizeCollider = true;
    name.gameObject().AddComponent<TextInput>()->onSubmit.Add(
        [](const std::string& text) { TheKeyboardLog().submitted.push_back(text); });
    LetterKeyboard& keyboard = AddLetterKeyboard(ui, "Keyboard", {0, -120, 0});
    keyboard.onKey.Add([](const std::string& key) { TheKeyboardLog().keys.push_back(key); });
}

class LetterKeyboardTest : public ::testing::Test {
protected:
    explicit LetterKeyboardTest(Vec2 screen = {1280, 720}) : d(Options(screen)) {
        TheKeyboardLog() = {};
        d.Frames(1);
    }
    static testing::DriverOptions Options(Vec2 screen) {
        testing::DriverOptions o;
        o.registerScenes = [](World& w) { w.RegisterScene("NameScreen", BuildNameScreen); };
        o.scene = "NameScreen";
        o.screenSize = screen;
        return o;
    }
    void TapKeys(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) ASSERT_TRUE(d.Tap("Keyboard/Key_" + key)) << d.lastError();
    }
    TextInput& input() { return *d.Find("Name")->GetComponent<TextInput>(); }

    testing::Driver d;
};

TEST_F(LetterKeyboardTest, TapsTypeIntoTheFocusedNameAndDoneSubmitsIt) {
    ASSERT_TRUE(d.Tap("Name"));
    TapKeys({"Backspace", "Backspace", "Backspace", "Backspace", "B", "O", "Space", "Z"});
    EXPECT_EQ(d.Text("Name"), "BO Z");
    EXPECT_TRUE(input().isSelected());
    TapKeys({"Done"});
    EXPECT_EQ(TheKeyboardLog().submitted, (std::vector<std::string>{"BO Z"}));
    EXPECT_FALSE(input().isSelected());
    TapKeys({"A"});  // with nothing focused a key types nothing, but its tap is still reported
    EXPECT_EQ(d.Text("Name"), "BO Z");
    EXPECT_EQ(TheKeyboardLog().keys,
              (std::vector<std::string>{"Backspace", "Backspace", "Backspace", "Backspace", "B", "O", "Space", "Z",
                                        "Done", "A"}));
}

TEST_F(LetterKeyboardTest, PressingBetweenTheKeysKeepsTheFocusAndTypesNothing) {
    ASSERT_TRUE(d.Tap("Name"));
    const auto a = d.UiPointOf("Keyboard/Key_A");
    const auto b = d.UiPointOf("Keyboard/Key_B");
    ASSERT_TRUE(a && b);
    d.Tap((*a + *b) * 0.5f);  // the gap between two keys
    d.Tap(*a + Vec2{0, 60});  // the panel's edge above the first row
    EXPECT_TRUE(input().isSelected());
    EXPECT_EQ(d.Text("Name"), "Ann");
    EXPECT_TRUE(TheKeyboardLog().keys.empty());
}

TEST_F(LetterKeyboardTest, TwoChildrenTypingAtOnceEachGetTheirLetter) {
    ASSERT_TRUE(d.Tap("Name"));
    ASSERT_TRUE(d.TapTogether({"Keyboard/Key_X", "Keyboard/Key_Y"})) << d.lastError();
    EXPECT_EQ(d.Text("Name"), "AnnXY");
}

// On the narrowest screen (4:3, 960 UI units wide) every letter key is a big target of its own.
class LetterKeyboardOnATabletTest : public LetterKeyboardTest {
protected:
    LetterKeyboardOnATabletTest() : LetterKeyboardTest({1024, 768}) {}
};

TEST_F(LetterKeyboardOnATabletTest, EveryLetterKeyTypesItsLetterAndIsBigForASmallFinger) {
    ASSERT_TRUE(d.Tap("Name"));
    TapKeys({"Backspace", "Backspace", "Backspace"});
    std::string alphabet;
    for (char c = 'A'; c <= 'Z'; ++c) alphabet += c;
    for (char c : alphabet) {
        const std::string key = "Keyboard/Key_" + std::string(1, c);
        ASSERT_TRUE(d.Tap(key)) << d.lastError();
        EXPECT_EQ(d.Text(key), std::string(1, c));
        Vec3 lo, hi;
        d.Find(key)->GetComponent<Collider>()->WorldBounds(lo, hi);
        // A UI unit is 2/720 world units: keys of at least 80 units each way.
        EXPECT_GE((hi.x - lo.x) * 360, 80) << c;
        EXPECT_GE((hi.y - lo.y) * 360, 80) << c;
        EXPECT_LE(std::abs(d.UiPointOf(key)->x) + 40, 480) << c;  // within the screen's width
    }
    EXPECT_EQ(d.Text("Name"), alphabet);
}

}  // namespace
}  // namespace meadow
