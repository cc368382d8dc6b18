// The shapes game played through the driver: the walk in and the deal, the bubble, right and
// wrong drops with their stars, drops that cost nothing, what cannot be picked up, the result
// panel and the back key.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "alphabet/games/shape_prefab_script.h"
#include "alphabet/games/thought_pop_up_script.h"
#include "frame/settings.h"
#include "platform/physics/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/sprite_animation.h"
#include "tests/alphabet/games/shapes_game.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {
namespace {

// Local x in UI units, as the walk is measured against BaseWidth(). The lookup is dereferenced
// unchecked, so the hero must be in the scene when this is called.
float HeroX(ShapesGame& game) { return game.d.LocalPosition("Hero")->x; }
// The left side stands for the whole gap: a scale of 1.3 means closed, 1.0 fully open, anything
// between means it is moving. The right side is not measured here.
float GapSideScale(ShapesGame& game) { return game.d.LocalScale("LeftBG")->x; }
bool BubbleShows(ShapesGame& game) { return game.d.IsActive("ThoughtBubble"); }
// Gives an empty string while the message is hidden, whatever the label still holds, so comparing
// with "" means "no message is showing". The active check also comes first so that the text is
// read only from a visible label.
std::string BubbleText(ShapesGame& game) { return game.d.IsActive("ThoughtBubble/Message") ? *game.d.Text("ThoughtBubble/Message") : ""; }

// A card whose destruction has been requested can still be among the table's children, so it is
// left out of the count. Without that, a row that has just been cleared could still count as
// dealt.
int CardsInRow(ShapesGame& game) {
    int cards = 0;
    for (const auto& card : game.d.Find("SmallCardTable")->children()) cards += card->destroyRequested() ? 0 : 1;
    return cards;
}

// Follows the opening along one clock. Most moments are checked just before and just after they
// fall due, so both an early and a late step fail.
TEST(ShapesScreen, TheHeroWalksUpTheGapOpensAndTheFirstQuestionIsDealtAtThreeSeconds) {
    ShapesGame game;
    Driver& d = game.d;
    d.Frames(1);
    EXPECT_NE(d.Find("LoopBGSoundManager"), nullptr);
    EXPECT_FALSE(BubbleShows(game));
    EXPECT_FLOAT_EQ(GapSideScale(game), 1.3f);
    EXPECT_FLOAT_EQ(*d.Alpha("FinaleBox"), 0);
    const float w = game.BaseWidth();
    // The hero's expected positions below are fractions of this width, so a wrong width ends the
    // test here instead of failing each of them. With 1280, -0.7 w is -896 and -0.2 w is -256.
    ASSERT_FLOAT_EQ(w, 1280);

    game.AdvanceTo(kShapesStart + 0.5 + kShapesSlack);
    // The walk covers 0.5 w in 1.5 s, about 427 units a second. Up to 0.05 s of slack plus one
    // frame may have passed since it began, so the hero may be some 28 units past his starting
    // place.
    EXPECT_NEAR(HeroX(game), -0.7f * w, 0.5f * w * (kShapesSlack + kShapesFrame) / 1.5f);
    game.AdvanceTo(kShapesStart + 1.0 - kShapesSlack);
    EXPECT_FLOAT_EQ(GapSideScale(game), 1.3f);
    // Only the direction is checked in mid-movement: the scale has left 1.3 and not yet reached
    // 1.0, whatever curve it follows.
    game.AdvanceTo(kShapesStart + 1.4);
    EXPECT_GT(GapSideScale(game), 1.0f);
    EXPECT_LT(GapSideScale(game), 1.3f);
    // The walk began at 0.5 s and takes 1.5 s, so at 2.0 s the hero must stand exactly at his
    // stop, with the gap open and his walking animation switched off.
    game.AdvanceTo(kShapesStart + 2.0 + kShapesSlack);
    EXPECT_FLOAT_EQ(HeroX(game), -0.2f * w);
    EXPECT_FLOAT_EQ(GapSideScale(game), 1.0f);
    EXPECT_FALSE(game.screen().m_HeroAni->enabled());

    game.AdvanceTo(kFirstDeal - kShapesSlack);
    EXPECT_EQ(CardsInRow(game), 0);
    game.AdvanceTo(kFirstDeal + kShapesSlack);
    ASSERT_EQ(CardsInRow(game), 5);
    EXPECT_EQ(d.Text("QusCount"), "1/3");
    // A set drops duplicates, so five names from five cards can only mean that no shape was dealt
    // twice.
    std::set<std::string> shapes;
    for (int i = 0; i < 5; ++i) {
        // The cards are named 1000 to 1004 by their place in the row.
        const std::string card = "SmallCardTable/100" + std::to_string(i);
        ASSERT_NE(d.Find(card), nullptr) << card;
        shapes.insert(*d.SpriteName(card));
    }
    EXPECT_EQ(shapes.size(), 5u) << "one card of each shape";
    // Squre has a card in the row but must not be the question, so the row and the choice of
    // target are checked apart.
    EXPECT_NE(game.target().strName, "Squre");
    EXPECT_EQ(d.SpriteName("FinaleBox"), game.target().strName + "_Outline");
    // Halfway through the one-second fade the outline should be somewhere between nothing and its
    // final alpha of 0.5. The bounds are wide so that the exact curve does not matter.
    game.AdvanceTo(kFirstDeal + 0.5);
    EXPECT_GT(*d.Alpha("FinaleBox"), 0.05f);
    EXPECT_LT(*d.Alpha("FinaleBox"), 0.45f);
    game.AdvanceTo(kFirstDeal + 1 + kShapesSlack);
    EXPECT_FLOAT_EQ(*d.Alpha("FinaleBox"), 0.5f);

    // The stars of the questions start full, those of the result empty.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(game.StarFill(i), 1);
        EXPECT_FLOAT_EQ(game.DoneStarFill(i), 0);
    }
}

