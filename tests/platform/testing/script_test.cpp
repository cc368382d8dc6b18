/*
 * Feeds literal scripts to ParseScript and checks the ParsedScript it returns: the steps in source
 * order, the suite name and the error text. An empty error means success, so tests of valid
 * scripts assert it first and only then index the steps, since a failed parse leaves none. Bad
 * scripts must give an error that opens with the number of the offending line. The last test
 * repeats a few number forms under a locale that writes decimals with a comma.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/testing/script.h"
#include "tests/support/comma_locale.h"

namespace meadow::testing {
namespace {

using Kind = ScriptStep::Kind;
using Check = ScriptStep::Check;

TEST(ScriptParse, ReadsEveryStepKind) {
    const ParsedScript s = ParseScript(R"(# the read screen
tap UIRoot/ExitButton

press 10 -20.5
move 30 40
release
drag Letter_1 100,50 0.8
back
advance 2.7
expect LetterStrip active
expect Exit_Panel hidden
expect WordLabel text=big red ball
expect Picture sprite=apple
expect Fader alpha>=0.5
expect-sound Sounds/onec/a_z words/apple WITHIN 1.5
expect-sound Sounds/onec/ButtonTap
expect-scene ModeScene
screenshot ReadScene-presenting.png
load EngineShowcase
)");
    ASSERT_EQ(s.error, "");
    // The script has 19 lines, and the comment and the blank line give no step, which leaves 17.
    // The assert ends the test on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(s.steps.size(), 17u);
    EXPECT_EQ(s.steps[16].kind, Kind::Load);
    EXPECT_EQ(s.steps[16].value, "EngineShowcase");
    EXPECT_EQ(s.steps[0].kind, Kind::Tap);
    EXPECT_EQ(s.steps[0].from.path, "UIRoot/ExitButton");
    // Steps are indexed from 0 but lines are counted from 1, comments included, so that errors and
    // steps point at the line as an editor shows it.
    EXPECT_EQ(s.steps[0].line, 2);
    EXPECT_EQ(s.steps[1].kind, Kind::Press);
    // A pair of numbers fills the point of a target, and an object name fills its path.
    EXPECT_FLOAT_EQ(s.steps[1].from.point->y, -20.5f);
    EXPECT_EQ(s.steps[4].kind, Kind::Drag);
    EXPECT_EQ(s.steps[4].from.path, "Letter_1");
    // The two ends of a drag are read independently: here it starts at a named object and ends at
    // a point, written with a comma and no space so that it stays one word.
    EXPECT_FLOAT_EQ(s.steps[4].to.point->x, 100);
    EXPECT_DOUBLE_EQ(s.steps[4].seconds, 0.8);
    EXPECT_EQ(s.steps[9].check, Check::Text);
    // The text to compare runs to the end of the line, spaces included.
    EXPECT_EQ(s.steps[9].value, "big red ball");
    EXPECT_EQ(s.steps[11].check, Check::AlphaAtLeast);
    EXPECT_FLOAT_EQ(s.steps[11].number, 0.5f);
    // The sound's path has a space of its own, so the path ends only where the WITHIN clause
    // starts, and that clause goes to seconds.
    EXPECT_EQ(s.steps[12].from.path, "Sounds/onec/a_z words/apple");
    EXPECT_TRUE(s.steps[12].hasSeconds);
    EXPECT_DOUBLE_EQ(s.steps[12].seconds, 1.5);
    // Without WITHIN the flag stays false, which tells a missing limit apart from a limit of zero.
    EXPECT_FALSE(s.steps[13].hasSeconds);
    EXPECT_EQ(s.steps[14].value, "ModeScene");
    EXPECT_EQ(s.steps[15].value, "ReadScene-presenting.png");
}

TEST(ScriptParse, ReadsFingersTypingRestartsAndDrawnChecks) {
    const ParsedScript s = ParseScript(R"(press 10 20 2
move 30 40 2
release 2
press 1 2
release
type Anna Bo
restart
expect Tile colour=1,0.92,0.016
expect Tile colour=0,0,0,0.5
expect Bar fill>=0.25
expect Chalk line-from=-180,90 line-to=180,-90
expect Chalk line-to=5,5 within=0.5
)");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.steps.size(), 12u);
    EXPECT_EQ(s.steps[0].kind, Kind::Press);
    EXPECT_EQ(s.steps[0].finger, 2);
    EXPECT_EQ(s.steps[1].finger, 2);
    EXPECT_EQ(s.steps[2].kind, Kind::Release);
    EXPECT_EQ(s.steps[2].finger, 2);
    // The two numbers here are the position. A finger is only read from a third one, and finger 1
    // is assumed without it, as for the bare release that follows.
    EXPECT_EQ(s.steps[3].finger, 1);
    EXPECT_EQ(s.steps[4].finger, 1);
    EXPECT_EQ(s.steps[5].kind, Kind::Type);
    EXPECT_EQ(s.steps[5].value, "Anna Bo");
    EXPECT_EQ(s.steps[6].kind, Kind::Restart);
    EXPECT_EQ(s.steps[7].check, Check::Colour);
    EXPECT_FLOAT_EQ(s.steps[7].colour.g, 0.92f);
    // Three components leave hasAlpha false; a fourth, as in the next step, sets it along with
    // colour.a.
    EXPECT_FALSE(s.steps[7].hasAlpha);
    EXPECT_TRUE(s.steps[8].hasAlpha);
    EXPECT_FLOAT_EQ(s.steps[8].colour.a, 0.5f);
    EXPECT_EQ(s.steps[9].check, Check::FillAtLeast);
    EXPECT_FLOAT_EQ(s.steps[9].number, 0.25f);
    EXPECT_EQ(s.steps[10].check, Check::LineEnds);
    EXPECT_EQ(*s.steps[10].lineFrom, (Vec2{-180, 90}));
    EXPECT_EQ(*s.steps[10].lineTo, (Vec2{180, -90}));
    // No within= was given, so the step carries the default tolerance.
    EXPECT_FLOAT_EQ(s.steps[10].number, ScriptStep::kLineTolerance);
    // Either end of a line may be checked alone: the end not named stays unset, and within=
    // replaces the default tolerance.
    EXPECT_FALSE(s.steps[11].lineFrom);
    EXPECT_FLOAT_EQ(s.steps[11].number, 0.5f);
}

TEST(ScriptParse, ATapPathMayHoldSpaces) {
    const ParsedScript s = ParseScript("tap UI Root/Play Button\n");
    ASSERT_EQ(s.error, "");
    EXPECT_EQ(s.steps[0].from.path, "UI Root/Play Button");
}

TEST(ScriptParse, NamesItsSuiteBeforeTheFirstStep) {
    // The suite is named in a comment of a special form, so it adds no step, and an ordinary
    // comment may come before it.
    const ParsedScript named = ParseScript("# the memory home\n# suite: memory\nexpect-scene SplashScreen\n");
    ASSERT_EQ(named.error, "");
    EXPECT_EQ(named.suite, "memory");
    ASSERT_EQ(named.steps.size(), 1u);
    EXPECT_EQ(named.steps[0].kind, ScriptStep::Kind::ExpectScene);
    EXPECT_EQ(ParseScript("advance 1\n").suite, "");
}

TEST(ScriptParse, ReadsStoredPreferences) {
    const ParsedScript s = ParseScript("# the match\nstore DIFFICULTY_LEVEL int 2\nstore PLAYER1 string Ann Marie\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.steps.size(), 2u);
    EXPECT_EQ(s.steps[0].kind, Kind::Store);
    EXPECT_EQ(s.steps[0].key, "DIFFICULTY_LEVEL");
    // storesInt says which field holds the value: intValue when true, the string in value when
    // false.
    EXPECT_TRUE(s.steps[0].storesInt);
    EXPECT_EQ(s.steps[0].intValue, 2);
    EXPECT_EQ(s.steps[0].line, 2);
    EXPECT_FALSE(s.steps[1].storesInt);
    EXPECT_EQ(s.steps[1].value, "Ann Marie");
}

TEST(ScriptParse, NamesTheLineOfABadStep) {
    struct Case {
        const char* text;
        // Expected start of the error, with the line counted from 1.
        const char* lineTag;
    };
    // Many cases sit just past a rule: finger 0 or 1.5 fails because fingers are whole numbers
    // from 1, within= fails without a line end to apply to, and a suite comment fails after the
    // first step or when given twice.
    const Case cases[] = {
        {"advance 1\njump 3\n", "line 2:"},
        {"press 10\n", "line 1:"},
        {"advance -1\n", "line 1:"},
        {"# c\n\nexpect X glowing\n", "line 3:"},
        {"drag A B soon\n", "line 1:"},
        {"release now\n", "line 1:"},
        {"press 1 2 0\n", "line 1:"},
        {"press 1 2 1.5\n", "line 1:"},
        {"move 1 2 3 4\n", "line 1:"},
        {"release 2 3\n", "line 1:"},
        {"type\n", "line 1:"},
        {"restart now\n", "line 1:"},
        {"store KEY int\n", "line 1:"},
        {"store KEY int 1.5\n", "line 1:"},
        {"store KEY float 1\n", "line 1:"},
        {"expect X colour=1,0\n", "line 1:"},
        {"expect X colour=red\n", "line 1:"},
        {"expect X fill>=half\n", "line 1:"},
        {"expect X line-from=1\n", "line 1:"},
        {"expect X within=3\n", "line 1:"},
        {"expect X line-to=1,2 sideways\n", "line 1:"},
        // Times that no frame count can hold, and numbers that are not numbers.
        {"advance 1e9\n", "line 1:"},
        {"advance inf\n", "line 1:"},
        {"advance nan\n", "line 1:"},
        {"advance 0x10\n", "line 1:"},
        {"drag A B inf\n", "line 1:"},
        {"drag A B -1\n", "line 1:"},
        {"press 1e300 0\n", "line 1:"},
        {"expect X alpha>=nan\n", "line 1:"},
        // Screenshots stay in their folder.
        {"screenshot /tmp/x.png\n", "line 1:"},
        {"screenshot ../x.png\n", "line 1:"},
        {"screenshot shots/../../x.png\n", "line 1:"},
        {"advance 1\n# suite: memory\n", "line 2:"},
        {"# suite: memory\n# suite: letters\n", "line 2:"},
        {"# suite:\n", "line 1:"},
        {"# suite: memory letters\n", "line 1:"},
    };
    for (const Case& c : cases) {
        const ParsedScript s = ParseScript(c.text);
        // Searching backwards from position 0 can only match at the very start, so this checks
        // that the error begins with the tag.
        EXPECT_EQ(s.error.rfind(c.lineTag, 0), 0u) << c.text << " -> " << s.error;
        // One bad line discards the whole script: in the first case the valid "advance 1" is
        // dropped too.
        EXPECT_TRUE(s.steps.empty()) << c.text;
    }
}

}  // namespace
}  // namespace meadow::testing

namespace meadow::testing {
namespace {

// Numbers read alike whatever the locale the process runs in.
TEST(ScriptParse, NumbersIgnoreADecimalCommaLocale) {
    // Held in an optional so that reset() can end the locale's scope before the test does;
    // in_place builds the object inside the optional.
    std::optional<ScopedCommaLocale> comma(std::in_place);
    // Read now because the object no longer exists after the reset below.
    const bool commaLocale = comma->active();
    const ParsedScript s = ParseScript("advance 1.5\nexpect X alpha>=0.25\nscreenshot shots/a.png\n");
    comma.reset();
    if (!commaLocale) GTEST_SKIP() << "no decimal-comma locale is installed";
    ASSERT_EQ(s.error, "");
    // A parser that followed a decimal-comma locale would stop at the point and read 1 here.
    EXPECT_DOUBLE_EQ(s.steps[0].seconds, 1.5);
    EXPECT_FLOAT_EQ(s.steps[1].number, 0.25f);
}

}  // namespace
}  // namespace meadow::testing
