// The picture-card game played as a child plays it: the deals of the three questions and their
// layout, the countdown and the turns, right and wrong cards with the stars they leave, pausing
// by the button and by the back key, the result screen and the ways out.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "alphabet/games/card_screen.h"
#include "alphabet/games/picture_card.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"
#include "platform/ui/widget.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {
namespace {

// One frame at 60 a second. The tests add or take away a few of these around an expected time,
// since events happen on whole frames.
constexpr double kCardFrame = 1.0 / 60;
// The scene starts on the first frame, and deals the first question then.
constexpr double kCardFirstDeal = kCardFrame;
// A word's clip is this folder followed by the card's strObjectname.
constexpr const char* kWordClipsFolder = "Sounds/onec/a_z words/";

CardSceneScript& Cards(Driver& d) { return ControllerAt<CardSceneScript>(d, "CardMiniScene"); }

// Cards already marked for destruction may still hang under the table, so they are left out and a
// cleared table counts as empty. The pointers are good only until the table is cleared: fetch them
// again for each question.
std::vector<CardPrefabScript*> SmallCards(Driver& d) {
    std::vector<CardPrefabScript*> cards;
    for (const auto& child : d.Find("SmallCardTable")->children())
        if (!child->destroyRequested()) cards.push_back(child->GetComponent<CardPrefabScript>());
    return cards;
}

// The tap target is the Card child of the card's own object; the tests reach one of them by the
// name 1000.
std::string CardPath(const CardPrefabScript* card) { return "SmallCardTable/" + card->gameObject().name() + "/Card"; }

// The right card is the one that carries the big card's word. The big card must exist, so call
// this only while a question is on the table.
CardPrefabScript* RightCard(Driver& d) {
    for (CardPrefabScript* card : SmallCards(d))
        if (card->strObjectname == Cards(d).BigCard()->strObjectname) return card;
    return nullptr;
}

// A wrong card, face down if one is left.
CardPrefabScript* WrongCard(Driver& d) {
    // Remembers a face-up wrong card in case no face-down one turns up. It stays null if the table
    // holds no wrong card.
    CardPrefabScript* open = nullptr;
    for (CardPrefabScript* card : SmallCards(d)) {
        if (card->strObjectname == Cards(d).BigCard()->strObjectname) continue;
        if (!card->isOpen) return card;
        open = card;
    }
    return open;
}

// Moves to a moment on the game clock rather than by a length of time, so the steps of a long test
// do not add up their rounding. Callers go forward in time only.
void CardsAt(Driver& d, double t) { d.Advance(t - d.Now()); }

// Plays on until taps are taken (a question has been dealt and shown).
void UntilCardTaps(Driver& d) {
    // The limit of 600 frames, ten seconds, makes a game that never takes taps fail instead of
    // hanging the test. The assertion after it leaves only this helper; the calling test goes on.
    for (int frame = 0; frame < 60 * 10 && !Cards(d).isTouchEnable; ++frame) d.Frames(1);
    ASSERT_TRUE(Cards(d).isTouchEnable);
}

// Plays on until taps are taken and the cards of the deal have turned face down.
void UntilCardsFaceDown(Driver& d) {
    UntilCardTaps(d);
    // The right card stands for the whole deal here, as the cards turn together. The wait gives up
    // after 180 frames, three seconds.
    for (int frame = 0; frame < 60 * 3 && RightCard(d)->isOpen; ++frame) d.Frames(1);
    ASSERT_FALSE(RightCard(d)->isOpen);
}

// Returns the time after the tap, from which the tests count the celebration and the next deal.
double TapCard(Driver& d, const CardPrefabScript* card) {
    EXPECT_TRUE(d.Tap(CardPath(card))) << d.lastError();
    return d.Now();
}

// Counts columns or rows from positions. Rounding keeps float noise from splitting one column in
// two: 99.9998 and 100.0001 both become 100 and count once.
int DistinctRounded(const std::vector<float>& values) {
    std::set<long> distinct;
    for (float v : values) distinct.insert(std::lround(v));
    return static_cast<int>(distinct.size());
}

TEST(PictureCards, ThreeQuestionsDealThreeFourAndSixCardsInTheirColumns) {
    struct Question {
        std::string label;
        std::size_t cards;
        int columns;
        int rows;
        float widthShare;
    };
    // Label, cards, columns, rows and the share of the area's width that sets the card size. Four
    // cards stand two by two, six stand three by two, both with the share 4.5.
    const Question questions[] = {{"1/3", 3, 3, 1, 3}, {"2/3", 4, 2, 2, 4.5f}, {"3/3", 6, 3, 2, 4.5f}};
    // The whole game is played on a wide and on a narrower screen, as the card size follows from
    // the width of the area.
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{960, 720}}) {
        SCOPED_TRACE(screen.x);
        Driver d(LettersAt("CardMiniScene", screen));
        d.Frames(2);
        for (const Question& q : questions) {
            SCOPED_TRACE(q.label);
            EXPECT_EQ(d.Text("QusCount"), q.label);
            const auto cards = SmallCards(d);
            ASSERT_EQ(cards.size(), q.cards);
            const float w = Cards(d).m_SmallCardWidget->width();
            // The division is cut to a whole number before 16 is taken off. With an area 900 wide,
            // the first question would expect 900 / 3 - 16 = 284 and the other two 900 / 4.5 - 16
            // = 184.
            const int expected = static_cast<int>(w / q.widthShare) - 16;
            std::set<std::string> words;
            std::vector<float> xs, ys;
            for (CardPrefabScript* card : cards) {
                EXPECT_EQ(card->iCardW, expected);
                EXPECT_FLOAT_EQ(card->m_Card->width(), static_cast<float>(expected));
                // The picture is 40 narrower than its card: a card of 184 holds a picture of 144.
                EXPECT_FLOAT_EQ(card->m_Object->width(), static_cast<float>(expected - 40));
                EXPECT_FALSE(card->isOpen);
                // A set drops repeats, so its size equals the number of cards only if no word was
                // dealt twice.
                words.insert(card->strObjectname);
                xs.push_back(card->transform().localPosition().x);
                ys.push_back(card->transform().localPosition().y);
                // Every card lies inside the small cards' area.
                Vec3 corners[4];
                card->m_Card->GetWorldCorners(corners);
                Vec3 area[4];
                Cards(d).m_SmallCardWidget->GetWorldCorners(area);
                // A card with a negative x scale has its left and right corners swapped, so the
                // smaller and the larger x are sought instead of trusting the corner order. The
                // small margin allows for float rounding.
                EXPECT_GE(std::min(corners[0].x, corners[2].x), area[0].x - 1e-4f);
                EXPECT_LE(std::max(corners[0].x, corners[2].x), area[2].x + 1e-4f);
                EXPECT_GE(corners[0].y, area[0].y - 1e-4f);
                EXPECT_LE(corners[2].y, area[2].y + 1e-4f);
            }
            EXPECT_EQ(words.size(), q.cards) << "different words";
            EXPECT_EQ(DistinctRounded(xs), q.columns);
            EXPECT_EQ(DistinctRounded(ys), q.rows);
            CardPrefabScript* big = Cards(d).BigCard();
            ASSERT_NE(big, nullptr);
            EXPECT_EQ(big->gameObject().name(), "BigCard");
            EXPECT_EQ(big->iCardW, static_cast<int>(Cards(d).m_BigCardWidget->width()) - 40);
            // The big card's word must be among the small cards, or the question could not be
            // answered.
            EXPECT_EQ(words.count(big->strObjectname), 1u);

            UntilCardsFaceDown(d);
            TapCard(d, RightCard(d));
            // The next question is dealt 4.2 s after the right tap. After the last question the
            // result screen comes at 3 s, so the same wait covers it too.
            d.Advance(4.2 + 2 * kCardFrame);
        }
        EXPECT_TRUE(d.IsActive("GameOverScreen"));
    }
}

