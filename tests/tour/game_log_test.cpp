// What the game prints while a family plays: warnings and errors only, unless --verbose.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/tour/tour_runs.h"

namespace meadow::testing {
namespace {

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class GameLog : public TourRunTest {};

TEST_F(GameLog, ShowsInfoLinesOnlyWhenVerbose) {
    const auto script = TourFolder() / "01-home.txt";
    // Each run has its own data folder, so nothing the quiet run saves can change what the verbose
    // one prints.
    ASSERT_TRUE(Play({script, Folder("data-quiet"), Folder("quiet"), m_root / "quiet.log", false}));
    ASSERT_TRUE(Play({script, Folder("data-verbose"), Folder("verbose"), m_root / "verbose.log", false, false, {},
                      {"--verbose"}}));
    const std::string quiet = FileText(m_root / "quiet.log"), verbose = FileText(m_root / "verbose.log");
    EXPECT_EQ(quiet.find("[info]"), std::string::npos) << quiet;
    // This also guards the check above: it shows that the game does mark such lines with "[info]",
    // so their absence from the quiet log comes from the missing option and not from another
    // spelling.
    EXPECT_NE(verbose.find("[info] Sound Track Id : 0"), std::string::npos) << verbose;
}

}  // namespace
}  // namespace meadow::testing