TEST(ShapesScreen, TheBubbleShowsAtSixSecondsAndMovesOnToTheNextShapeEveryTwoSeconds) {
    ShapesGame game;
    game.AdvanceTo(kFirstBubble - kShapesSlack);
    EXPECT_FALSE(BubbleShows(game));
    game.AdvanceTo(kFirstBubble + kShapesSlack);
    ASSERT_TRUE(BubbleShows(game));
    EXPECT_FALSE(game.d.IsActive("ThoughtBubble/Message"));
    // The first shape stands again at the end, so the list also proves that the cycle wraps round
    // after the fifth icon.
    const std::vector<std::string> cycle = {"Equilateraltriangle", "Circle", "Rectangle", "RegularHexagon", "Squre",
                                            "Equilateraltriangle"};
    // A window that sleeps while nothing moves is woken for the next icon.
    game.AdvanceTo(kFirstBubble + 0.5);
    // Half a second into a 2 s wait about 1.5 s remain. The upper bound fails if the world would
    // sleep past the change, the lower one if it asks to be woken far too early, for instance on
    // every frame.
    EXPECT_LE(game.d.world().SecondsUntilWake(), game.screen().thoughtPopUpScript->fDelay + 1e-3);
    EXPECT_GT(game.d.world().SecondsUntilWake(), 1.0);

    // The bubble counts its 2 s down frame by frame: each change lands within a frame of its time.
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        SCOPED_TRACE(i);
        const double change = kFirstBubble + 2.0 * static_cast<double>(i);
        game.AdvanceTo(change - kShapesSlack);
        // Before the first change the bubble is still hidden, so there is no earlier icon to
        // compare with.
        if (i > 0) {
            EXPECT_EQ(game.d.SpriteName("ThoughtBubble/Icon"), cycle[i - 1]);
        }
        // Each change may land up to a frame late and the next wait starts from there, so the
        // lateness adds up. For i = 5 the check waits 5/60 + 0.05, about 0.13 s, after the ideal
        // moment.
        game.AdvanceTo(change + static_cast<double>(i) * kShapesFrame + kShapesSlack);
        EXPECT_EQ(game.d.SpriteName("ThoughtBubble/Icon"), cycle[i]);
        EXPECT_FLOAT_EQ(game.d.LocalScale("ThoughtBubble/Icon")->x, 0.5f);
    }
}