TEST(PictureCards, TheCardsAreShownCountedDownAndTurnedAtTheirTimes) {
    Driver d(LettersAt("CardMiniScene"));
    d.Frames(2);
    // Half a frame of tolerance pins the spoken question to one frame, the one after the deal.
    EXPECT_NEAR(*FirstHeard(d, "Sounds/onec/slow_Find Correct object", 0), kCardFirstDeal + kCardFrame, kCardFrame / 2);
    EXPECT_FALSE(d.IsActive("StarsWidget"));
    // The stars of the questions begin full and lose halves, while those of the result screen
    // begin empty and are filled at the end.
    for (Sprite* star : Cards(d).arrStarts) EXPECT_FLOAT_EQ(star->fillAmount(), 1);
    for (Sprite* star : Cards(d).arrDoneStarts) EXPECT_FLOAT_EQ(star->fillAmount(), 0);

    // In order of time: the countdown on a card, the cards' turns, taps from 3 s.
    const auto count = [&] { return *d.Text("SmallCardTable/1000/Card/Object/Count"); };
    // True when every card on the table is in the given state, so it also catches one card that
    // turns out of step with the others.
    const auto allOpen = [&](bool open) {
        for (CardPrefabScript* card : SmallCards(d))
            if (card->isOpen != open) return false;
        return true;
    };
    // The countdown is sampled every 0.6 s, at 0.3, 0.9, 1.5, 2.1 and 2.7, and each sample finds
    // the next number, the last one none. The samples between them catch the cards turning up,
    // after 0.45 and before 1.05.
    CardsAt(d, kCardFirstDeal + 0.3);
    EXPECT_EQ(count(), "3");
    CardsAt(d, kCardFirstDeal + 0.45);
    EXPECT_TRUE(allOpen(false));
    CardsAt(d, kCardFirstDeal + 0.9);
    EXPECT_EQ(count(), "2");
    CardsAt(d, kCardFirstDeal + 1.05);
    EXPECT_TRUE(allOpen(true));
    CardsAt(d, kCardFirstDeal + 1.5);
    EXPECT_EQ(count(), "1");
    CardsAt(d, kCardFirstDeal + 2.1);
    EXPECT_EQ(count(), "0");
    CardsAt(d, kCardFirstDeal + 2.7);
    EXPECT_EQ(count(), "");
    // Half a frame before 3 s taps must still be off, and one and a half frames after it they must
    // be on.
    CardsAt(d, kCardFirstDeal + 3 - kCardFrame / 2);
    EXPECT_FALSE(Cards(d).isTouchEnable);
    CardsAt(d, kCardFirstDeal + 3 + 1.5 * kCardFrame);
    EXPECT_TRUE(Cards(d).isTouchEnable);
    // Once the countdown is over no card shows a number again, turning or turned.
    const auto noCardCounts = [&] {
        for (CardPrefabScript* card : SmallCards(d))
            if (!card->m_lbl_Count->text().empty()) return false;
        return true;
    };
    CardsAt(d, kCardFirstDeal + 3.5);
    EXPECT_TRUE(noCardCounts());
    // The turn back down flips isOpen between this sample and the one 0.1 s later.
    CardsAt(d, kCardFirstDeal + 3.75);
    EXPECT_TRUE(allOpen(true));
    CardsAt(d, kCardFirstDeal + 3.85);
    EXPECT_TRUE(allOpen(false));
    CardsAt(d, kCardFirstDeal + 4.4);
    EXPECT_TRUE(noCardCounts());
    // A card that has finished turning down is mirrored in x, hides its picture and wears the
    // colour of its back.
    for (CardPrefabScript* card : SmallCards(d)) {
        EXPECT_FLOAT_EQ(card->m_Card->transform().localScale().x, -1);
        EXPECT_FLOAT_EQ(card->m_Object->color.a, 0);
        EXPECT_EQ(card->m_Card->color, card->closeCardColor);
    }

    // The big card turns at 5 and says its word half-way.
    EXPECT_FALSE(Cards(d).BigCard()->isOpen);
    // The turn starts at 5 and is half done at 5.5, so by 6.1 it is over and the picture is fully
    // visible.
    CardsAt(d, kCardFirstDeal + 6.1);
    const std::string word = kWordClipsFolder + Cards(d).BigCard()->strObjectname;
    EXPECT_NEAR(*FirstHeard(d, word, 0), kCardFirstDeal + 5.5, kCardFrame);
    EXPECT_TRUE(Cards(d).BigCard()->isOpen);
    EXPECT_FLOAT_EQ(*d.Alpha("BigCard/Card/Object"), 1);
}

