/*
 * Checks the driver that plays the game in tests: it taps and drags at UI positions, advances game
 * time, and reports texts and sounds. The fixture scene has two counting buttons and an overlay
 * that is switched off at first. Each test starts its own driver on that scene and runs a frame or
 * more before touching it. The last test drives the same scene through scripts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/audio.h"
#include "platform/io/data_folder.h"
#include "platform/testing/driver.h"
#include "platform/testing/script_runner.h"
#include "platform/ui/blocker.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget_collider.h"

namespace meadow::testing {
namespace {

// Two buttons side by side and an overlay that can cover the left one.
void BuildFixture(World& world) {
    GameObject& ui = MakeUIRoot(world, "UIRoot").gameObject();
    auto button = [&](const char* name, float x, const char* clip) -> GameObject& {
        GameObject& o = ui.AddChild(name);
        o.transform().SetLocalPosition({x, 0, 0});
        auto* sprite = o.AddComponent<Sprite>();
        sprite->SetDimensions(160, 120);
        ResizeCollider(*sprite);
        auto* label = o.AddChild("Label").AddComponent<Label>();
        label->SetText("0");
        // The handler runs after this helper has returned, so it holds copies of the label pointer
        // and the clip. Each tap reads the number in the label and writes it back one higher.
        Bind(o, [label, clip](GameObject&) {
            label->SetText(std::to_string(std::stoi(label->text()) + 1));
            Audio::PlayClipAtPoint(clip, {});
        });
        return o;
    };
    button("Left", -200, "Sounds/onec/ButtonTap");
    button("Right", 200, "Sounds/onec/Great");
    GameObject& overlay = ui.AddChild("Overlay");
    auto* panel = overlay.AddComponent<Panel>();
    // Puts the overlay above the buttons, so that its blocker is hit before them.
    panel->depth = 10;
    AddBlocker(*panel);
    // Off at the start, so taps reach the buttons until a test turns it on.
    overlay.SetActive(false);
}

DriverOptions FixtureOptions() {
    DriverOptions o;
    o.registerScenes = [](World& w) { w.RegisterScene("Fixture", BuildFixture); };
    o.scene = "Fixture";
    return o;
}

TEST(Driver, ATapIsPressAndReleaseOnTheSameObject) {
    Driver d(FixtureOptions());
    d.Frames(1);
    ASSERT_TRUE(d.Tap("Left"));
    EXPECT_EQ(d.Text("Left"), "1");
    // Pressed on one button and released on the other: neither is tapped.
    d.Press(*d.UiPointOf("Left"));
    d.Move(*d.UiPointOf("Right"));
    d.Release();
    // Still 1 from the tap above: releasing elsewhere adds nothing to either button.
    EXPECT_EQ(d.Text("Left"), "1");
    EXPECT_EQ(d.Text("Right"), "0");
    // A drag that ends where it began still taps.
    EXPECT_TRUE(d.Drag({"Right", {}}, {"Right", {}}, 0.2));
    // Goes from 0 to 1, which also shows that the earlier release over this button left nothing
    // behind.
    EXPECT_EQ(d.Text("Right"), "1");
}

TEST(Driver, AnOverlaysBlockerStopsTapsBelowIt) {
    Driver d(FixtureOptions());
    d.Frames(1);
    d.Find("Overlay")->SetActive(true);
    // Taps a point and not a name, so whatever lies on top there receives it.
    d.Tap(*d.UiPointOf("Left"));
    EXPECT_EQ(d.Text("Left"), "0");
    d.Find("Overlay")->SetActive(false);
    // The same point as before; only the overlay has changed.
    d.Tap(*d.UiPointOf("Left"));
    EXPECT_EQ(d.Text("Left"), "1");
}

TEST(Driver, RefusesToTapWhatIsMissingOrHidden) {
    Driver d(FixtureOptions());
    d.Frames(1);
    EXPECT_FALSE(d.Tap("Nowhere"));
    // The two refusals give different reasons: a missing object is named, an inactive one is
    // called hidden.
    EXPECT_NE(d.lastError().find("Nowhere"), std::string::npos);
    d.Find("Right")->SetActive(false);
    EXPECT_FALSE(d.Tap("Right"));
    EXPECT_NE(d.lastError().find("hidden"), std::string::npos);
}

TEST(Driver, HearsWhatEachTapPlayedWithItsTime) {
    Driver d(FixtureOptions());
    d.Advance(1);
    // Marks the time before the tap, so only what follows it is searched.
    const double before = d.Now();
    d.Tap("Right");
    EXPECT_TRUE(d.Heard("Sounds/onec/Great", before));
    EXPECT_FALSE(d.Heard("Sounds/onec/ButtonTap", before));
    d.Advance(0.5);
    // Half a second has passed since the tap, so the clip lies outside the last 0.1 seconds.
    EXPECT_FALSE(d.Heard("Sounds/onec/Great", d.Now() - 0.1));
}

TEST(Driver, EachGameGetsAFreshDataFolderThatIsRemovedAfterwards) {
    std::filesystem::path first;
    {
        Driver d(FixtureOptions());
        // A copy of the path, needed after the driver is gone.
        first = d.dataDir();
        EXPECT_EQ(DataFolder::Shared().Path(), first);
        EXPECT_TRUE(std::filesystem::exists(first));
    }
    // The inner block has ended, and the driver's destructor took the folder with it.
    EXPECT_FALSE(std::filesystem::exists(first));
    Driver again(FixtureOptions());
    EXPECT_NE(again.dataDir(), first);
}

TEST(DriverScript, StopsAtTheFirstFailedExpectationWithWhatItSaw) {
    Driver d(FixtureOptions());
    const auto ok = RunScript(d, ParseScript("advance 0.1\ntap Right\nexpect Right text=1\n"
                                             "expect-sound Sounds/onec/Great\nexpect-scene Fixture\n"),
                              std::filesystem::temp_directory_path());
    EXPECT_TRUE(ok.ok) << ok.message;

    const auto bad = RunScript(d, ParseScript("tap Left\n# the tap counted once\nexpect Left text=2\nexpect Left text=1\n"),
                               std::filesystem::temp_directory_path());
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.message.rfind("line 3:", 0), 0u) << bad.message;
    EXPECT_NE(bad.message.find("\"1\""), std::string::npos) << bad.message;

    // The clip was played by the first script on this same driver, at least a second ago, which is
    // outside the 0.5 seconds allowed.
    const auto deaf = RunScript(d, ParseScript("advance 1\nexpect-sound Sounds/onec/Great WITHIN 0.5\n"),
                                std::filesystem::temp_directory_path());
    EXPECT_FALSE(deaf.ok);
    EXPECT_NE(deaf.message.find("did not hear"), std::string::npos);
}

}  // namespace
}  // namespace meadow::testing
