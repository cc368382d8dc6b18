/*
 * Leaves the set-up screen by Go, by the tournament button and by Back, and checks what each way
 * puts in the settings and which scene follows. The chosen level decides the outcome, because it
 * ticks two, three or four players and a tournament needs three or four. Tests of a saved
 * tournament first start one, then load the set-up scene again in the same driver so that the
 * settings carry over. Scene changes come after a delay, so the tests wait 0.25 s and a further
 * 0.1 s to catch both sides of it, or 0.35 s at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/storage/local_storage.h"
#include "frame/settings.h"
#include "tests/memory/setup/setup_driver.h"

namespace meadow::testing {
namespace {

std::vector<std::string> StoredTournamentPlayers() { return Settings::get().GetArrTrnPlayers(); }

// Leftovers of an earlier tournament, so a reset shows.
void LeaveAnOldTournament() {
    Settings& settings = Settings::get();
    // The reset test reads this same 0, 0 entry. The level below is set to 1 because 0 is what a
    // reset leaves.
    settings.SetMatchInfo({"Red", "Blue"}, 0, 0);
    settings.iCurrLevel(1);
    settings.arrTrnPlayers = {"Ann", "Ben", "Cat"};
    settings.UpdateArrTrnPlayers();
}

TEST(MatchSetUpGo, StoresEveryRowAndOpensTheCardsPanelForTheTickedPlayersInPlayOrder) {
    Driver d(MemoryScreenAt("GameModeScreen"));
    // Switched on first, so that Go turning it off can be seen.
    Settings::get().IsTournamentModeOn(true);
    d.Frames(2);
    ASSERT_TRUE(d.Tap("PLAYER2/avatar"));
    ASSERT_TRUE(d.Tap("Avatar4Button"));
    TypeRowName(d, 3, "Ida");
    ASSERT_TRUE(d.Tap("GoButton"));

    Settings& settings = Settings::get();
    EXPECT_TRUE(d.IsActive("CardPerPlayerContainer"));
    EXPECT_FALSE(settings.IsTournamentModeOn());
    EXPECT_TRUE(settings.IsComeFromSplash);
    EXPECT_EQ(settings.iNoUserPlayed(), 0);
    EXPECT_EQ(settings.arrOfPlayers, TickedInPlayOrder(d));
    EXPECT_EQ(settings.arrOfPlayers.size(), 3u);
    const char* names[] = {"Red", "Green", "Ida", "Yellow"};
    // Row 2 holds 3 because Avatar4Button picks index 3; the other rows keep their own index, row
    // - 1. Green and Yellow may share a picture.
    const int avatars[] = {0, 3, 2, 3};
    LocalStorage& store = LocalStorage::Instance();
    // All four rows are stored although three are ticked, so an unticked row keeps its name and
    // picture.
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(store.GetString("PLAYER" + std::to_string(row)), names[row - 1]);
        EXPECT_EQ(settings.GetTextureId(names[row - 1]), avatars[row - 1]) << names[row - 1];
    }
}

TEST(MatchSetUpTournament, FromEasyTheAlertShowsAndEveryTournamentKeyIsReset) {
    Driver d(MemoryScreenAt("GameModeScreen"));
    LeaveAnOldTournament();
    d.Frames(2);
    // Without this check the later test for an empty entry could pass with no leftovers to clear.
    ASSERT_FALSE(Settings::get().GetMatchInfo(0, 0).empty());
    // Easy ticks two players, too few for either tournament size.
    ASSERT_TRUE(d.Tap("EasyButton"));
    ASSERT_TRUE(d.Tap("TournamentModeButton"));
    EXPECT_TRUE(d.IsActive("AlertContainer"));
    EXPECT_FALSE(d.IsActive("CardPerPlayerContainer"));
    Settings& settings = Settings::get();
    EXPECT_FALSE(settings.IsTournamentModeOn());
    EXPECT_FALSE(settings.IsTournamentProgresSaved());
    EXPECT_FALSE(settings.IsTournament3PlayerOn());
    EXPECT_FALSE(settings.IsTournament4PlayerOn());
    EXPECT_TRUE(StoredTournamentPlayers().empty());
    EXPECT_TRUE(settings.GetMatchInfo(0, 0).empty());
    EXPECT_EQ(settings.iCurrLevel(), 0);
    // Half a second outlasts the 0.35 s within which the other paths load the match, so a load
    // under way would show here.
    d.Advance(0.5);
    EXPECT_EQ(d.world().sceneName(), "GameModeScreen");
    ASSERT_TRUE(d.Tap("AlertOkButton"));
    EXPECT_FALSE(d.IsActive("AlertContainer"));
    EXPECT_FLOAT_EQ(*d.Alpha("GoButton"), 1);
}

// A level and the tournament flags it leads to: medium ticks three players and hard four, so one
// flag is set and the other clear.
struct NewTournamentCase {
    const char* level;
    bool threePlayers, fourPlayers;
};

TEST(MatchSetUpTournament, FromMediumOrHardANewTournamentOfTheTickedPlayersStarts) {
    const NewTournamentCase cases[] = {{"MediumButton", true, false}, {"HardButton", false, true}};
    for (const NewTournamentCase& c : cases) {
        Driver d(MemoryScreenAt("GameModeScreen"));
        d.Frames(2);
        ASSERT_TRUE(d.Tap(c.level));
        // Read before the tap, so the stored list is compared with what the rows showed when the
        // tournament was asked for.
        const std::vector<std::string> players = TickedInPlayOrder(d);
        ASSERT_TRUE(d.Tap("TournamentModeButton"));
        Settings& settings = Settings::get();
        EXPECT_FALSE(d.IsActive("AlertContainer"));
        EXPECT_FALSE(d.IsActive("CardPerPlayerContainer"));
        EXPECT_EQ(settings.IsTournament3PlayerOn(), c.threePlayers) << c.level;
        EXPECT_EQ(settings.IsTournament4PlayerOn(), c.fourPlayers) << c.level;
        EXPECT_TRUE(settings.IsTournamentModeOn());
        EXPECT_TRUE(settings.IsTournamentProgresSaved());
        EXPECT_EQ(StoredTournamentPlayers(), players);
        d.Advance(0.25);
        EXPECT_EQ(d.world().sceneName(), "GameModeScreen");
        d.Advance(0.1);
        EXPECT_EQ(d.world().sceneName(), "InGameScreen");
    }
}

TEST(MatchSetUpTournament, ASavedTournamentOffersToCarryOnOrStartAnew) {
    Driver d(MemoryScreenAt("GameModeScreen"));
    d.Frames(2);
    ASSERT_TRUE(d.Tap("TournamentModeButton"));  // three players: a tournament is saved
    // Loaded at once, without waiting for the match; the set-up then finds the tournament that the
    // tap has just saved.
    d.world().LoadSceneNow("GameModeScreen");
    d.Frames(2);
    const std::vector<std::string> saved = StoredTournamentPlayers();
    ASSERT_EQ(saved.size(), 3u);

    ASSERT_TRUE(d.Tap("TournamentModeButton"));
    EXPECT_TRUE(d.IsActive("TournamentScreen"));
    // The set-up is dimmed to half while the offer is open, and closing the offer must bring full
    // opacity back.
    EXPECT_FLOAT_EQ(*d.Alpha("GoButton"), 0.5f);
    ASSERT_TRUE(d.Tap("TR_CloseButton"));
    EXPECT_FALSE(d.IsActive("TournamentScreen"));
    EXPECT_FLOAT_EQ(*d.Alpha("GoButton"), 1);

    // Carrying on keeps the saved players, whoever is ticked now.
    ASSERT_TRUE(d.Tap("HardButton"));
    ASSERT_TRUE(d.Tap("TournamentModeButton"));
    ASSERT_TRUE(d.Tap("TR_ContinueButton"));
    EXPECT_EQ(StoredTournamentPlayers(), saved);
    // Hard ticks four, so the current players and the three saved ones differ in number; carrying
    // on must not refill the tournament list from the rows.
    EXPECT_EQ(Settings::get().arrOfPlayers.size(), 4u);
    d.Advance(0.35);
    EXPECT_EQ(d.world().sceneName(), "InGameScreen");

    // A new one starts from the rows: from hard, four players.
    d.world().LoadSceneNow("GameModeScreen");
    d.Frames(2);
    ASSERT_TRUE(d.Tap("HardButton"));
    ASSERT_TRUE(d.Tap("TournamentModeButton"));
    ASSERT_TRUE(d.Tap("TR_PlayButton"));
    // The flags must swap: the saved tournament had three players, and leaving its flag set would
    // have both sizes on at once.
    EXPECT_TRUE(Settings::get().IsTournament4PlayerOn());
    EXPECT_FALSE(Settings::get().IsTournament3PlayerOn());
    EXPECT_EQ(StoredTournamentPlayers().size(), 4u);
    d.Advance(0.35);
    EXPECT_EQ(d.world().sceneName(), "InGameScreen");

    // ... and from easy it cannot: the alert, and nothing saved any more.
    d.world().LoadSceneNow("GameModeScreen");
    d.Frames(2);
    ASSERT_TRUE(d.Tap("EasyButton"));
    ASSERT_TRUE(d.Tap("TournamentModeButton"));
    ASSERT_TRUE(d.Tap("TR_PlayButton"));
    EXPECT_TRUE(d.IsActive("AlertContainer"));
    EXPECT_FALSE(d.IsActive("TournamentScreen"));
    // The saved four-player tournament is given up even though no new one could start.
    EXPECT_FALSE(Settings::get().IsTournamentProgresSaved());
    d.Advance(0.5);
    EXPECT_EQ(d.world().sceneName(), "GameModeScreen");
}

// The saved tournament's standing and the tournament's help, from the set-up: each with the tap.
TEST(MatchSetUpTournament, TheSavedStandingAndTheHelpOpenFromTheSetUp) {
    Driver d(MemoryScreenAt("GameModeScreen"));
    d.Frames(2);
    ASSERT_TRUE(d.Tap("TournamentModeButton"));  // three players: a tournament is saved
    d.world().LoadSceneNow("GameModeScreen");
    d.Frames(2);
    ASSERT_TRUE(d.Tap("TournamentModeButton"));
    ASSERT_TRUE(d.IsActive("TournamentScreen"));

    double before = d.Now();
    ASSERT_TRUE(d.Tap("TR_Show_ProgressButton")) << d.lastError();
    EXPECT_TRUE(d.Heard(kEffectTap, before));
    EXPECT_TRUE(d.IsActive("TournamentProgress"));
    // Seen from the set-up, the standing has OK and no Continue, and the three-player view matches
    // the saved tournament.
    EXPECT_TRUE(d.IsActive("TournamentProgress/Card/OkButton"));
    EXPECT_FALSE(d.IsActive("TournamentProgress/Card/ContinueButton"));
    EXPECT_TRUE(d.IsActive("3PlayerTournament"));
    d.Back();  // the standing is on top: it closes first
    EXPECT_FALSE(d.IsActive("TournamentProgress"));
    EXPECT_TRUE(d.IsActive("TournamentScreen"));
    ASSERT_TRUE(d.Tap("TR_Show_ProgressButton"));
    ASSERT_TRUE(d.Tap("TournamentProgress/Card/OkButton"));
    EXPECT_FALSE(d.IsActive("TournamentProgress"));
    ASSERT_TRUE(d.Tap("TR_CloseButton"));

    // The mark is absent before the switch, so its later appearance comes from the setting.
    EXPECT_FALSE(d.IsActive("OneCardMark"));
    before = d.Now();
    ASSERT_TRUE(d.Tap("TournamentInfoButton")) << d.lastError();
    EXPECT_TRUE(d.Heard(kEffectTap, before));
    EXPECT_TRUE(d.IsActive("TournamentHelp"));
    // The help's hidden switch: the set-up marks the one-card deal while it is on.
    Settings::get().isDebugOn(true);
    d.Frames(1);
    EXPECT_TRUE(d.IsActive("OneCardMark"));
    // One Back closes the help and stays in the scene; with nothing open it would go home.
    d.Back();
    EXPECT_FALSE(d.IsActive("TournamentHelp"));
    EXPECT_EQ(d.world().sceneName(), "GameModeScreen");
    ASSERT_TRUE(d.Tap("TournamentInfoButton"));
    ASSERT_TRUE(d.Tap("TournamentHelp/Card/CloseButton"));
    EXPECT_FALSE(d.IsActive("TournamentHelp"));
}

TEST(MatchSetUpBack, TheBackKeyClosesWhatIsOpenThenGoesHomeAsTheBackButtonDoes) {
    Driver d(MemoryScreenAt("GameModeScreen"));
    d.Frames(2);
    // Listed in the order Back must close them, so this array is the expected priority.
    const char* closedInTurn[] = {"NamePanel", "AvatarSelect", "CardPerPlayerContainer", "AlertContainer",
                                  "TournamentScreen"};
    // Activated directly, so all five are open together and each press has to choose one.
    for (const char* panel : closedInTurn) d.Find(panel)->SetActive(true);
    for (std::size_t i = 0; i < std::size(closedInTurn); ++i) {
        d.Back();
        EXPECT_FALSE(d.IsActive(closedInTurn[i])) << "back " << i + 1;
        // The panels further down the list must survive the press: four are checked after the
        // first Back, one after the fourth, none after the fifth.
        for (std::size_t later = i + 1; later < std::size(closedInTurn); ++later)
            EXPECT_TRUE(d.IsActive(closedInTurn[later])) << closedInTurn[later] << " after back " << i + 1;
    }
    EXPECT_FLOAT_EQ(*d.Alpha("GoButton"), 1);
    const double before = d.Now();
    // With nothing left open, the sixth press goes home, with the tap sound and the same delay as
    // the other scene changes.
    d.Back();
    EXPECT_TRUE(d.Heard(kEffectTap, before));
    d.Advance(0.25);
    EXPECT_EQ(d.world().sceneName(), "GameModeScreen");
    d.Advance(0.1);
    EXPECT_EQ(d.world().sceneName(), "SplashScreen");

    d.world().LoadSceneNow("GameModeScreen");
    d.Frames(2);
    ASSERT_TRUE(d.Tap("BackButton"));
    d.Advance(0.35);
    EXPECT_EQ(d.world().sceneName(), "SplashScreen");
}

}  // namespace
}  // namespace meadow::testing