// The times count from the tap: the word at 0.5, the cheer at 1.5 with the card grown to 1.6, the
// table cleared by 3.05, the next deal at 4.2.
TEST(PictureCards, ARightCardIsCelebratedThenTheTableClearsAndTheNextQuestionComes) {
    Driver d(LettersAt("CardMiniScene"));
    UntilCardTaps(d);
    // Waits until the big card has turned; the tap before that moment has a test of its own.
    CardsAt(d, kCardFirstDeal + 6.1);
    // This pointer must not be used once the table has been cleared, about 3 s after the tap.
    CardPrefabScript* right = RightCard(d);
    const double t = TapCard(d, right);
    d.Frames(1);
    EXPECT_FALSE(Cards(d).isTouchEnable);
    CardsAt(d, t + 1.5 + 2 * kCardFrame);
    EXPECT_NEAR(*FirstHeard(d, "Sounds/onec/CheerUp", t), t + 1.5, kCardFrame);
    EXPECT_NEAR(right->m_Card->transform().localScale().x, 1.6f, 0.02f);
    EXPECT_EQ(right->m_Card->depth, 100);
    EXPECT_NEAR(*FirstHeard(d, kWordClipsFolder + right->strObjectname, t), t + 0.5, kCardFrame);
    // Caught in the middle of leaving: the big card is already smaller and rotated, but still
    // there.
    CardsAt(d, t + 2.75);
    EXPECT_LT(d.LocalScale("BigCard")->x, 0.9f);
    EXPECT_NE(d.Find("BigCard")->transform().localEulerAngles().z, 0);
    CardsAt(d, t + 3.05);
    EXPECT_TRUE(SmallCards(d).empty());
    EXPECT_EQ(d.Find("BigCard"), nullptr);
    // The counter keeps the old question while the table is empty and changes only with the new
    // deal.
    EXPECT_EQ(d.Text("QusCount"), "1/3");
    CardsAt(d, t + 4.2 + 2 * kCardFrame);
    EXPECT_EQ(d.Text("QusCount"), "2/3");
    EXPECT_EQ(SmallCards(d).size(), 4u);
    EXPECT_FLOAT_EQ(Cards(d).fMaxStarValues, 3);
}

