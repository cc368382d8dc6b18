/*
 * Runs one table of path texts through both IsContainedRelativePath and IsPlainFileName.
 */
#include "platform/io/path_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace meadow {
namespace {

// A plain name is the stricter of the two: in the table each plain name is also a contained path,
// while "Sounds/onec/ButtonTap" is contained but not plain.
struct PathCase {
    std::string path;
    bool containedRelative;
    bool plainName;
    // PrintToString escapes the text, so the embedded zero byte stays visible in test output.
    friend void PrintTo(const PathCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.path); }
};

class PathRulesTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathRulesTest, AcceptsOnlyNamesThatStayInsideTheFolder) {
    const PathCase& c = GetParam();
    EXPECT_EQ(IsContainedRelativePath(c.path), c.containedRelative) << c.path;
    EXPECT_EQ(IsPlainFileName(c.path), c.plainName) << c.path;
}

// Dots are refused only as a whole component, so "..hidden..name" passes while "Sounds/./onec"
// does not. Empty components from a double or trailing slash fail as well. The 256-character name
// is one longer than the usual limit of 255.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathRulesTest,
    ::testing::Values(PathCase{"ReadAlphabets.json", true, true}, PathCase{"Sounds/onec/ButtonTap", true, false},
                      PathCase{"..hidden..name", true, true}, PathCase{"", false, false}, PathCase{".", false, false},
                      PathCase{"..", false, false}, PathCase{"../secret", false, false},
                      PathCase{"Sounds/../../secret", false, false}, PathCase{"Sounds/./onec", false, false},
                      PathCase{"/etc/passwd", false, false}, PathCase{"Sounds//onec", false, false},
                      PathCase{"Sounds/", false, false}, PathCase{"..\\secret", false, false},
                      PathCase{std::string("a\0b", 3), false, false}, PathCase{std::string(256, 'x'), false, false}));

}  // namespace
}  // namespace meadow
