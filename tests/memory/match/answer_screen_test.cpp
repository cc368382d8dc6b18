// The card-spotting match played as children play it: the deal, the opening, claiming a turn and
// its timer, the lock-out, right and wrong pictures, several fingers at once, and the finish.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "memory/match/spot_card.h"
#include "platform/io/resources.h"
#include "platform/ui/widget.h"
#include "tests/memory/match_driver.h"

namespace meadow::testing {
namespace {

// Names in seat order: seat 0 is the pile and card User1, seat 3 is User4. Cases with fewer
// players take them from the front.
const std::vector<std::string> kFourPlayers = {"Red", "Green", "Blue", "Yellow"};

// Seats count from 0. A missing label gives a question mark, which equals no number, so the
// comparison fails with a readable message.
std::string CountShown(Driver& d, int seat) { return d.Text(PileKey(seat) + "/Card/CardCountBg/lbl_CardCount").value_or("?"); }

// A "Cards" catalogue in the data folder with the first 25 cards of each level.
void WriteSmallDeck(const Driver& d) {
    const auto text = Resources::Shared().LoadText("Cards");
    ASSERT_TRUE(text);
    nlohmann::json cards = nlohmann::json::parse(*text);
    for (const char* level : {"Easy", "Medium", "Hard"}) {
        auto& list = cards["Cards"][0][level];
        // Keeps entries 0 to 24. Each list must hold at least 25 cards, or begin() + 25 lies
        // beyond its end.
        list.erase(list.begin() + 25, list.end());
    }
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the match is started.
    std::ofstream(d.dataDir() / "Cards") << cards.dump();
}

// One deal with its settings and outcome. The text in what labels a failure, chosen 0 means no
// stored choice, and the small deck has 25 cards where the full one has 31. perPlayer and centre
// are the expected piles, and players * perPlayer + centre must equal the deck: 3 * 10 + 1 = 31.
struct DealCase {
    const char* what;
    int players;
    int level;
    bool smallDeck;
    int chosen;
    bool tournament;
    bool oneCardEach;
    int perPlayer;
    int centre;
};

TEST(AnswerScreenTest, DealsEveryPlayerTheSameAndTheCentreTheRest) {
    // One card has to stay in the centre, so a share is at most (deck - 1) / players rounded down.
    // Choosing 12 with three players gives 30 / 3 = 10, and choosing 9 on the small deck with four
    // gives 24 / 4 = 6. A tournament ignores the choice and deals this maximum: 30 / 4 gives 7
    // each and leaves 31 - 28 = 3 in the centre. The one-card switch comes before both.
    const DealCase cases[] = {
        {"two players choose 4 of 31", 2, 1, false, 4, false, false, 4, 23},
        {"two players choose 4 of 25", 2, 2, true, 4, false, false, 4, 17},
        {"a stored choice above the deck is kept to it", 3, 2, false, 12, false, false, 10, 1},
        {"no stored choice deals one", 4, 3, false, 0, false, false, 1, 27},
        {"a choice for fewer players is kept to the small deck", 4, 3, true, 9, false, false, 6, 1},
        {"a four-player tournament leaves one for the centre", 4, 1, false, 2, true, false, 7, 3},
        {"a three-player tournament on the small deck", 3, 1, true, 2, true, false, 8, 1},
        {"the one-card switch beats the choice", 3, 2, false, 5, false, true, 1, 28},
        {"the one-card switch beats a tournament", 4, 2, false, 5, true, true, 1, 27},
    };
    for (const DealCase& c : cases) {
        SCOPED_TRACE(c.what);
        Driver d(MemorySuite());
        if (c.smallDeck) WriteSmallDeck(d);
        std::vector<std::string> players(kFourPlayers.begin(), kFourPlayers.begin() + c.players);
        if (c.tournament) {
            Settings& settings = Settings::get();
            settings.IsTournamentModeOn(true);
            settings.IsTournamentProgresSaved(true);
            (c.players == 4 ? settings.IsTournament4PlayerOn(true) : settings.IsTournament3PlayerOn(true));
            settings.arrTrnPlayers = players;
            settings.UpdateArrTrnPlayers();
        }
        StartMatch(d, {.players = players, .level = c.level, .cardsPerPlayer = c.chosen, .oneCardEach = c.oneCardEach});
        d.Advance(0.2);
        // A tournament match opens under the bracket; continue shows the table.
        if (c.tournament) {
            ASSERT_TRUE(d.Tap("TournamentProgress/Card/ContinueButton")) << d.lastError();
        }
        // The piles are compared before the table is opened: dealing is finished by then, and the
        // opening just reveals the cards.
        AnswerScript& match = Match(d);
        ASSERT_EQ(match.listUser.size(), static_cast<std::size_t>(c.players));
        for (int seat = 0; seat < c.players; ++seat) EXPECT_EQ(match.DicCardForUser[PileKey(seat)].size(), c.perPlayer);
        EXPECT_EQ(match.DicCardForUser[kAnswerPile].size(), static_cast<std::size_t>(c.centre));
        // A tournament plays medium with three and hard with four, whatever was chosen.
        if (c.tournament) {
            EXPECT_EQ(Settings::get().iDiffiCutltyLevel(), c.players == 4 ? 3 : 2);
        }
        EXPECT_EQ(Settings::get().iNoUserPlayed(), c.players);
        OpenTable(d);
        for (int seat = 0; seat < c.players; ++seat) EXPECT_EQ(CountShown(d, seat), std::to_string(c.perPlayer));
        EXPECT_EQ(d.Find("Answer/Card/Face")->children().size(), TopItems(d, kAnswerPile).size());
    }
}

TEST(AnswerScreenTest, TheSeatsFaceTheirEdgesAndTheFarSideReadsUpsideDown) {
    Driver d(MemorySuite());
    StartMatch(d, {.players = {"Ann", "Ben", "Cat"}, .level = 2});
    d.Advance(0.2);
    OpenTable(d);
    const float angleOf = 180;
    for (const auto& [seat, flipped] : std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, false}}) {
        SCOPED_TRACE(seat);
        const std::string card = PileKey(seat);
        EXPECT_EQ(d.Text(card + "/Card/NameBg/lbl_Name"), (std::vector<std::string>{"Ann", "Ben", "Cat"}[seat]));
        const GameObject* name = d.Find(card + "/Card/NameBg");
        EXPECT_FLOAT_EQ(name->transform().localEulerAngles().z, flipped ? angleOf : 0);
        // The name sits on the player's side of the card: above it for the far edge.
        EXPECT_EQ(name->transform().localPosition().y > 0, flipped);
        // Points are measured from the middle of the screen, so a positive y is the far half and a
        // negative x the left.
        const auto at = d.UiPointOf(card + "/Card/Face");
        ASSERT_TRUE(at) << d.lastError();
        EXPECT_EQ(at->y > 0, flipped);
    }
    // The top edge is shared by two, the bottom belongs to the third.
    EXPECT_LT(d.UiPointOf("User1/Card/Face")->x, 0);
    EXPECT_GT(d.UiPointOf("User2/Card/Face")->x, 0);
    EXPECT_NEAR(d.UiPointOf("User3/Card/Face")->x, 0, 1);
}