TEST(ShapesScreen, ARightDropSnapsAndTheHeroWalksOnToTheNextQuestion) {
    ShapesGame game;
    Driver& d = game.d;
    game.AdvanceTo(kFirstBubble + kShapesSlack);
    const std::string card = game.RightCard();
    // The name is taken before the drop because a right drop moves the card from the row to
    // BaseContainer, after which the path in `card` no longer leads to it.
    const std::string name = d.Find(card)->name();
    const double dropped = game.DropOnTarget(card);

    // At once: in the outline, "Well Done", the outline gone.
    GameObject* placed = d.Find("BaseContainer/" + name);
    ASSERT_NE(placed, nullptr) << "the card stays in the gap";
    EXPECT_EQ(placed->transform().localPosition(), d.Find("FinaleBox")->transform().localPosition());
    EXPECT_EQ(BubbleText(game), "Well Done");
    EXPECT_FALSE(d.IsActive("ThoughtBubble/Icon"));
    EXPECT_FLOAT_EQ(*d.Alpha("FinaleBox"), 0);
    // The total out of three questions is untouched: a right drop takes nothing off.
    EXPECT_FLOAT_EQ(game.screen().fMaxStarValues, 3);

    const float w = game.BaseWidth();
    // For the first second everything holds still so that the praise can be read. The bubble and
    // the open gap are therefore checked just before that second ends.
    game.AdvanceTo(dropped + 1 - kShapesSlack);
    EXPECT_TRUE(BubbleShows(game));
    EXPECT_FLOAT_EQ(GapSideScale(game), 1.0f);
    // In the second after that the bubble is gone while the placed card fades and shrinks and the
    // gap closes, all at the same time.
    game.AdvanceTo(dropped + 1.4);
    EXPECT_FALSE(BubbleShows(game));
    EXPECT_LT(*d.Alpha("BaseContainer/" + name), 1);
    EXPECT_LT(d.LocalScale("BaseContainer/" + name)->x, 1);
    EXPECT_GT(GapSideScale(game), 1.0f);
    game.AdvanceTo(dropped + 2 - kShapesSlack);
    EXPECT_FLOAT_EQ(GapSideScale(game), 1.3f);
    EXPECT_FLOAT_EQ(*d.Alpha("BaseContainer/" + name), 0);
    // The hero must wait until the gap has closed; he is still at his stop here and is seen moving
    // only at 2.5 s.
    EXPECT_FLOAT_EQ(HeroX(game), -0.2f * w);
    game.AdvanceTo(dropped + 2.5);
    EXPECT_GT(HeroX(game), -0.2f * w);
    EXPECT_TRUE(game.screen().m_HeroAni->enabled());

    // The rest of the row spins away from 3 s and is gone half a second later.
    game.AdvanceTo(dropped + 3 - kShapesSlack);
    // Four, since the fifth card has left the row for the gap. They are still at full size just
    // before the spin begins.
    EXPECT_EQ(CardsInRow(game), 4);
    EXPECT_FLOAT_EQ(d.LocalScale(game.WrongCard())->x, 1);
    game.AdvanceTo(dropped + 3.25);
    EXPECT_LT(d.LocalScale(game.WrongCard())->x, 1);
    EXPECT_GT(d.Find(game.WrongCard())->transform().localEulerAngles().z, 0);
    game.AdvanceTo(dropped + 3.5 + kShapesSlack);
    EXPECT_EQ(CardsInRow(game), 0);

    game.AdvanceTo(dropped + 4 - kShapesSlack);
    // The middle of the screen is 0, so its right edge lies at 0.5 w, or 640. Beyond 0.6 w, or
    // 768, the hero is out of sight, and his jump back to the left side is not seen.
    EXPECT_GT(HeroX(game), 0.6f * w) << "off the screen on the right";
    EXPECT_NE(d.Find("BaseContainer/" + name), nullptr);
    // The next question: the placed card goes, the gap is closed at once and the hero walks in again.
    game.AdvanceTo(dropped + 4 + kShapesSlack);
    EXPECT_EQ(d.Find("BaseContainer/" + name), nullptr);
    EXPECT_FLOAT_EQ(GapSideScale(game), 1.3f);
    EXPECT_LT(HeroX(game), -0.6f * w);
    game.AdvanceTo(dropped + 4 + 2.5 - kShapesSlack);
    EXPECT_EQ(CardsInRow(game), 0);
    // The counter changes with the deal, not with the start of the walk, so it still names the old
    // question here.
    EXPECT_EQ(d.Text("QusCount"), "1/3");
    game.AdvanceTo(dropped + 4 + 2.5 + kShapesSlack);
    EXPECT_EQ(CardsInRow(game), 5);
    EXPECT_EQ(d.Text("QusCount"), "2/3");
    // The first outline took a second to reach 0.5. At an even pace it would be at about 0.03
    // after the slack and one frame, so a value left over from the last question would show up.
    EXPECT_LT(*d.Alpha("FinaleBox"), 0.05f) << "the new outline fades in from nothing";
    // The 5.5 s are the 2.5 s from the start of the question to its deal plus the 3 s from the
    // deal to the bubble.
    game.AdvanceTo(dropped + 4 + 5.5 - kShapesSlack);
    EXPECT_FALSE(BubbleShows(game));
    game.AdvanceTo(dropped + 4 + 5.5 + kShapesSlack);
    EXPECT_TRUE(BubbleShows(game));
}

