/*
 * Drives the home screen's parent section as a grown-up would, through taps, holds and the back
 * key, and checks the reports for reading, writing and spelling. The helpers at the top carry the
 * common path: open the section, open a report, go back. Ticking a box in a report changes a
 * record's flag and a counter in the shared Settings, and two of the tests then load the read
 * scene to see that it follows those flags. The parameterized suite at the end runs the same
 * refusal check on the three reports.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "frame/kit/grown_up_hold.h"
#include "frame/kit/scroll_view.h"
#include "data/content/read_alphabet_manager.h"
#include "data/content/spell_alphabet_manager.h"
#include "data/content/write_alphabet_manager.h"
#include "frame/settings.h"
#include "platform/ui/table.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {
namespace {

// Ends in a slash so that a button's name can be appended directly.
constexpr const char* kCard = "ParentSectionContainer/Card/";

// The home with its parent section opened by a grown-up.
void OpenParentSection(Driver& d) {
    d.Advance(0.5);
    // The extra 0.1 s takes the press clearly past the hold time, since a shorter press does not
    // open the section.
    PressAndHold(d, "ParentSectionButton", GrownUpHold::kHoldSeconds + 0.1);
    ASSERT_TRUE(d.IsActive("ParentSectionContainer"));
}

// A failed ASSERT leaves only this helper, not the test that called it, so the caller goes on with
// its next line.
void OpenReport(Driver& d, const char* button) {
    ASSERT_TRUE(d.Tap(std::string(kCard) + button)) << d.lastError();
    ASSERT_TRUE(d.IsActive("DetailScreen"));
}

void BackToSection(Driver& d) { ASSERT_TRUE(d.Tap("DetailScreen/DetailsBG/BackButton")); }

// A box is ticked when its child object "Tick" is active; the tick is switched on and off, not
// redrawn.
bool TickShown(const Driver& d, const std::string& box) { return d.IsActive(box + "/Tick"); }

// Scrolls the report's list so the row is in the middle of the view, as a grown-up's finger would.
void ScrollIntoView(Driver& d, GameObject& list, const std::string& row) {
    auto* view = list.parentObject()->GetComponent<ScrollView>();
    auto* panel = list.parentObject()->GetComponent<Panel>();
    // Starting from the top makes the distance below absolute, whatever an earlier call scrolled.
    view->ScrollToStart();
    // Rows further down have a lower y. With a region 600 high and a row at y -900 the distance is
    // -300 + 900 = 600, which leaves the row 300 below the top edge. The row must exist, because
    // its position is read without a check.
    view->ScrollBy(-panel->regionSize.y / 2 - d.LocalPosition(row)->y);
    d.Frames(1);
}

// A refused change is explained on a note of its own, drawn in full over the message, for 3 s in
// all (`left` of them still to come); then the message is back.
void ExpectRefusalNote(Driver& d, const std::string& why, double left = 3) {
    EXPECT_TRUE(d.IsActive("DetailsBG/RefusalNote"));
    EXPECT_EQ(d.Text("DetailsBG/RefusalNote/Text"), why);
    EXPECT_GE(*d.Alpha("DetailsBG/RefusalNote/Text"), 0.99f);
    EXPECT_FALSE(d.IsActive("DetailsBG/Message"));
    // Looks 0.1 s before the note's end and again 0.1 s after it: with 3 s left, at 2.9 s and at
    // 3.1 s.
    d.Advance(left - 0.1);
    EXPECT_TRUE(d.IsActive("DetailsBG/RefusalNote"));
    d.Advance(0.2);
    EXPECT_FALSE(d.IsActive("DetailsBG/RefusalNote"));
    EXPECT_TRUE(d.IsActive("DetailsBG/Message"));
}

TEST(ParentSection, EachReportShowsItsTitleItsMessageAndOnlyItsList) {
    Driver d(LettersAt("InGameScreen"));
    OpenParentSection(d);
    struct Report {
        const char* button;
        const char* header;
        const char* message;
        const char* shownList;
    };
    for (const Report& r :
         {Report{"ReadButton", "READ", "Tick the letters and words your child will read.", "ReadScrollView"},
          Report{"WriteButton", "WRITE", "Tick the letters your child will write.", "WriteScrollView"},
          Report{"SpellButton", "SPELL", "Tick the words your child will spell.", "SpellScrollView"}}) {
        OpenReport(d, r.button);
        EXPECT_EQ(d.Text("DetailsBG/Header"), r.header);
        EXPECT_EQ(d.Text("DetailsBG/Message"), r.message);
        // All three lists are checked on each visit, so one left on by the report before would be
        // caught. Each list has a scroll bar object named after it, such as "ReadScrollViewBar",
        // which must come and go with it.
        for (const char* list : {"ReadScrollView", "WriteScrollView", "SpellScrollView"}) {
            // Wrapped in std::string because comparing two char pointers would compare addresses,
            // not text.
            EXPECT_EQ(d.IsActive(list), std::string(list) == r.shownList) << r.button << " " << list;
            EXPECT_EQ(d.IsActive(std::string(list) + "Bar"), std::string(list) == r.shownList);
        }
        EXPECT_FALSE(d.IsActive("ParentSectionContainer"));
        BackToSection(d);
        EXPECT_TRUE(d.IsActive("ParentSectionContainer"));
        EXPECT_FALSE(d.IsActive("DetailScreen"));
    }
}

TEST(ParentSection, OpeningAReportTwiceCountsEachVisibleRecordOnce) {
    Driver d(LettersAt("InGameScreen"));
    OpenParentSection(d);
    // The second round is the point: counters that added up over visits would reach 52 instead of
    // 26.
    for (int visit = 0; visit < 2; ++visit) {
        OpenReport(d, "ReadButton");
        BackToSection(d);
        OpenReport(d, "WriteButton");
        BackToSection(d);
        OpenReport(d, "SpellButton");
        BackToSection(d);
    }
    Settings& settings = Settings::get();
    EXPECT_EQ(settings.iActiveReadLetter(), 26);
    EXPECT_EQ(settings.iActiveWriteLetter(), 26);
    EXPECT_EQ(settings.iActiveSpellLetter(), static_cast<int>(SpellAlphabetManager::AllItems()->size()));
    // The rows must not be built a second time either.
    EXPECT_EQ(d.Find("ReadScrollView/List")->children().size(), 26u);
}

TEST(ParentSection, ReadRowsShowTheLetterItsWordsAndBackgroundsInTurn) {
    Driver d(LettersAt("InGameScreen"));
    OpenParentSection(d);
    OpenReport(d, "ReadButton");
    EXPECT_EQ(d.Text("RID_01/Letter"), "\"A\"  for: ");
    EXPECT_EQ(d.Text("RID_01/WordList/apple/Word"), "Apple");
    EXPECT_TRUE(TickShown(d, "RID_01/WordList/apple/CheckBox"));
    // Five backgrounds repeat: row n wears number (n - 1) % 5, so row 5 has 4 and row 6 starts
    // again at 0.
    EXPECT_EQ(d.SpriteName("RID_01"), "Report_Read_Row_Bg-0");
    EXPECT_EQ(d.SpriteName("RID_05"), "Report_Read_Row_Bg-4");
    EXPECT_EQ(d.SpriteName("RID_06"), "Report_Read_Row_Bg-0");
    // The word table's padding follows the number of words.
    struct Padding {
        const char* row;
        float padding;
    };
    for (const Padding& p : {Padding{"RID_01", 35}, Padding{"RID_02", 10}, Padding{"RID_09", 50}})
        EXPECT_EQ(d.Find(std::string(p.row) + "/WordList")->GetComponent<Table>()->padding.x, p.padding) << p.row;
}

TEST(ParentSection, TheBackKeyLeavesTheReportAtOnceAndTheSectionAfterAFifthOfASecond) {
    Driver d(LettersAt("InGameScreen"));
    OpenParentSection(d);
    OpenReport(d, "WriteButton");
    double before = d.Now();
    d.Back();
    EXPECT_TRUE(d.IsActive("ParentSectionContainer"));
    EXPECT_FALSE(d.IsActive("DetailScreen"));
    EXPECT_TRUE(d.Heard(kTapClip, before));
    d.Frames(1);
    // One millisecond past the present keeps the first press's tap sound out of the count at the
    // end.
    before = d.Now() + 0.001;
    d.Back();
    // The two steps straddle the 0.2 s delay: still open at 0.15 s, closed at 0.25 s.
    d.Advance(0.15);
    EXPECT_TRUE(d.IsActive("ParentSectionContainer"));
    d.Advance(0.1);
    EXPECT_FALSE(d.IsActive("ParentSectionContainer"));
    EXPECT_EQ(TimesHeard(d, kTapClip, before), 1);
}

TEST(ParentSection, AHiddenLetterIsMissingFromTheReadStrip) {
    Driver d(LettersAt("InGameScreen"));
    OpenParentSection(d);
    OpenReport(d, "ReadButton");
    d.Frames(1);
    const double before = d.Now() + 0.001;
    ASSERT_TRUE(d.Tap("RID_03/RowBox"));
    EXPECT_TRUE(d.Heard(kTapClip, before));
    EXPECT_FALSE(TickShown(d, "RID_03/RowBox"));
    EXPECT_FALSE(ReadAlphabetManager::GetReadAlphabetById("RID_03")->IsCanShow());
    EXPECT_EQ(Settings::get().iActiveReadLetter(), 25);

    d.world().LoadSceneNow("ReadScene");
    d.Advance(1);
    // A strip button is named by the letter's number and its place counted from zero. With letter
    // 3 hidden, letter 4 moves up into place 2, so "4_2" exists and "3_2" does not.
    EXPECT_NE(d.Find("2_1"), nullptr);
    EXPECT_EQ(d.Find("3_2"), nullptr);
    EXPECT_NE(d.Find("4_2"), nullptr);
    EXPECT_EQ(d.Find("LetterStrip/Table")->children().size(), 25u);
}

TEST(ParentSection, AHiddenWordIsNeverChosenAndTheLastWordOfALetterStays) {
    Driver d(LettersAt("InGameScreen"));
    OpenParentSection(d);
    OpenReport(d, "ReadButton");
    ScrollIntoView(d, *d.Find("ReadScrollView/List"), "RID_09");
    // "I" has two words: one may go, the other stays.
    const auto words = ReadAlphabetManager::GetReadAlphabetById("RID_09")->Items();
    // Stops the test here if the data changes, before the second word is indexed below.
    ASSERT_EQ(words.size(), 2u);
    const std::string first = "RID_09/WordList/" + *words[0]->WordName() + "/CheckBox";
    const std::string second = "RID_09/WordList/" + *words[1]->WordName() + "/CheckBox";
    ASSERT_TRUE(d.Tap(first));
    EXPECT_FALSE(TickShown(d, first));
    EXPECT_FALSE(words[0]->IsCanShow());
    // The tap itself still lands, so Tap succeeds; the refusal shows only in the tick and the
    // flag, which stay on.
    ASSERT_TRUE(d.Tap(second));
    EXPECT_TRUE(TickShown(d, second));
    EXPECT_TRUE(words[1]->IsCanShow());
    ExpectRefusalNote(d, "Each letter needs at least one word.");

    // The read screen offers only the word left on, however often "I" is chosen.
    d.world().LoadSceneNow("ReadScene");
    d.Advance(7);
    // The tenth letter is tapped in between so that "I" is chosen afresh three times.
    for (const char* button : {"9_8", "10_9", "9_8", "10_9", "9_8"}) {
        ASSERT_TRUE(d.Tap(button));
        d.Advance(4.1);
        if (std::string(button) == "9_8") {
            EXPECT_EQ(d.SpriteName("AlphabetImage"), *words[1]->WordName());
        }
    }
}

// One report's case: which button opens it, where its rows are, how many must stay on, the refusal
// text, and a function that reads the live counter at each call.
struct Minimum {
    const char* report;
    const char* list;
    int keep;
    const char* hint;
    std::int32_t (*counter)();
    // GoogleTest finds this by its name and prints the report instead of the struct's raw bytes.
    friend void PrintTo(const Minimum& m, std::ostream* out) { *out << m.report; }
};

class VisibilityMinimum : public ::testing::TestWithParam<Minimum> {};

// The grown-up hides records one by one; hiding the one that would leave too few is refused with
// a shake and a note, and its flag, tick and the counter stay as they were.
TEST_P(VisibilityMinimum, TheLastRecordsCannotBeHidden) {
    const Minimum& m = GetParam();
    Driver d(LettersAt("InGameScreen"));
    OpenParentSection(d);
    OpenReport(d, m.report);
    GameObject& list = *d.Find(m.list);
    std::vector<std::string> rows;
    for (const auto& row : list.children()) rows.push_back(row->name());
    // With 26 letters and one to keep, 25 are hidden and the row at index 25 is the one refused.
    // The list must hold at least `keep` rows, or this unsigned subtraction wraps round.
    const std::size_t hidden = rows.size() - static_cast<std::size_t>(m.keep);
    for (std::size_t i = 0; i < hidden; ++i) {
        // Each row is brought into view first, so that the tap can reach its box.
        ScrollIntoView(d, list, rows[i]);
        ASSERT_TRUE(d.Tap(rows[i] + "/RowBox")) << d.lastError();
        ASSERT_FALSE(TickShown(d, rows[i] + "/RowBox")) << rows[i];
    }
    EXPECT_EQ(m.counter(), m.keep);

    const std::string last = rows[hidden] + "/RowBox";
    ScrollIntoView(d, list, rows[hidden]);
    // Taken after the scroll and before the tap, so it is the place the box must return to after
    // the shake.
    const Vec3 rest = *d.LocalPosition(last);
    const double before = d.Now() + 0.001;
    ASSERT_TRUE(d.Tap(last));
    EXPECT_TRUE(d.Heard(kTapClip, before));
    EXPECT_TRUE(TickShown(d, last));
    EXPECT_EQ(m.counter(), m.keep);
    // A few frames in, the shake has moved the box sideways; half a second later it must be
    // exactly back.
    d.Frames(3);
    EXPECT_NE(d.LocalPosition(last)->x, rest.x);
    d.Advance(0.5);
    EXPECT_EQ(d.LocalPosition(last)->x, rest.x);
    // Three frames and half a second of the note's 3 s have passed, which leaves roughly 2.4 s;
    // the margins inside the helper take up the difference.
    ExpectRefusalNote(d, m.hint, 2.4);
}

// The report's button name also becomes the test's name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Reports, VisibilityMinimum,
    ::testing::Values(Minimum{"ReadButton", "ReadScrollView/List", 1, "At least one letter must stay on.",
                              [] { return Settings::get().iActiveReadLetter(); }},
                      Minimum{"WriteButton", "WriteScrollView/List", 1, "At least one letter must stay on.",
                              [] { return Settings::get().iActiveWriteLetter(); }},
                      Minimum{"SpellButton", "SpellScrollView/List", 5, "At least five words must stay on.",
                              [] { return Settings::get().iActiveSpellLetter(); }}),
    [](const auto& minimum) { return std::string(minimum.param.report); });

}  // namespace
}  // namespace meadow::testing