TEST(PictureCards, TheRightCardTappedBeforeTheBigCardTurnsCountsAsRight) {
    Driver d(LettersAt("CardMiniScene"));
    // 4.5 lies between the small cards turning down, done by 3.85, and the big card starting to
    // turn at 5.
    CardsAt(d, kCardFirstDeal + 4.5);
    ASSERT_FALSE(Cards(d).BigCard()->isOpen);
    const double t = TapCard(d, RightCard(d));
    CardsAt(d, t + 4.2 + 2 * kCardFrame);
    EXPECT_TRUE(d.Heard("Sounds/onec/CheerUp", t));
    EXPECT_EQ(d.Text("QusCount"), "2/3");
    EXPECT_FLOAT_EQ(Cards(d).fMaxStarValues, 3);
}

TEST(PictureCards, AFaceUpCardOnlySaysItsWordAgain) {
    Driver d(LettersAt("CardMiniScene"));
    UntilCardTaps(d);
    // Still face up from the deal.
    CardPrefabScript* card = SmallCards(d)[0];
    ASSERT_TRUE(card->isOpen);
    // A thousandth past the present leaves out clips already played, so only one started by the
    // coming tap is found.
    double before = d.Now() + 1e-3;
    TapCard(d, card);
    d.Frames(2);
    EXPECT_TRUE(d.Heard(kWordClipsFolder + card->strObjectname, before));
    // Repeating a word neither blocks taps nor judges the card.
    EXPECT_TRUE(Cards(d).isTouchEnable);
    EXPECT_FALSE(d.Heard("Sounds/onec/CheerUp", 0));

    // A wrong card stays face up; tapped again it costs nothing more.
    CardsAt(d, kCardFirstDeal + 6.1);
    CardPrefabScript* wrong = WrongCard(d);
    TapCard(d, wrong);
    d.Frames(1);
    EXPECT_FALSE(Cards(d).isTouchEnable);
    // A wrong card takes half a star: 3 - 0.5 = 2.5 in all, and the first question's own star
    // drops to one half.
    EXPECT_FLOAT_EQ(Cards(d).fMaxStarValues, 2.5f);
    EXPECT_FLOAT_EQ(Cards(d).arrStarts[0]->fillAmount(), 0.5f);
    // With the frame already run this is one frame short of 1.5 s after the tap, so taps are still
    // off. The two frames after it cross that limit.
    d.Advance(1.5 - 2 * kCardFrame);
    EXPECT_FALSE(Cards(d).isTouchEnable);
    d.Advance(2 * kCardFrame);
    EXPECT_TRUE(Cards(d).isTouchEnable);
    EXPECT_TRUE(wrong->isOpen);
    EXPECT_EQ(d.Text(CardPath(wrong) + "/Object/Count"), "") << "a face-up card shows no count";
    before = d.Now() + 1e-3;
    TapCard(d, wrong);
    d.Frames(2);
    EXPECT_TRUE(d.Heard(kWordClipsFolder + wrong->strObjectname, before));
    EXPECT_FLOAT_EQ(Cards(d).fMaxStarValues, 2.5f);
    EXPECT_TRUE(Cards(d).isTouchEnable);
}