// Wrong drops per question, and the result panel they lead to. Two cost a star, a third nothing.
TEST(ShapesScreen, WrongDropsCostHalfAStarEachAtMostOneAQuestion) {
    // The first two lists have one entry for each question. The last gives the result panel's
    // stars from the left, filled with the sum of the question stars: {0, 3, 1} wrong drops leave
    // 1 + 0 + 0.5 = 1.5, shown as {1, 0.5, 0}.
    struct Case {
        std::vector<int> wrongDrops;
        std::vector<float> questionStars;
        std::vector<float> resultStars;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {1, 1, 1}, {1, 1, 1}},
        {{1, 1, 1}, {0.5f, 0.5f, 0.5f}, {1, 0.5f, 0}},
        {{2, 0, 0}, {0, 1, 1}, {1, 1, 0}},
        {{3, 0, 0}, {0, 1, 1}, {1, 1, 0}},
        {{0, 3, 1}, {1, 0, 0.5f}, {1, 0.5f, 0}},
        {{2, 2, 2}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.wrongDrops));
        // Every case gets a game of its own, so no lost star carries over to the next case.
        ShapesGame game;
        game.AdvanceTo(kFirstDeal + kShapesSlack);
        for (int question = 0; question < 3; ++question) {
            for (int i = 0; i < c.wrongDrops[static_cast<std::size_t>(question)]; ++i) {
                // The index picks a different wrong card for each drop, so the cost is shown to
                // depend on the question and not on one card being tried again.
                const std::string wrong = game.WrongCard(i);
                // Read before the drop, so the comparison is with the place the card had when it
                // was picked up.
                const Vec3 home = game.d.Find(wrong)->GetComponent<ShapePrefabScript>()->pos;
                game.DropOnTarget(wrong);
                EXPECT_EQ(BubbleText(game), "Try Again");
                EXPECT_EQ(game.d.LocalPosition(wrong), home) << "back in its place in the row";
            }
            EXPECT_FLOAT_EQ(game.StarFill(question), c.questionStars[static_cast<std::size_t>(question)]);
            // Checked before the right answer of each question, so wrong drops alone, even three
            // of them, must not bring up the panel.
            EXPECT_FALSE(game.d.IsActive("Exit_Panel_p3"));
            game.AnswerAndWait();
        }
        ASSERT_TRUE(game.d.IsActive("Exit_Panel_p3"));
        for (int star = 0; star < 3; ++star)
            EXPECT_FLOAT_EQ(game.DoneStarFill(star), c.resultStars[static_cast<std::size_t>(star)]) << "star " << star;
    }
}

