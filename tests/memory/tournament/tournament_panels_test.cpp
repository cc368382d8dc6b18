// The tournament panels as the set-up screen shows them: the progress panel with only its OK
// button, and the help panel with its two tabs, its close button and the grown-ups' switch.

#include <gtest/gtest.h>

#include "frame/kit/scene_parts.h"
#include "memory/common/memory_sounds.h"
#include "memory/tournament/tournament_help.h"
#include "memory/tournament/tournament_panels.h"
#include "memory/tournament/tournament_progress.h"
#include "platform/ui/panel.h"
#include "tests/memory/match_driver.h"

namespace meadow::testing {
namespace {

// What the set-up screen holds of the tournament: its main panel, and the two panels over it.
void BuildPanelsScene(World& world) {
    // The set-up's rows are left out: the main panel is here only because the help panel fades it.
    World::BuildScope scope(world);
    EnsureMemorySoundManager(world);
    GameObject& ui = MakeScreen(world, "Textures/BG_Memory");
    GameObject& main = ui.AddChild("MainPanel");
    main.AddComponent<Panel>();
    AddTournamentProgressPanel(ui, 20);
    // The help panel is given the main panel, whose alpha it halves while it is open and restores
    // on closing.
    AddTournamentHelpPanel(ui, 20, &main);
}

DriverOptions PanelsScene() {
    DriverOptions options;
    // The scene is added next to the suite's own ones. The lambda captures nothing, so it may be
    // called long after this function has returned.
    options.registerScenes = [](World& world) {
        RegisterMemorySuite(world);
        world.RegisterScene("TournamentPanels", BuildPanelsScene);
    };
    options.scene = "TournamentPanels";
    return options;
}

// Expects a scene whose main panel exists and carries a Panel; neither is checked here.
float MainPanelAlpha(Driver& d) { return d.Find("MainPanel")->GetComponent<Panel>()->alpha(); }

TEST(TournamentPanelsTest, TheSetUpShowsTheSavedBracketWithOnlyOk) {
    Driver d(PanelsScene());
    Settings& settings = Settings::get();
    // A saved four-player tournament with its first match played: the players in seat order, then
    // the record of node {0, 0}.
    settings.IsTournament4PlayerOn(true);
    settings.arrTrnPlayers = {"Red", "Blue", "Green", "Yellow"};
    settings.UpdateArrTrnPlayers();
    settings.SetMatchInfo({"Red-3", "Blue-2", "Green-1", "Yellow-0"}, 0, 0);
    auto& progress = *d.Find("TournamentProgress")->GetComponent<TournamentProgressScript>();
    // Called while the panel is still inactive, so the choice of buttons must hold through the
    // activation that follows.
    progress.ShowOnlyOkButton();
    d.Find("TournamentProgress")->SetActive(true);
    d.Frames(1);
    EXPECT_EQ(d.Text("TournamentTitle"), "Saved Tournament Status");
    EXPECT_TRUE(d.IsActive("TournamentProgress/Card/OkButton"));
    EXPECT_FALSE(d.IsActive("TournamentProgress/Card/ContinueButton"));
    EXPECT_FALSE(d.IsActive("TournamentProgress/Card/HomeButton"));
    EXPECT_FALSE(d.IsActive("3PlayerTournament"));
    // A played node shows places and not points: Red-3 becomes Red..1. Green and Yellow are cut to
    // four characters.
    EXPECT_EQ(d.Text("4PlayerTournament/L0M0/lbl_Rank"), "Red..1\nBlue..2\nGree..3\nYell..4");
    // The next match lists its players in the order of the saved list, without places, as nobody
    // has finished.
    EXPECT_EQ(d.Text("4PlayerTournament/L0M1/lbl_Rank"), "Red\nBlue\nGree\nYell");
    EXPECT_TRUE(d.IsActive("4PlayerTournament/L0M1/Indicator"));
    EXPECT_EQ(d.Text("4PlayerTournament/L0M2/lbl_Rank"), "");
    ASSERT_TRUE(d.Tap("TournamentProgress/Card/OkButton"));
    // Looks back one frame from now, so an earlier sound doesn't count.
    EXPECT_TRUE(d.Heard(kTapSound, d.Now() - kMatchFrame));
    EXPECT_FALSE(d.IsActive("TournamentProgress"));
    // OK only closes the panel; the scene beneath stays loaded.
    EXPECT_EQ(d.world().sceneName(), "TournamentPanels");
}

TEST(TournamentPanelsTest, TheHelpOpensOnThreePlayersAndItsTabsSwapTheDiagrams) {
    Driver d(PanelsScene());
    d.Find("TournamentHelp")->SetActive(true);
    d.Frames(1);
    // Opening the panel is enough to dim the main panel and play the tap sound, without a tap.
    EXPECT_FLOAT_EQ(MainPanelAlpha(d), 0.5f);
    EXPECT_TRUE(d.Heard(kTapSound, 0));
    // The progress panel has diagrams of the same names, so the full path is needed to reach those
    // of the help.
    EXPECT_TRUE(d.IsActive("TournamentHelp/Card/3PlayerTournament"));
    EXPECT_FALSE(d.IsActive("TournamentHelp/Card/4PlayerTournament"));
    EXPECT_EQ(d.Colour("3PlayerTab"), TournamentHelpScript::kSelectedTab);
    EXPECT_EQ(d.Colour("4PlayerTab"), TournamentHelpScript::kOtherTab);
    ASSERT_TRUE(d.Tap("4PlayerTab"));
    EXPECT_TRUE(d.Heard(kTapSound, d.Now() - kMatchFrame));
    EXPECT_FALSE(d.IsActive("TournamentHelp/Card/3PlayerTournament"));
    EXPECT_TRUE(d.IsActive("TournamentHelp/Card/4PlayerTournament"));
    EXPECT_EQ(d.Colour("3PlayerTab"), TournamentHelpScript::kOtherTab);
    EXPECT_EQ(d.Colour("4PlayerTab"), TournamentHelpScript::kSelectedTab);
    // The help names the pairings by standing, the same first against fourth that the bracket
    // plays in {1, 0}.
    EXPECT_EQ(d.Text("TournamentHelp/Card/4PlayerTournament/Diagram/L1M0/lbl_Rank"), "1st v 4th");
    ASSERT_TRUE(d.Tap("TournamentHelp/Card/CloseButton"));
    EXPECT_FALSE(d.IsActive("TournamentHelp"));
    EXPECT_FLOAT_EQ(MainPanelAlpha(d), 1);
}

TEST(TournamentPanelsTest, FifteenPressesOnTheHelpTurnTheOneCardDealOnAndOff) {
    Driver d(PanelsScene());
    d.Find("TournamentHelp")->SetActive(true);
    d.Frames(1);
    auto pressAnywhere = [&d](int times) {
        // Each press lands 20 further right in a line low on the screen, from -300 on; fourteen of
        // them end at -40.
        for (int i = 0; i < times; ++i) d.Tap(Vec2{-300.0f + 20 * i, -320});
    };
    pressAnywhere(14);
    EXPECT_FALSE(Settings::get().isDebugOn());
    pressAnywhere(1);
    EXPECT_TRUE(Settings::get().isDebugOn());
    // Closing starts the count again: fourteen more are not enough.
    ASSERT_TRUE(d.Tap("TournamentHelp/Card/CloseButton"));
    // Closing resets the count but not the switch, which is still on after the next fourteen
    // presses.
    d.Find("TournamentHelp")->SetActive(true);
    d.Frames(1);
    pressAnywhere(14);
    EXPECT_TRUE(Settings::get().isDebugOn());
    // Two fingers at once count twice.
    ASSERT_TRUE(d.TapTogether({"3PlayerTab", "4PlayerTab"}));
    EXPECT_FALSE(Settings::get().isDebugOn());
}

}  // namespace
}  // namespace meadow::testing