TEST(PictureCards, WrongCardsCostHalfAStarAndAtMostOneStarAQuestion) {
    // Wrong taps for each question, the score they leave and the stars of the result screen. One
    // wrong tap in each question gives 3 - 3 * 0.5 = 1.5, shown from the first star on as 1, 0.5
    // and 0, though each question's own star is half full.
    struct Case {
        std::array<int, 3> wrongTaps;
        float score;
        std::array<float, 3> resultStars;
    };
    // The third wrong tap of the first question lands on a card already face up (it has only two
    // wrong cards); that of the third question on a third face-down one.
    const Case cases[] = {{{0, 0, 0}, 3, {1, 1, 1}},       {{2, 0, 0}, 2, {1, 1, 0}},
                          {{1, 1, 1}, 1.5f, {1, 0.5f, 0}}, {{3, 0, 0}, 2, {1, 1, 0}},
                          {{0, 0, 3}, 2, {1, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.wrongTaps));
        Driver d(LettersAt("CardMiniScene"));
        double last = 0;
        for (int question = 0; question < 3; ++question) {
            UntilCardsFaceDown(d);
            for (int wrong = 0; wrong < c.wrongTaps[static_cast<std::size_t>(question)]; ++wrong) {
                TapCard(d, WrongCard(d));
                d.Frames(2);
                // A wrong card blocks taps for a while, so the next tap has to wait or it would be
                // lost.
                UntilCardTaps(d);
            }
            last = TapCard(d, RightCard(d));
            // After the last question no time is passed here, because the checks below count from
            // that tap.
            if (question < 2) d.Advance(4.2 + 2 * kCardFrame);
        }
        // The result screen must be absent one frame before 3 s and present one frame after.
        CardsAt(d, last + 3 - kCardFrame);
        EXPECT_FALSE(d.IsActive("GameOverScreen"));
        CardsAt(d, last + 3 + kCardFrame);
        ASSERT_TRUE(d.IsActive("GameOverScreen"));
        EXPECT_FLOAT_EQ(Cards(d).fMaxStarValues, c.score);
        for (std::size_t star = 0; star < 3; ++star) {
            EXPECT_FLOAT_EQ(Cards(d).arrDoneStarts[star]->fillAmount(), c.resultStars[star]) << star;
            // Wrong taps beyond the second cost nothing more: with three the star is 1 - 0.5 * 2 =
            // 0, not below it.
            const float questionStar = 1 - 0.5f * static_cast<float>(std::min(c.wrongTaps[star], 2));
            EXPECT_FLOAT_EQ(Cards(d).arrStarts[star]->fillAmount(), questionStar) << star;
        }
    }
}