TEST(ShapesScreen, AWrongDropSaysTryAgainAndTheIconComesBackASecondLater) {
    ShapesGame game;
    game.AdvanceTo(kFirstBubble + kShapesSlack);
    // The returned time is the moment of letting go. The one second runs from there, not from the
    // start of the drag.
    const double dropped = game.DropOnTarget(game.WrongCard());
    EXPECT_EQ(BubbleText(game), "Try Again");
    EXPECT_FALSE(game.d.IsActive("ThoughtBubble/Icon"));
    game.AdvanceTo(dropped + 1 - kShapesSlack);
    EXPECT_EQ(BubbleText(game), "Try Again");
    game.AdvanceTo(dropped + 1 + kShapesSlack);
    EXPECT_EQ(BubbleText(game), "");
    EXPECT_TRUE(game.d.IsActive("ThoughtBubble/Icon"));
}

// A wrong drop's "icon again" that is still waiting must not replace the praise of a right drop
// made before it falls due.
TEST(ShapesScreen, ARightDropSoonAfterAWrongOneKeepsWellDone) {
    ShapesGame game;
    game.AdvanceTo(kFirstBubble + kShapesSlack);
    const double wrong = game.DropOnTarget(game.WrongCard());
    // The second drag takes about 0.3 s, so this drop comes well inside the second after which the
    // first one would bring the icon back.
    game.DropOnTarget(game.RightCard());
    // Past the moment the wrong drop's wait falls due, counted from that drop and not from the
    // right one.
    game.AdvanceTo(wrong + 1 + kShapesSlack);
    EXPECT_EQ(BubbleText(game), "Well Done");
    EXPECT_FALSE(game.d.IsActive("ThoughtBubble/Icon"));
}

TEST(ShapesScreen, ADropAwayFromTheOutlineOrAPlainTapCostsNothing) {
    ShapesGame game;
    Driver& d = game.d;
    game.AdvanceTo(kFirstBubble + kShapesSlack);
    // The right card is tried as well: it must not be accepted merely for having the right shape
    // when it is let go elsewhere.
    for (const std::string& card : {game.WrongCard(), game.RightCard()}) {
        SCOPED_TRACE(card);
        const Vec3 home = d.Find(card)->GetComponent<ShapePrefabScript>()->pos;
        ASSERT_TRUE(d.Drag(Target{card, {}}, Target{{}, Vec2{420, -60}}, kShapesDragSeconds));
        EXPECT_EQ(d.LocalPosition(card), home);
        EXPECT_FALSE(BubbleShows(game)) << "hidden while dragging, back a second later";
        d.Advance(1 + kShapesSlack);
        EXPECT_TRUE(BubbleShows(game));
        EXPECT_TRUE(d.IsActive("ThoughtBubble/Icon"));

        // A press and release without a drag must leave the card at home too. Both cards go
        // through this before the stars are checked, so any cost would have added up.
        ASSERT_TRUE(d.Tap(card));
        EXPECT_EQ(d.LocalPosition(card), home);
    }
    EXPECT_FLOAT_EQ(game.StarFill(0), 1);
    EXPECT_FLOAT_EQ(game.screen().fMaxStarValues, 3);
    EXPECT_EQ(d.Text("QusCount"), "1/3");
}

// Most of the card lies on the outline, but it is another shape: it goes home.
TEST(ShapesScreen, ACardOfAnotherShapeOverTheOutlineGoesHome) {
    ShapesGame game;
    Driver& d = game.d;
    game.AdvanceTo(kFirstDeal + kShapesSlack);
    const std::string wrong = game.WrongCard();
    const Vec3 home = d.Find(wrong)->GetComponent<ShapePrefabScript>()->pos;
    // The offset of 20 by 10 units keeps the drop off the exact middle while still well over the
    // outline.
    const Vec2 target = *d.UiPointOf("FinaleBox");
    ASSERT_TRUE(d.Drag(Target{wrong, {}}, Target{{}, target + Vec2{20, 10}}, kShapesDragSeconds));
    EXPECT_EQ(d.LocalPosition(wrong), home);
    EXPECT_EQ(ParentName(d, wrong), "SmallCardTable");
    // The lost half star shows that the drop was judged as a wrong answer. A drop that had merely
    // missed would also go home but cost nothing.
    EXPECT_FLOAT_EQ(game.StarFill(0), 0.5f);
}