TEST(AnswerScreenTest, TheOpeningShowsBacksCountsThenTheCentreAndFaces) {
    Driver d(MemorySuite());
    StartMatch(d, {.players = {"Ann", "Ben"}, .level = 1, .cardsPerPlayer = 3});
    d.Advance(0.2);
    EXPECT_TRUE(d.IsActive("Answer/Card/Back/Hand"));
    EXPECT_FALSE(d.IsActive("User1/Card/Back"));
    EXPECT_FALSE(d.IsActive("User1/Card/Face"));
    ASSERT_TRUE(d.Tap("Answer/Card/Back"));
    const double tap = d.Now();
    EXPECT_TRUE(d.Heard(kTapSound, tap - kMatchFrame));
    d.Advance(0.1 + kMatchFrame);
    EXPECT_FALSE(d.IsActive("Answer/Card/Back/Hand"));
    EXPECT_TRUE(d.IsActive("User1/Card/Back"));
    EXPECT_FALSE(d.IsActive("User1/Card/CardCountBg"));
    EXPECT_FALSE(d.IsActive("User2/Card/Back"));
    d.Advance(0.5);
    EXPECT_TRUE(d.IsActive("User1/Card/CardCountBg"));
    d.Advance(1.2);
    EXPECT_TRUE(d.IsActive("User2/Card/Back"));
    // Stops 0.05 s short of the centre's 4.0 s; the next advance passes it by as much.
    d.Advance(1.7 + 0.5 - 0.05);
    EXPECT_FALSE(d.IsActive("Answer/Card/Face"));
    d.Advance(0.1);
    EXPECT_TRUE(d.IsActive("Answer/Card/Face"));
    EXPECT_EQ(d.Text("Answer/Card/lbl_AreYouReady"), "ARE");
    d.Advance(0.5);
    EXPECT_EQ(d.Text("Answer/Card/lbl_AreYouReady"), "YOU");
    d.Advance(0.5);
    EXPECT_EQ(d.Text("Answer/Card/lbl_AreYouReady"), "READY");
    d.Advance(0.5);
    EXPECT_FALSE(d.IsActive("Answer/Card/lbl_AreYouReady"));
    d.Advance(2.3 - 1.5 - 0.1);
    EXPECT_FALSE(d.IsActive("User1/Card/Face"));
    d.Advance(0.1 + 0.5);
    EXPECT_TRUE(d.IsActive("User1/Card/Face"));
    EXPECT_GT(*d.Alpha("User1/Card/Face"), 0.2f);
    EXPECT_LT(*d.Alpha("User1/Card/Face"), 0.8f);
    d.Advance(0.5 + kMatchFrame);
    EXPECT_FLOAT_EQ(*d.Alpha("User2/Card/Face"), 1);
    EXPECT_EQ(CountShown(d, 0), "3");
}