// Each case names the pair of cards by whether the first and the second are right, then the score
// left and whether the cheer is heard.
TEST(PictureCards, OfCardsTappedTogetherOnlyTheFirstIsJudged) {
    // Fingers 1 and 2 tap face-down cards in the same frame; the first finger's tap is judged and
    // blocks the other at once.
    struct Case {
        const char* what;
        bool firstRight;
        bool secondRight;
        float score;
        bool celebrated;
    };
    const Case cases[] = {{"two wrong cards", false, false, 2.5f, false},
                          {"the right card, then a wrong one", true, false, 3, true},
                          {"a wrong card, then the right one", false, true, 2.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Driver d(LettersAt("CardMiniScene"));
        UntilCardsFaceDown(d);
        // By now the big card has said its word, at 5.5. Said after the tap, that word could be
        // taken for the right card's and spoil the check on the second card.
        CardsAt(d, kCardFirstDeal + 6.1);
        CardPrefabScript* right = RightCard(d);
        std::vector<CardPrefabScript*> wrongs;
        for (CardPrefabScript* card : SmallCards(d))
            if (card != right) wrongs.push_back(card);
        // The first question has three cards, so just two wrong ones, which is what the case with
        // two wrong cards needs.
        ASSERT_GE(wrongs.size(), 2u);
        CardPrefabScript* first = c.firstRight ? right : wrongs[0];
        CardPrefabScript* second = c.secondRight ? right : wrongs[1];
        const double t = d.Now();
        ASSERT_TRUE(d.TapTogether({CardPath(first), CardPath(second)})) << d.lastError();
        // One second is enough for a judged card to turn and say its word, which comes about half
        // a second after the tap.
        d.Advance(1);
        EXPECT_TRUE(d.Heard(kWordClipsFolder + first->strObjectname, t));
        EXPECT_FALSE(d.Heard(kWordClipsFolder + second->strObjectname, t)) << "the second card was judged";
        EXPECT_TRUE(first->isOpen);
        EXPECT_FALSE(second->isOpen);
        // Two seconds after the tap the cheer, due at 1.5 s, would have been heard.
        d.Advance(1);
        EXPECT_FLOAT_EQ(Cards(d).fMaxStarValues, c.score);
        EXPECT_EQ(d.Heard("Sounds/onec/CheerUp", t), c.celebrated);
    }
}

TEST(PictureCards, ThePauseButtonHoldsTheCountdownTheTurnsAndTheBigCard) {
    Driver d(LettersAt("CardMiniScene"));
    // The cards are in the middle of their first turn here: the count is 2 and no card is open
    // yet, so the pause has a turn and a number to hold.
    CardsAt(d, kCardFirstDeal + 0.9);
    double before = d.Now() + 1e-3;
    ASSERT_TRUE(d.Tap("PauseButton"));
    EXPECT_TRUE(d.Heard(kTapClip, before));
    EXPECT_TRUE(d.IsActive("ExitScreen"));
    const double paused = d.Now();
    const std::string count = *d.Text("SmallCardTable/1000/Card/Object/Count");
    EXPECT_EQ(count, "2");
    // Five seconds of frames go by, but the game clock, and all that waits on it, must stand
    // still.
    d.Advance(5);
    EXPECT_DOUBLE_EQ(d.Now(), paused);
    EXPECT_EQ(d.Text("SmallCardTable/1000/Card/Object/Count"), count);
    for (CardPrefabScript* card : SmallCards(d)) EXPECT_FALSE(card->isOpen);
    EXPECT_FALSE(Cards(d).BigCard()->isOpen);
    EXPECT_FALSE(Cards(d).isTouchEnable);

    ASSERT_TRUE(d.Tap("ExitScreen/Card/ResumeButton"));
    EXPECT_FALSE(d.IsActive("ExitScreen"));
    // The game clock goes on from where it stopped, so the deal's own times still hold: at 1.25
    // the cards are open and the count is 1, as without a pause.
    CardsAt(d, kCardFirstDeal + 1.25);
    EXPECT_EQ(d.Text("SmallCardTable/1000/Card/Object/Count"), "1");
    for (CardPrefabScript* card : SmallCards(d)) EXPECT_TRUE(card->isOpen);
    CardsAt(d, kCardFirstDeal + 6.1);
    EXPECT_NEAR(*FirstHeard(d, kWordClipsFolder + Cards(d).BigCard()->strObjectname, 0), kCardFirstDeal + 5.5, kCardFrame);
}

TEST(PictureCards, TheBackKeyPausesOnceTapsAreOnAndHoldsTheBigCard) {
    Driver d(LettersAt("CardMiniScene"));
    // Two seconds after the deal taps are still off, and the back key must do nothing.
    CardsAt(d, kCardFirstDeal + 2);
    d.Back();
    EXPECT_FALSE(d.IsActive("ExitScreen"));
    CardsAt(d, kCardFirstDeal + 3.5);
    d.Back();
    ASSERT_TRUE(d.IsActive("ExitScreen"));
    const double paused = d.Now();
    d.Advance(5);
    EXPECT_DOUBLE_EQ(d.Now(), paused);
    EXPECT_FALSE(Cards(d).BigCard()->isOpen);
    // Left running, the big card would have spoken at 5.5, well within the five seconds spent on
    // the pause screen.
    EXPECT_FALSE(d.Heard(kWordClipsFolder + Cards(d).BigCard()->strObjectname, 0));
    // On the pause screen the back key resumes the game instead of leaving it.
    d.Back();
    EXPECT_FALSE(d.IsActive("ExitScreen"));
    CardsAt(d, kCardFirstDeal + 6.1);
    EXPECT_NEAR(*FirstHeard(d, kWordClipsFolder + Cards(d).BigCard()->strObjectname, 0), kCardFirstDeal + 5.5, kCardFrame);
    EXPECT_TRUE(Cards(d).BigCard()->isOpen);
}

TEST(PictureCards, ExitFromThePauseScreenLeavesWithTimeRunning) {
    Driver d(LettersAt("CardMiniScene"));
    CardsAt(d, kCardFirstDeal + 1);
    ASSERT_TRUE(d.Tap("PauseButton"));
    EXPECT_FLOAT_EQ(d.world().time().timeScale(), 0);
    ASSERT_TRUE(d.Tap("ExitScreen/Card/ExitButton"));
    // Time has to run again at once, before the scene changes: the wait of about 0.1 s for the
    // menu would not end on a stopped clock.
    EXPECT_FLOAT_EQ(d.world().time().timeScale(), 1);
    const double left = d.Now();
    // Two frames before 0.1 s the card scene is still there, and the three frames after that carry
    // the clock past the change.
    d.Advance(0.1 - 2 * kCardFrame);
    EXPECT_EQ(d.world().sceneName(), "CardMiniScene");
    d.Advance(3 * kCardFrame);
    EXPECT_EQ(d.world().sceneName(), "ModeScene");
    EXPECT_GT(d.Now(), left);
}

TEST(PictureCards, LeavingThePausedGameInAnyWayRestoresTime) {
    Driver d(LettersAt("CardMiniScene"));
    CardsAt(d, kCardFirstDeal + 1);
    ASSERT_TRUE(d.Tap("PauseButton"));
    ASSERT_FLOAT_EQ(d.world().time().timeScale(), 0);
    // Loads the menu without the exit button, so none of the button's work can restore the time.
    // The scale belongs to the world and not to the scene: left at 0, it would freeze the menu
    // too.
    d.world().LoadSceneNow("ModeScene");
    EXPECT_FLOAT_EQ(d.world().time().timeScale(), 1);
}

TEST(PictureCards, TheResultScreenLeadsToTheMenuByOkOrTheBackKey) {
    // Each way out gets a fresh game, played through without a mistake.
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        Driver d(LettersAt("CardMiniScene"));
        for (int question = 0; question < 3; ++question) {
            UntilCardsFaceDown(d);
            TapCard(d, RightCard(d));
            // The last wait ends just after the result screen appears at 3 s, as no further deal
            // follows.
            d.Advance(question < 2 ? 4.2 + 2 * kCardFrame : 3 + 2 * kCardFrame);
        }
        ASSERT_TRUE(d.IsActive("GameOverScreen"));
        const double before = d.Now() + 1e-3;
        if (byKey)
            d.Back();
        else
            ASSERT_TRUE(d.Tap("OkButton"));
        EXPECT_TRUE(d.Heard(kTapClip, before));
        d.Advance(0.15);
        EXPECT_EQ(d.world().sceneName(), "ModeScene");
    }
}

