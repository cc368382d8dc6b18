// The driver's steps for the screens to come: several fingers, typing, restarting, and checks of
// colour, fill and drawn lines; each through the C++ API and as a script.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/audio.h"
#include "platform/io/data_folder.h"
#include "platform/render/line_renderer.h"
#include "platform/testing/driver.h"
#include "platform/testing/script_runner.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/text_input.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget_collider.h"

namespace meadow::testing {
namespace {

// A counter button that plays a clip, a puck that follows the finger dragging it, a name to type
// into, a half-filled bar, a yellow tile and two lines (one in world space, one in local space).
void BuildPlayground(World& world) {
    UIRoot& root = MakeUIRoot(world, "UIRoot");
    GameObject& ui = root.gameObject();
    // Builds a button whose child label counts the taps on it, so a test can read from the text
    // how many arrived.
    auto counter = [&](const char* name, Vec3 at, const char* clip) {
        GameObject& o = ui.AddChild(name);
        o.transform().SetLocalPosition(at);
        auto* sprite = o.AddComponent<Sprite>();
        sprite->SetDimensions(160, 120);
        // Fits the collider to the sprite, so it comes after the size is set.
        ResizeCollider(*sprite);
        auto* label = o.AddChild("Label").AddComponent<Label>();
        label->SetText("0");
        // Label and clip are captured by value because the handler runs long after this helper has
        // returned. The clip pointer stays valid as it points to a string literal.
        Bind(o, [label, clip](GameObject&) {
            // Reads the number back from the text, so the label has to start as "0"; std::stoi
            // throws on text without a number.
            label->SetText(std::to_string(std::stoi(label->text()) + 1));
            Audio::PlayClipAtPoint(clip, {});
        });
    };
    counter("Left", {-300, 200, 0}, "Sounds/onec/ButtonTap");
    counter("Right", {300, 200, 0}, "Sounds/onec/Great");

    GameObject& puck = ui.AddChild("Puck");
    puck.transform().SetLocalPosition({-300, -100, 0});
    auto* disc = puck.AddComponent<Sprite>();
    disc->SetDimensions(100, 100);
    ResizeCollider(*disc);
    disc->autoResizeCollider = true;
    // The drag handler outlives this function, so it captures a pointer to the root, which lives
    // in the world.
    UIRoot* rootRef = &root;
    TapHandler::Of(puck).onDrag.Add([rootRef](GameObject& o, Vec2 pixels) {
        // The drag reports a step in pixels, while positions are in UI units; without the
        // conversion the puck would drift from the finger whenever the two scales differ.
        const Vec2 units = rootRef->PixelsToUnits(pixels);
        o.transform().SetLocalPosition(o.transform().localPosition() + Vec3{units.x, units.y, 0});
    });

    GameObject& name = ui.AddChild("Name");
    name.transform().SetLocalPosition({300, -100, 0});
    auto* nameLabel = name.AddComponent<Label>();
    nameLabel->SetText("Ann");
    // The text is set first, so that the collider that takes the tap is fitted to "Ann".
    ResizeCollider(*nameLabel);
    name.AddComponent<TextInput>();

    auto* bar = ui.AddChild("Bar").AddComponent<Sprite>();
    bar->type = Sprite::Type::Filled;
    bar->SetFillAmount(0.5f);
    auto* tile = ui.AddChild("Tile").AddComponent<Sprite>();
    // The alpha of 0.5 lets the checks tell a colour given with three parts from one with four.
    tile->color = {1, 0.92156863f, 0.015686275f, 0.5f};

    auto* chalk = ui.AddChild("Chalk").AddComponent<LineRenderer>();
    chalk->startColor = {0, 0, 1, 1};
    chalk->SetPositions({{-0.5f, 0.25f, 0}, {0, 0, 0}, {0.5f, -0.25f, 0}});  // world units: 360 UI units each
    GameObject& ribbon = ui.AddChild("Ribbon");
    // The offset of 20 shows whether local points are moved with their object: x = 100 must be
    // reported as 120.
    ribbon.transform().SetLocalPosition({20, 0, 0});
    auto* local = ribbon.AddComponent<LineRenderer>();
    local->useWorldSpace = false;
    local->SetPositions({{100, 50, 0}, {100, -50, 0}});  // UI units below the root
}

DriverOptions PlaygroundOptions() {
    DriverOptions o;
    o.registerScenes = [](World& w) {
        w.RegisterScene("Playground", BuildPlayground);
        w.RegisterScene("Elsewhere", [](World& world) { MakeUIRoot(world, "UIRoot"); });
        w.SetFirstScene("Playground");
    };
    // Starts in a scene other than the first one, so the restart test can tell the two apart.
    // Tests that need the playground load it themselves.
    o.scene = "Elsewhere";
    return o;
}

// Runs a script given as text. A failed step comes back in the result, with its message and line
// number, and does not fail the test by itself.
ScriptResult Play(Driver& d, const std::string& script) {
    return RunScript(d, ParseScript(script), std::filesystem::temp_directory_path());
}

TEST(DriverFingers, TwoFingersTapTwoButtonsInOneFrame) {
    Driver d(PlaygroundOptions());
    d.world().LoadSceneNow("Playground");
    d.Advance(0.5);
    // Taken after the advance, so only clips started by the taps are counted.
    const double before = d.Now();
    ASSERT_TRUE(d.TapTogether({"Left", "Right"})) << d.lastError();
    EXPECT_EQ(d.Text("Left"), "1");
    EXPECT_EQ(d.Text("Right"), "1");
    // Both taps landed in the release frame: their clips start at the same game time.
    const auto heard = d.HeardSince(before);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_DOUBLE_EQ(heard[0].gameTime, heard[1].gameTime);
    // One missing name fails the whole step before any tap lands: Left keeps its 1.
    EXPECT_FALSE(d.TapTogether({"Left", "Nowhere"}));
    EXPECT_EQ(d.Text("Left"), "1");
}

TEST(DriverFingers, ADragStaysWithItsFingerWhileAnotherFingerTaps) {
    Driver d(PlaygroundOptions());
    d.world().LoadSceneNow("Playground");
    d.Frames(1);
    // In a script: finger 1 drags the puck 200 units right while finger 2 taps Right twice.
    const auto result = Play(d,
                             "press -300 -100\n"
                             "move -250 -100\n"
                             "press 300 200 2\n"
                             "move -200 -100\n"
                             "release 2\n"
                             "move -150 -100\n"
                             "press 310 190 2\n"
                             "move -100 -100 1\n"
                             "release 2\n"
                             "release 1\n"
                             "expect Right/Label text=2\n"
                             "expect Left/Label text=0\n");
    EXPECT_TRUE(result.ok) << result.message;
    const auto puck = d.LocalPosition("Puck");
    ASSERT_TRUE(puck);
    // The position is a sum of steps converted from pixels, so it is compared with a tolerance.
    EXPECT_NEAR(puck->x, -100, 1e-3);
    EXPECT_NEAR(puck->y, -100, 1e-3);
}

TEST(DriverTyping, TypesIntoTheFocusedInputOnly) {
    Driver d(PlaygroundOptions());
    d.world().LoadSceneNow("Playground");
    d.Frames(1);
    EXPECT_FALSE(d.Type("Bo"));
    // Only the word is checked here; the script below pins the full message.
    EXPECT_NE(d.lastError().find("focus"), std::string::npos);

    // The typed text is the rest of the line, space included, and goes after what is there: "Ann"
    // and "a Bo" give "Anna Bo".
    EXPECT_TRUE(Play(d, "tap Name\ntype a Bo\nexpect Name text=Anna Bo\n").ok);
    // Tapping a button takes the focus away from the input, so the second line has to fail.
    const auto unfocused = Play(d, "tap Left\ntype x\n");
    EXPECT_FALSE(unfocused.ok);
    EXPECT_EQ(unfocused.message.rfind("line 2: cannot type: no text input has the focus", 0), 0u) << unfocused.message;
    EXPECT_EQ(d.Text("Name"), "Anna Bo");
}

TEST(DriverRestart, ANewGameStartsAtTheFirstSceneOnTheSameDataFolder) {
    Driver d(PlaygroundOptions());
    const std::filesystem::path folder = d.dataDir();
    {
        // The inner block closes the stream, so the note is on disk before the restart.
        std::ofstream note(folder / "note.txt");
        note << "kept";
    }
    // Moves the old clock to 2 seconds or more, so a time below 0.1 afterwards can only come from
    // a new game.
    d.Advance(2);
    const auto result = Play(d,
                             "expect-scene Elsewhere\n"
                             "restart\n"
                             "expect-scene Playground\n"
                             "tap Right\n"
                             "expect-sound Sounds/onec/Great\n"
                             "expect Right/Label text=1\n");
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_LT(d.Now(), 0.1);  // the new game's clock
    EXPECT_EQ(d.dataDir(), folder);
    EXPECT_EQ(DataFolder::Shared().Path(), folder);
    EXPECT_TRUE(std::filesystem::exists(folder / "note.txt"));
}

TEST(DriverStore, AScriptStoresPreferencesThroughTheGamesWriter) {
    Driver d(PlaygroundOptions());
    // No writer has been set yet, so the step must fail rather than drop the value.
    const auto refused = Play(d, "store PLAYER1 string Ann\n");
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.message.find("line 1: this game has no way to store a preference"), std::string::npos)
        << refused.message;
    std::vector<std::pair<std::string, Driver::PreferenceValue>> stored;
    d.SetPreferenceWriter([&stored](const std::string& key, const Driver::PreferenceValue& value) {
        stored.emplace_back(key, value);
    });
    // The string value runs to the end of the line, so the space in "Ben Cat" is kept, and so are
    // the commas.
    const auto result = Play(d, "store IsTournamentModeOn int 1\nstore arrTrnPlayers string Ann,Ben Cat,Dan\nrestart\n"
                                "store iCurrLevel int -2\n");
    EXPECT_TRUE(result.ok) << result.message;
    ASSERT_EQ(stored.size(), 3u);
    // The type word of the step decides what the writer gets, so the expected values spell out
    // std::int32_t and std::string.
    EXPECT_EQ(stored[0], (std::pair<std::string, Driver::PreferenceValue>{"IsTournamentModeOn", std::int32_t{1}}));
    EXPECT_EQ(stored[1], (std::pair<std::string, Driver::PreferenceValue>{"arrTrnPlayers", std::string("Ann,Ben Cat,Dan")}));
    // The writer outlives a restart.
    EXPECT_EQ(stored[2], (std::pair<std::string, Driver::PreferenceValue>{"iCurrLevel", std::int32_t{-2}}));
}

TEST(DriverChecks, ColourFillAndLineEnds) {
    Driver d(PlaygroundOptions());
    d.world().LoadSceneNow("Playground");
    d.Frames(1);
    struct Case {
        const char* step;
        bool holds;
        // An empty text is found in any message, so steps that hold pass this check too.
        const char* seen;  // part of the failure message
    };
    // Three colour parts leave the alpha unchecked, four include it. Small differences pass: 0.922
    // matches 0.921569, but 0.9 does not. Chalk's first point (-0.5, 0.25) times 360 is (-180,
    // 90). An end that is 1 unit off on both axes still matches; one that is 5 off fails until
    // within=6 widens the tolerance.
    const Case cases[] = {
        {"expect Tile colour=1,0.922,0.016", true, ""},
        {"expect Tile colour=1,0.922,0.016,0.5", true, ""},
        {"expect Tile colour=1,0.922,0.016,1", false, "has colour 1,0.921569,0.0156863,0.5"},
        {"expect Tile colour=1,0.9,0.016", false, "has colour"},
        {"expect Chalk colour=0,0,1", true, ""},
        {"expect Name colour=1,1,1", true, ""},
        {"expect Puck colour=0,0,0", false, "has colour 1,1,1,1"},
        {"expect Bar fill>=0.5", true, ""},
        {"expect Bar fill>=0.51", false, "is filled 0.5"},
        {"expect Tile fill>=1", true, ""},  // a plain sprite is drawn whole
        {"expect Chalk fill>=0", false, "has no sprite"},
        {"expect Chalk line-from=-180,90 line-to=180,-90", true, ""},
        {"expect Chalk line-to=181,-91", true, ""},
        {"expect Chalk line-from=-180,95", false, "runs from -180,90 to 180,-90"},
        {"expect Chalk line-from=-180,95 within=6", true, ""},
        {"expect Ribbon line-from=120,50 line-to=120,-50", true, ""},
        {"expect Ribbon line-to=100,-50", false, "runs from 120,50 to 120,-50"},
        {"expect Tile line-to=0,0", false, "draws no line"},
    };
    for (const Case& c : cases) {
        // Each step is a script of its own, because a script stops at its first failure and
        // several of these are meant to fail.
        const auto result = Play(d, std::string(c.step) + "\n");
        EXPECT_EQ(result.ok, c.holds) << c.step << ": " << result.message;
        EXPECT_NE(result.message.find(c.seen), std::string::npos) << c.step << ": " << result.message;
    }
    ASSERT_TRUE(d.Colour("Tile"));
    EXPECT_FLOAT_EQ(d.Colour("Tile")->g, 0.92156863f);
    EXPECT_EQ(d.FillAmount("Bar"), 0.5f);
    // An object that doesn't exist gives an empty result, not an error.
    EXPECT_FALSE(d.LineEnds("Nowhere"));
}

}  // namespace
}  // namespace meadow::testing