// Another collider lying over the outline does not make a drop elsewhere count as on it, and its
// leaving does not make a drop on it count as elsewhere.
TEST(ShapesScreen, OnlyTheDroppedCardsOwnOverlapCounts) {
    ShapesGame game;
    Driver& d = game.d;
    game.AdvanceTo(kFirstDeal + kShapesSlack);
    // Made a child of BaseContainer and given the outline's own local position, so its small
    // collider lies over the middle of the outline.
    GameObject& stray = d.world().CreateObject("Stray", &d.Find("BaseContainer")->transform());
    stray.transform().SetLocalPosition(d.Find("FinaleBox")->transform().localPosition());
    stray.AddComponent<BoxCollider>()->size = {40, 40, 0};
    d.Frames(1);
    // The target reports an overlap before any card is touched. This is the state the test needs;
    // without it the drop below would prove nothing.
    ASSERT_TRUE(game.target().isFinaleObject);

    // The target's flag is still set by the stray, so a game that trusted the flag alone would
    // count this as a wrong answer and take half a star.
    ASSERT_TRUE(d.Drag(Target{game.WrongCard(), {}}, Target{{}, Vec2{420, -60}}, kShapesDragSeconds));
    EXPECT_FLOAT_EQ(game.StarFill(0), 1) << "dropped away from the outline";

    const std::string right = game.RightCard();
    const Vec2 target = *d.UiPointOf("FinaleBox");
    // Done by hand instead of with Drag because the stray has to vanish while the card is held
    // over the outline. The frame after the move lets the card's overlap register, the one after
    // Destroy lets the stray's end.
    d.Press(*d.UiPointOf(right));
    d.Move(target);
    d.Frames(1);
    d.world().Destroy(&stray);
    d.Frames(1);
    d.Release();
    EXPECT_EQ(BubbleText(game), "Well Done");
}

TEST(ShapesScreen, ThePlacedCardAndTheRowStayPutUntilTheNextQuestion) {
    ShapesGame game;
    Driver& d = game.d;
    game.AdvanceTo(kFirstBubble + kShapesSlack);
    const std::string right = game.RightCard();
    const std::string name = d.Find(right)->name();
    const double dropped = game.DropOnTarget(right);
    const Vec3 placed = *d.LocalPosition("BaseContainer/" + name);

    // The placed card dragged off and dropped again: nothing moves, nothing is judged twice.
    ASSERT_TRUE(d.Drag(Target{"FinaleBox", {}}, Target{{}, Vec2{400, 100}}, kShapesDragSeconds));
    // The drag started at the outline because the placed card lies there. An exact match means
    // that it was not picked up at all.
    EXPECT_EQ(*d.LocalPosition("BaseContainer/" + name), placed);
    EXPECT_FALSE(game.screen().isAttechedObject);
    // A row card dropped on the outline during the walk costs nothing.
    const std::string wrong = game.WrongCard();
    const Vec3 home = *d.LocalPosition(wrong);
    game.DropOnTarget(wrong);
    EXPECT_EQ(*d.LocalPosition(wrong), home);
    EXPECT_FLOAT_EQ(game.StarFill(0), 1);
    EXPECT_FLOAT_EQ(game.screen().fMaxStarValues, 3);

    // One question counted, one row dealt.
    game.AdvanceTo(dropped + kNextQuestionAfterDrop + kLaterDealAfterStart + kShapesSlack);
    // Had the second drop or the drag been judged as another answer, the count could have gone on
    // twice or a second row been dealt over the first.
    EXPECT_EQ(game.screen().iCurrentQusCount, 2);
    EXPECT_EQ(CardsInRow(game), 5);
    EXPECT_FALSE(game.screen().isQusAnswered);
}

