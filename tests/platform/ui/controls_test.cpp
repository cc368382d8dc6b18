/*
 * Drives a slider, a text input and toggles through simulated presses and direct setters, and
 * checks their values, visuals and callbacks. Each fixture builds its controls on the shared UI
 * fixture, and callbacks append to vectors so that the tests can compare the exact sequence of
 * reports. Typed text takes a longer path: it is pushed to the world's TextEntry and shows in the
 * focused label after a Step().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text_entry.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"
#include "ui_test_support.h"

namespace meadow {
namespace {

class SliderTest : public testing::UITest {
protected:
    SliderTest() {
        track.SetDimensions(700, 40);  // from x = -350 to 350 units: screen 290 to 990
        ResizeCollider(track);
        slider = track.gameObject().AddComponent<Slider>();
        slider->foreground = &bar;
        slider->thumb = &thumb.gameObject();
        slider->onChange.Add([this](float v) { changes.push_back(v); });
    }
    // Screen point at a fraction of the track's length, at mid height. Fractions outside 0 to 1
    // give points beyond its ends: 2 gives x = 1690.
    Vec2 At(float fraction) { return {290 + 700 * fraction, 360}; }

    // Declaration order matters: the bar and thumb are created as children of the track, so it
    // must be initialised before them.
    Widget& track = Add<Widget>("slider");
    Sprite& bar = Add<Sprite>("bar", &track.gameObject());
    Widget& thumb = Add<Widget>("thumb", &track.gameObject());
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, StepsSnapTheValue) {
    slider->SetNumberOfSteps(8);  // 0, 1/7, ... 1
    // Eight steps make seven intervals: 0.5 * 7 = 3.5 rounds up to 4, 0.07 * 7 = 0.49 goes down to
    // 0 and 0.08 * 7 = 0.56 goes up to 1. Values outside the range are clamped to its ends.
    const std::pair<float, float> cases[] = {{0.5f, 4 / 7.0f}, {0.07f, 0}, {0.08f, 1 / 7.0f}, {0.93f, 1}, {-2, 0}, {5, 1}};
    for (auto [in, out] : cases) {
        slider->SetValue(in);
        EXPECT_FLOAT_EQ(slider->value(), out) << in;
    }
    slider->SetNumberOfSteps(9);
    slider->SetValue(1);
    slider->SetValue(1 / 8.0f);
    EXPECT_FLOAT_EQ(slider->value() * 8, 1);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1 / 8.0f);
}

TEST_F(SliderTest, PressAndDragSetTheSnappedValueAndMoveTheThumb) {
    slider->SetNumberOfSteps(5);
    slider->SetValue(0);
    // Drops whatever the setup reported, so that only the drag's changes are compared.
    changes.clear();
    Press(At(0.3f));  // nearest step 0.25
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    Move(At(0.55f));
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    Move(At(2));  // past the end
    Release(At(2));
    EXPECT_FLOAT_EQ(slider->value(), 1);
    // One report per new value: the release at the same point adds none.
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.5f, 1}));
    EXPECT_NEAR(thumb.transform().localPosition().x, 350, 1e-2);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1);
}

TEST_F(SliderTest, SettingTheSameValueReportsNoChange) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f}));
}

class TextInputTest : public testing::UITest {
protected:
    TextInputTest() {
        // The text is set before the collider is sized, so that taps have the label's area to hit.
        name.SetText("Red");
        ResizeCollider(name);
        input = name.gameObject().AddComponent<TextInput>();
        input->onSubmit.Add([this](const std::string& text) { submitted.push_back(text); });
    }
    TextEntry& entry() { return TextEntry::Of(world); }

    Label& name = Add<Label>("name");
    TextInput* input = nullptr;
    std::vector<std::string> submitted;
};

TEST_F(TextInputTest, TapFocusesThenTypingEditsTheLabel) {
    entry().Push("x");  // nothing focused: goes nowhere
    Step();
    EXPECT_EQ(name.text(), "Red");
    EXPECT_FALSE(entry().active());

    Tap(name.gameObject());
    EXPECT_TRUE(input->isSelected());
    EXPECT_TRUE(entry().active());
    entry().Backspace();
    entry().Backspace();
    entry().Backspace();
    entry().Backspace();  // nothing left to delete
    // The line break is neither inserted nor taken as a submit: the input keeps its focus, and the
    // next backspace removes the ë.
    entry().Push("Zoë\n");
    Step();
    EXPECT_EQ(name.text(), "Zoë");
    entry().Backspace();  // removes the whole two-byte ë
    Step();
    EXPECT_EQ(name.text(), "Zo");
    entry().Submit();
    Step();
    // Only the explicit Submit() reports the text, and it also ends the editing.
    EXPECT_EQ(submitted, (std::vector<std::string>{"Zo"}));
    EXPECT_FALSE(input->isSelected());
}

TEST_F(TextInputTest, CharacterLimitCountsCodePoints) {
    input->characterLimit = 5;
    Tap(name.gameObject());
    entry().Push("ëëëëëëë");
    Step();
    // Three letters and two ë make five code points but seven bytes; a limit counted in bytes
    // would have stopped after one ë.
    EXPECT_EQ(name.text(), "Redëë");
    entry().Push("a");
    Step();
    EXPECT_EQ(name.text(), "Redëë");
}

TEST_F(TextInputTest, PressingElsewhereOrHidingTheInputTakesTheFocusAway) {
    Tap(name.gameObject());
    Press({5, 5});
    // The press alone takes the focus away, before any release.
    EXPECT_FALSE(input->isSelected());
    Release({5, 5});
    entry().Push("!");
    Step();
    EXPECT_EQ(name.text(), "Red");

    Tap(name.gameObject());
    name.gameObject().SetActive(false);
    // Checked without a Step(): hiding the input ends the text entry at once.
    EXPECT_FALSE(entry().active());
}

class ToggleTest : public testing::UITest {
protected:
    // Places each toggle 100 units right of the one before; at 80 wide they do not overlap, so a
    // tap reaches just one.
    Toggle& MakeToggle(const std::string& togName, int group) {
        Widget& w = AddTappable(togName, {80, 80}, {static_cast<float>(toggles.size()) * 100, 0, 0});
        auto* t = w.gameObject().AddComponent<Toggle>();
        t->group = group;
        t->checkmark = &Add<Sprite>(togName + "_check", &w.gameObject());
        toggles.push_back(t);
        return *t;
    }
    std::vector<Toggle*> toggles;
};

TEST_F(ToggleTest, TapFlipsAndShowsTheCheckmark) {
    Toggle& sound = MakeToggle("sound", 0);
    std::vector<bool> changes;
    sound.onChange.Add([&](bool v) { changes.push_back(v); });
    // Setting the value in code is reported like a tap, which is why the list of changes starts
    // with true.
    sound.SetValue(true);
    Tap(sound.gameObject());
    // Group 0 does not hold its toggle on: a tap can turn it off, unlike the grouped ones in the
    // next test.
    EXPECT_FALSE(sound.value());
    // The checkmark is hidden by its alpha.
    EXPECT_FLOAT_EQ(sound.checkmark->alpha(), 0);
    Tap(sound.gameObject());
    EXPECT_FLOAT_EQ(sound.checkmark->alpha(), 1);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
    Toggle& easy = MakeToggle("easy", 1);
    Toggle& medium = MakeToggle("medium", 1);
    Toggle& other = MakeToggle("other", 2);
    other.SetValue(true);
    easy.SetValue(true);
    Tap(medium.gameObject());
    EXPECT_TRUE(medium.value());
    EXPECT_FALSE(easy.value());
    EXPECT_TRUE(other.value());  // another group is untouched
    Tap(medium.gameObject());    // the one that is on stays on
    EXPECT_TRUE(medium.value());
}

}  // namespace
}  // namespace meadow