// A catalogue of the test's own in a fresh data folder, read instead of the built one.
class CardsOwnWords {
public:
    // Words go into the JSON as they are, so they must not hold quotes or backslashes. For cat and
    // dog the entries get the ids C_0 and C_1; an empty list gives an empty array. The words also
    // serve as clip names.
    explicit CardsOwnWords(const std::vector<std::string>& words) : m_folder(Folder()) {
        std::string json = "{\"SpellAlphabets\": [";
        for (std::size_t i = 0; i < words.size(); ++i)
            json += (i ? ", " : "") + std::string("{\"id\": \"C_") + std::to_string(i) + "\", \"wordName\": \"" +
                    words[i] + "\", \"wordClipName\": \"" + words[i] + "\"}";
        // The stream closes with this statement, so the catalogue is complete before the driver
        // below is built and the game reads it.
        std::ofstream(m_folder / "SpellAlphabets") << json << "]}";
        DriverOptions options = LettersAt("CardMiniScene");
        options.dataDir = m_folder;
        d = std::make_unique<Driver>(std::move(options));
    }
    ~CardsOwnWords() {
        // The driver goes first, so that no game is still using the folder when it is removed.
        d.reset();
        // Passing an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    std::unique_ptr<Driver> d;

private:
    // Static because it runs while the object is still being built. The process id keeps test runs
    // going on side by side apart, and the counter does the same for several games within one run.
    static std::filesystem::path Folder() {
        static int count = 0;
        auto folder = std::filesystem::temp_directory_path() /
                      ("meadow-cards-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        // Clears what an earlier process with the same id may have left behind.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }
    std::filesystem::path m_folder;
};

// The three questions ask for 3, 4 and 6 cards, but with two words each deals just two. The game
// must still be playable to its end.
TEST(PictureCards, WithFewerWordsThanCardsTheWordsThereAreAreDealt) {
    CardsOwnWords game({"cat", "dog"});
    Driver& d = *game.d;
    for (int question = 0; question < 3; ++question) {
        UntilCardsFaceDown(d);
        EXPECT_EQ(SmallCards(d).size(), 2u);
        ASSERT_NE(RightCard(d), nullptr);
        TapCard(d, RightCard(d));
        d.Advance(question < 2 ? 4.2 + 2 * kCardFrame : 3 + 2 * kCardFrame);
    }
    EXPECT_TRUE(d.IsActive("GameOverScreen"));
}

TEST(PictureCards, WithNoWordAtAllTheGameGoesBackToTheMenu) {
    CardsOwnWords game({});
    // With nothing to deal, no tap is needed: the game leaves for the menu by itself within 0.2 s.
    game.d->Advance(0.2);
    EXPECT_EQ(game.d->world().sceneName(), "ModeScene");
}

}  // namespace
}  // namespace meadow::testing