TEST(ShapesScreen, AfterThreeQuestionsTheResultPanelLeadsToTheMenuAndCannotBeDragged) {
    ShapesGame game;
    Driver& d = game.d;
    game.AdvanceTo(kFirstDeal + kShapesSlack);
    game.AnswerAndWait();
    game.AnswerAndWait();
    // The last question is answered without AnswerAndWait, which would wait until the panel is up
    // and miss the moment just before it appears.
    const double dropped = game.DropOnTarget(game.RightCard());
    game.AdvanceTo(dropped + kNextQuestionAfterDrop - kShapesSlack);
    EXPECT_FALSE(d.IsActive("Exit_Panel_p3"));
    game.AdvanceTo(dropped + kNextQuestionAfterDrop + kShapesSlack);
    ASSERT_TRUE(d.IsActive("Exit_Panel_p3"));
    EXPECT_FLOAT_EQ(game.DoneStarFill(2), 1);
    EXPECT_EQ(d.Text("QusCount"), "3/3");

    // The button's place and parent are noted so that pressing it, moving away and letting go can
    // be shown to leave it where it was, unlike a card from the row.
    const Vec3 button = *d.LocalPosition("OkButton");
    d.Press(*d.UiPointOf("OkButton"));
    d.Move({0, -250});
    d.Release();
    EXPECT_EQ(*d.LocalPosition("OkButton"), button);
    EXPECT_EQ(ParentName(d, "OkButton"), "Card");
    EXPECT_FALSE(game.screen().isAttechedObject);

    // The extra millisecond starts the search after the present moment, so a sound from the press
    // just made cannot pass for the tap's own.
    const double before = d.Now() + 0.001;
    ASSERT_TRUE(d.Tap("OkButton"));
    EXPECT_TRUE(d.Heard(kTapClip, before));
    // The scene changes 0.1 s after the tap. Two frames short of that the game is still showing;
    // three frames later, at about 0.117 s, the menu must be there.
    d.Advance(0.1 - 2 * kShapesFrame);
    EXPECT_EQ(d.world().sceneName(), "ShapeMiniScene");
    d.Advance(3 * kShapesFrame);
    EXPECT_EQ(d.world().sceneName(), "ModeScene");
}

TEST(ShapesScreen, TheBackKeyLeadsToTheMenuOrClosesTheResultPanel) {
    {
        ShapesGame game;
        game.AdvanceTo(kFirstDeal + kShapesSlack);
        const double before = game.d.Now();
        // During play the key leaves for the menu after the same tenth of a second as the button
        // does, but without the tap sound.
        game.d.Back();
        game.d.Advance(0.1 - 2 * kShapesFrame);
        EXPECT_EQ(game.d.world().sceneName(), "ShapeMiniScene");
        game.d.Advance(3 * kShapesFrame);
        EXPECT_EQ(game.d.world().sceneName(), "ModeScene");
        EXPECT_FALSE(game.d.Heard(kTapClip, before));
    }
    {
        ShapesGame game;
        game.AdvanceTo(kFirstDeal + kShapesSlack);
        game.AnswerAndWait();
        game.AnswerAndWait();
        game.AnswerAndWait();
        ASSERT_TRUE(game.d.IsActive("Exit_Panel_p3"));
        game.d.Back();
        EXPECT_FALSE(game.d.IsActive("Exit_Panel_p3"));
        // Half a second is well beyond the 0.1 s after which the key would leave the scene, so
        // this shows that closing the panel was all it did.
        game.d.Advance(0.5);
        EXPECT_EQ(game.d.world().sceneName(), "ShapeMiniScene");
    }
}

TEST(ShapesScreen, SqureIsNeverAskedInTwoHundredQuestions) {
    // The default seed is used, so the two hundred questions come out the same on every run and a
    // failure can be repeated.
    ShapesGame game;
    game.AdvanceTo(kFirstDeal + kShapesSlack);
    std::map<std::string, int> asked;
    for (int i = 0; i < 200; ++i) {
        // The row is cleared by hand and given a frame to go, so that DisplayCard deals into an
        // empty table. Calling it directly skips the walks, which would make two hundred questions
        // very long.
        for (const auto& card : game.d.Find("SmallCardTable")->children()) game.d.world().Destroy(card.get());
        game.d.Frames(1);
        game.screen().DisplayCard();
        ++asked[game.target().strName];
        EXPECT_EQ(game.d.SpriteName("FinaleBox"), game.target().strName + "_Outline");
    }
    // The two checks belong together: the first alone would also pass if one shape were asked
    // every time.
    EXPECT_EQ(asked.count("Squre"), 0u);
    EXPECT_EQ(asked.size(), 4u) << "the other four are all asked";
}

}  // namespace
}  // namespace meadow::testing