// A tick lasts 0.05 s, so 40, 50 and 60 ticks give turns of 2, 2.5 and 3 s.
struct TimerCase {
    int level;
    int ticks;
};

TEST(AnswerScreenTest, AClaimRunsTheTurnTimerOfItsLevelTickByTick) {
    for (const TimerCase c : {TimerCase{1, 40}, TimerCase{2, 50}, TimerCase{3, 60}}) {
        SCOPED_TRACE(c.level);
        Driver d(MemorySuite());
        StartMatch(d, {.players = {"Ann", "Ben"}, .level = c.level, .cardsPerPlayer = 2});
        d.Advance(0.2);
        OpenTable(d);
        ASSERT_TRUE(d.Tap(FacePath(1)));
        const double claimed = d.Now();
        EXPECT_TRUE(d.IsActive("LeftStrip"));
        EXPECT_TRUE(d.IsActive("RightStrip"));
        EXPECT_TRUE(d.IsActive("User2/Card/TimerBar"));
        EXPECT_FLOAT_EQ(*d.FillAmount("User2/Card/TimerBar/Fill"), 1);
        // A tick every 0.05 s, three frames apart: read a frame after each is due.
        for (int tick = 1; tick < c.ticks; tick += 7) {
            // Works out the frames left to a target counted from the claim, so rounding does not
            // build up over the loop. Tick 8 is read at frame 8 * 3 + 1 = 25; tick 1 was read at
            // frame 4, so 21 frames run. At level 1 the fill is then 32 / 40 = 0.8.
            d.Frames(tick * 3 + 1 - static_cast<int>(std::lround((d.Now() - claimed) * 60)));
            EXPECT_NEAR(*d.FillAmount("User2/Card/TimerBar/Fill"), float(c.ticks - tick) / float(c.ticks), 1e-5) << tick;
        }
        // One frame before the last tick is due: frame 119 at level 1. The two frames run below
        // carry the clock past 120.
        d.Frames(c.ticks * 3 - 1 - static_cast<int>(std::lround((d.Now() - claimed) * 60)));
        EXPECT_TRUE(d.IsActive("User2/Card/TimerBar")) << "one tick is left";
        EXPECT_FALSE(d.IsActive("User2/Card/Lock"));
        d.Frames(2);
        EXPECT_FALSE(d.IsActive("User2/Card/TimerBar"));
        EXPECT_TRUE(d.IsActive("User2/Card/Lock"));
        // Running out of time counts as a wrong answer: the same sound and lock, and the strips go
        // away.
        EXPECT_TRUE(d.Heard(kWrongSound, d.Now() - 2 * kMatchFrame));
        EXPECT_FALSE(d.IsActive("LeftStrip"));
        EXPECT_NEAR(d.Now() - claimed, c.ticks * 0.05, 2 * kMatchFrame);
    }
}

TEST(AnswerScreenTest, TheTimerTicksOnlyWhileEffectsAreOn) {
    for (const bool effects : {true, false}) {
        SCOPED_TRACE(effects);
        Driver d(MemorySuite());
        Settings::get().isGameSoundFX(effects);
        StartMatch(d, {.players = {"Ann", "Ben"}, .level = 2, .cardsPerPlayer = 2});
        d.Advance(0.2);
        OpenTable(d);
        const double before = d.Now();
        ASSERT_TRUE(d.Tap(FacePath(0)));
        d.Advance(0.5);
        EXPECT_EQ(d.Heard("Sounds/fx/tick", before), effects);
        EXPECT_EQ(d.Heard(kTapSound, before), effects);
        EXPECT_TRUE(d.IsActive("User1/Card/TimerBar"));
    }
}

TEST(AnswerScreenTest, ALockedOutPlayerCountsFiveToZeroAndMayClaimAgainAfterSixSeconds) {
    Driver d(MemorySuite());
    StartMatch(d, {.players = {"Ann", "Ben"}, .level = 1, .cardsPerPlayer = 2});
    d.Advance(0.2);
    OpenTable(d);
    ASSERT_TRUE(d.Tap(FacePath(0)));
    ASSERT_TRUE(d.Tap(StripPath(d, WrongPicture(d, 0))));
    const double locked = d.Now();
    std::vector<std::string> shown;
    bool triedToClaim = false;
    // The limit of 7 s ends the loop if the lock never lifts; the check of the elapsed time then
    // fails.
    while (d.IsActive("User1/Card/Lock") && d.Now() - locked < 7) {
        const std::string text = *d.Text("User1/Card/Lock/lbl_BlockTimer");
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        // A locked player's claim only sounds.
        if (!triedToClaim && d.Now() - locked > 2) {
            triedToClaim = true;
            const double at = d.Now();
            ASSERT_TRUE(d.Tap(FacePath(0)));
            EXPECT_TRUE(d.Heard(kTapSound, at));
            EXPECT_FALSE(d.IsActive("LeftStrip"));
            EXPECT_FALSE(d.IsActive("User1/Card/TimerBar"));
        }
        d.Frames(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    // Six numbers of one second each, the 0 included, make six seconds.
    EXPECT_NEAR(d.Now() - locked, 6, 2 * kMatchFrame);
    ASSERT_TRUE(d.Tap(FacePath(0)));
    EXPECT_TRUE(d.IsActive("User1/Card/TimerBar"));
}

// Where each strip picture's cell lies against its strip, in world units.
void ExpectStripPicturesInside(Driver& d) {
    for (const char* strip : {"LeftStrip", "RightStrip"}) {
        Vec3 box[4];
        // Corners 0 and 2 are taken as opposite; min and max below keep the bounds right when a
        // strip is turned and the two change sides. The strips must be showing, so call this after
        // a claim.
        d.Find(strip)->GetComponent<Widget>()->GetWorldCorners(box);
        int pictures = 0;
        for (const auto& child : d.Find(std::string(strip) == "LeftStrip" ? "Left_Table" : "Right_Table")->children()) {
            if (!child->activeSelf()) continue;
            ++pictures;
            Vec3 cell[4];
            child->transform().Find("Bg")->gameObject().GetComponent<Widget>()->GetWorldCorners(cell);
            for (const Vec3& corner : cell) {
                EXPECT_GE(corner.x, std::min(box[0].x, box[2].x) - 1e-4f) << strip << " " << child->name();
                EXPECT_LE(corner.x, std::max(box[0].x, box[2].x) + 1e-4f) << strip << " " << child->name();
                EXPECT_GE(corner.y, std::min(box[0].y, box[2].y) - 1e-4f) << strip << " " << child->name();
                EXPECT_LE(corner.y, std::max(box[0].y, box[2].y) + 1e-4f) << strip << " " << child->name();
            }
        }
        // Without this, a strip with no pictures would pass the loop untested.
        EXPECT_GT(pictures, 0) << strip;
    }
}

TEST(AnswerScreenTest, ARightPictureMovesTheCardOntoTheCentreAndRedrawsTheStrips) {
    Driver d(MemorySuite());
    StartMatch(d, {.players = kFourPlayers, .level = 3, .cardsPerPlayer = 3});
    d.Advance(0.2);
    OpenTable(d);
    AnswerScript& match = Match(d);
    // Taken before the answer, because the front card leaves the pile and the second becomes the
    // front.
    const auto answered = match.DicCardForUser["User4"].front();
    const auto next = match.DicCardForUser["User4"][1];
    const std::string shared = SharedPicture(d, 3);
    ASSERT_FALSE(shared.empty());
    ASSERT_TRUE(d.Tap(FacePath(3)));
    ExpectStripPicturesInside(d);
    ASSERT_TRUE(d.Tap(StripPath(d, shared)));
    const double tap = d.Now();
    EXPECT_FALSE(d.IsActive("User4/Card/TimerBar"));
    // Both pictures grow together, then go back.
    const float slotScale = d.LocalScale("Answer/Card/Face/" + shared)->x;
    // The growth peaks at 0.3 s; the right sound and the card's departure follow at 0.8 s.
    d.Advance(0.3 + kMatchFrame);
    EXPECT_NEAR(d.LocalScale("User4/Card/Face/" + shared)->x, 3, 1e-3);
    EXPECT_NEAR(d.LocalScale("Answer/Card/Face/" + shared)->x, 3, 1e-3);
    d.Advance(0.8 - 0.3);
    const auto right = FirstHeardClip(d, kRightSound, tap);
    ASSERT_TRUE(right);
    EXPECT_NEAR(*right - tap, 0.8, kMatchFrame);
    ASSERT_TRUE(d.Find("MovingCard"));
    // The player's next card is up at once; the answered card is on its way.
    EXPECT_EQ(match.DicCardForUser["User4"].front(), next);
    // The centre was dealt 31 - 4 * 3 = 19 cards, yet its pile now holds a single one.
    EXPECT_EQ(match.DicCardForUser[kAnswerPile].size(), 1u);
    const Vec3 centre = d.Find("Answer/Card")->transform().position();
    const Vec3 leaving = d.Find("MovingCard/Card")->transform().position();
    // Half of the 0.6 s trip. By now the card must have covered over a quarter of the way and
    // turned about 90 degrees, which leaves room for uneven speed.
    d.Advance(0.3);
    EXPECT_NEAR(d.LocalScale("Answer/Card/Face/" + shared)->x, slotScale, 1e-3);
    const Vec3 halfway = d.Find("MovingCard/Card")->transform().position();
    EXPECT_LT((halfway - centre).Length(), (leaving - centre).Length() * 0.75f);
    EXPECT_NEAR(d.Find("MovingCard/Card")->transform().localEulerAngles().z, 90, 8);
    d.Advance(0.3 + kMatchFrame);
    EXPECT_FALSE(d.Find("MovingCard"));
    // The centre shows the answered card, the strips its pictures.
    EXPECT_EQ(match.AnswerCard->card, answered);
    const std::vector<std::string> answeredItems = answered->Objects().value_or(std::vector<std::string>{});
    // The pictures are split over two tables, so sets are compared, whatever the side or order.
    std::set<std::string> strip, card(answeredItems.begin(), answeredItems.end());
    for (const char* table : {"Left_Table", "Right_Table"})
        for (const auto& child : d.Find(table)->children())
            if (child->activeSelf()) strip.insert(child->name());
    EXPECT_EQ(strip, card);
    // Touch is still off when the card lands and comes back within 0.2 s, when the strips are gone
    // too.
    EXPECT_FALSE(match.isTouchEnable);
    d.Advance(0.2);
    EXPECT_TRUE(match.isTouchEnable);
    EXPECT_FALSE(d.IsActive("LeftStrip"));
    d.Advance(1);
    EXPECT_EQ(CountShown(d, 3), "2");
    // The next claim finds the new pictures in their strips.
    ASSERT_TRUE(d.Tap(FacePath(0)));
    ExpectStripPicturesInside(d);
}

TEST(AnswerScreenTest, AWrongPictureLocksThePlayerOutAndLeavesBothCards) {
    Driver d(MemorySuite());
    StartMatch(d, {.players = {"Ann", "Ben", "Cat"}, .level = 2, .cardsPerPlayer = 2});
    d.Advance(0.2);
    OpenTable(d);
    AnswerScript& match = Match(d);
    // A copy of the whole pile, so a card moved or reordered later shows up in the comparison.
    const auto mine = match.DicCardForUser["User2"];
    const auto centre = match.AnswerCard->card;
    ASSERT_TRUE(d.Tap(FacePath(1)));
    ASSERT_TRUE(d.Tap(StripPath(d, WrongPicture(d, 1))));
    const double tap = d.Now();
    EXPECT_TRUE(d.Heard(kWrongSound, tap - kMatchFrame));
    EXPECT_TRUE(d.IsActive("User2/Card/Lock"));
    EXPECT_FALSE(d.IsActive("User2/Card/TimerBar"));
    EXPECT_FALSE(d.IsActive("LeftStrip"));
    // Longer than the 1.4 s a right answer needs (0.8 s, then a 0.6 s trip), so a card wrongly
    // sent off would be noticed.
    d.Advance(2);
    EXPECT_EQ(match.DicCardForUser["User2"], mine);
    EXPECT_EQ(match.AnswerCard->card, centre);
    EXPECT_FALSE(d.Find("MovingCard"));
    EXPECT_EQ(CountShown(d, 1), "2");
    // Another player may claim at once.
    ASSERT_TRUE(d.Tap(FacePath(2)));
    EXPECT_TRUE(d.IsActive("User3/Card/TimerBar"));
    EXPECT_TRUE(d.IsActive("LeftStrip"));
}

TEST(AnswerScreenTest, OnlyOnePlayerHoldsTheTurnAndStripsAnswerNothingBetweenTurns) {
    Driver d(MemorySuite());
    StartMatch(d, {.players = {"Ann", "Ben"}, .level = 3, .cardsPerPlayer = 2});
    d.Advance(0.2);
    OpenTable(d);
    AnswerScript& match = Match(d);
    ASSERT_TRUE(d.Tap(FacePath(0)));
    // This claim comes while seat 0 holds the turn and has no effect: selectedUser stays seat 0.
    ASSERT_TRUE(d.Tap(FacePath(1)));
    EXPECT_FALSE(d.IsActive("User2/Card/TimerBar"));
    EXPECT_EQ(match.selectedUser, match.listUser[0]);
    ASSERT_TRUE(d.Tap(StripPath(d, SharedPicture(d, 0))));
    // While the right card travels the strips still show, but tapping them changes nothing.
    d.Advance(1);
    // One second after the answer lies between the 0.8 s departure and the 1.4 s arrival, so the
    // card is on its way. Noting the time here keeps earlier sounds out of the check.
    const double tap = d.Now();
    ASSERT_TRUE(d.Tap(AnyStripPicture(d))) << d.lastError();
    EXPECT_FALSE(d.Heard(kWrongSound, tap));
    EXPECT_FALSE(match.isTouchEnable);
    EXPECT_FALSE(d.IsActive("User2/Card/Lock"));
}

TEST(AnswerScreenTest, ASecondFingerClaimsWhileAnotherRestsOnTheTable) {
    Driver d(MemorySuite());
    StartMatch(d, {.players = kFourPlayers, .level = 3, .cardsPerPlayer = 2});
    d.Advance(0.2);
    OpenTable(d);
    // A hand resting on its own card (a press held), as small children do.
    d.Press(*d.UiPointOf(FacePath(0)), 1);
    d.Advance(0.5);
    // The second argument numbers the finger. Finger 1 is down on seat 0 and has claimed nothing,
    // so this press and release by finger 2 takes the turn.
    d.Press(*d.UiPointOf(FacePath(2)), 2);
    d.Release(2);
    EXPECT_EQ(Match(d).selectedUser, Match(d).listUser[2]);
    EXPECT_TRUE(d.IsActive("User3/Card/TimerBar"));
    // The third player's answer is taken by yet another finger while the first still rests.
    d.Press(*d.UiPointOf(StripPath(d, SharedPicture(d, 2))), 3);
    d.Release(3);
    d.Advance(0.9);
    EXPECT_TRUE(d.Heard(kRightSound, d.Now() - 0.2));
    d.Release(1);
}

// finishingSeats names one player fewer than there are, as the match ends when one pile is left.
// That player comes last on the podium: with seats 1, 3, 0 the order is Ben, Dan, Ann, then Cat.
struct FinishCase {
    std::vector<std::string> players;
    std::vector<int> finishingSeats;  // who answers, in order
    std::vector<std::string> podium;
};

TEST(AnswerScreenTest, PlayersFinishInTheOrderTheirPilesEmptyAndThePodiumShowsIt) {
    const FinishCase cases[] = {
        {{"Ann", "Ben"}, {1}, {"Ben", "Ann"}},
        {{"Ann", "Ben", "Cat"}, {2, 0}, {"Cat", "Ann", "Ben"}},
        {{"Ann", "Ben", "Cat", "Dan"}, {1, 3, 0}, {"Ben", "Dan", "Ann", "Cat"}},
    };
    const char* medals[] = {"Podium_Frist", "Podium_Second", "Podium_Third"};
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(c.players.size());
        Driver d(MemorySuite());
        // oneCardEach wins over cardsPerPlayer, so a single right answer empties a pile.
        StartMatch(d, {.players = c.players, .level = 3, .cardsPerPlayer = 4, .oneCardEach = true});
        d.Advance(0.2);
        OpenTable(d);
        for (std::size_t k = 0; k < c.finishingSeats.size(); ++k) {
            const int seat = c.finishingSeats[k];
            const double tap = AnswerRight(d, seat);
            d.Advance(0.8 + kMatchFrame);
            // The window opens 0.7 s after this tap, so that the sound of an earlier finisher is
            // not taken for this one.
            EXPECT_TRUE(d.Heard(kWinSound, tap + 0.7));
            // kLastCardDone counts from the tap, so the 0.8 s already passed are taken off.
            d.Advance(kLastCardDone - 0.8);
            EXPECT_EQ(d.SpriteName(PileKey(seat) + "/Card/Face"), "Spot_Card_Close");
            EXPECT_EQ(d.SpriteName(PileKey(seat) + "/Card/PodiumRank"), medals[k]);
            EXPECT_TRUE(d.IsActive(PileKey(seat) + "/Card/PodiumRank"));
            EXPECT_FALSE(d.IsActive(PileKey(seat) + "/Card/CardCountBg"));
            // A finished player's card takes no more claims.
            d.Tap(FacePath(seat));
            EXPECT_EQ(Match(d).selectedUser, nullptr);
            // No pause after the last finisher, since the podium's delay is measured from here.
            if (k + 1 < c.finishingSeats.size()) d.Advance(0.1);
        }
        EXPECT_FALSE(d.IsActive("PodiumScreen"));
        d.Advance(1 + kMatchFrame);
        ASSERT_TRUE(d.IsActive("PodiumScreen"));
        EXPECT_TRUE(d.Heard(kWinSound, d.Now() - 0.1));
        EXPECT_EQ(Match(d).podiunRanke, c.podium);
        for (std::size_t place = 0; place < c.podium.size(); ++place) {
            const std::string row = "Rows/Place_" + std::to_string(place + 1);
            EXPECT_EQ(d.Text(row + "/Name"), c.podium[place]);
            EXPECT_EQ(d.IsActive(row + "/Rank"), place < 3);
        }
        EXPECT_TRUE(d.IsActive("PodiumScreen/Card/HomeButton"));
        EXPECT_TRUE(d.IsActive("PodiumScreen/Card/ReplayButton"));
        EXPECT_FALSE(d.IsActive("PodiumScreen/Card/NextButton"));
    }
}

TEST(AnswerScreenTest, ThePodiumGoesHomeOrBackToTheSetUp) {
    for (const auto& [button, scene] : std::vector<std::pair<std::string, std::string>>{
             {"PodiumScreen/Card/HomeButton", "SplashScreen"}, {"PodiumScreen/Card/ReplayButton", "GameModeScreen"}}) {
        Driver d(MemorySuite());
        StartMatch(d, {.players = {"Ann", "Ben"}, .oneCardEach = true});
        d.Advance(0.2);
        OpenTable(d);
        AnswerRight(d, 0);
        d.Advance(kPodiumAfterLastCard + kMatchFrame);
        ASSERT_TRUE(d.Tap(button)) << d.lastError();
        EXPECT_TRUE(d.Heard(kTapSound, d.Now() - kMatchFrame));
        // The scene changes between 0.25 and 0.35 s after the tap, so both sides of it are
        // checked.
        d.Advance(0.25);
        EXPECT_EQ(d.world().sceneName(), "InGameScreen");
        d.Advance(0.1);
        EXPECT_EQ(d.world().sceneName(), scene);
    }
}

TEST(AnswerScreenTest, TheBackKeyAndThePauseButtonStopTheMatchUnderTheExitScreen) {
    Driver d(MemorySuite());
    StartMatch(d, {.players = {"Ann", "Ben"}, .level = 1, .cardsPerPlayer = 2});
    d.Advance(0.2);
    OpenTable(d);
    ASSERT_TRUE(d.Tap(FacePath(0)));
    d.Back();
    EXPECT_TRUE(d.IsActive("ExitScreen"));
    const float fill = *d.FillAmount("User1/Card/TimerBar/Fill");
    // Longer than the 2 s a whole turn lasts at level 1, so a timer still running would have run
    // out.
    d.Advance(3);
    EXPECT_FLOAT_EQ(*d.FillAmount("User1/Card/TimerBar/Fill"), fill);
    d.Back();
    EXPECT_FALSE(d.IsActive("ExitScreen"));
    // Half a second is ten ticks of 40, so the fill drops by about a quarter once play goes on
    // from where it stopped.
    d.Advance(0.5);
    EXPECT_LT(*d.FillAmount("User1/Card/TimerBar/Fill"), fill);
    ASSERT_TRUE(d.Tap("PauseButton"));
    // The pause button opens the same screen as the back key. Exit leads to the set-up, not to the
    // home.
    ASSERT_TRUE(d.Tap("ExitScreen/Card/ExitButton"));
    d.Advance(0.35);
    EXPECT_EQ(d.world().sceneName(), "GameModeScreen");
}

TEST(AnswerScreenTest, APlayerWithoutAChosenAvatarShowsTheirSeats) {
    Driver d(MemorySuite());
    // Ben's choice of picture 0 has to win over his seat, which would give the panda at index 1;
    // Ann and Cat have chosen nothing and get indexes 0 and 2 from theirs.
    Settings::get().SetTextureId("Ben", 0);
    StartMatch(d, {.players = {"Ann", "Ben", "Cat"}, .level = 2});
    d.Advance(0.2);
    const std::string pictures[] = {"fox", "panda", "rabbit"};
    EXPECT_EQ(d.SpriteName("User1/Card/NameBg/Avatar"), pictures[0]);
    EXPECT_EQ(d.SpriteName("User2/Card/NameBg/Avatar"), pictures[0]);
    EXPECT_EQ(d.SpriteName("User3/Card/NameBg/Avatar"), pictures[2]);
}

}  // namespace
}  // namespace meadow::testing
