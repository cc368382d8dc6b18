/*
 * Holds the #include layering rules to account in two ways: over the real source tree, where no
 * breach may turn up, and over single planted #include lines, where a forbidden one must be caught
 * under the right rule and an allowed one must pass. Both take the same path: source text becomes
 * Include records, Check turns those into Breach records, and Describe words a breach for the
 * failure message. The planted cases supply path and text as strings, so the rules are tried
 * without touching the tree. A separate test pins down which lines of a file count as includes at
 * all.
 */
#include "tests/architecture/include_rules.h"

#include <gtest/gtest.h>

#include "tests/platform/case_names.h"

namespace meadow::architecture {
namespace {

// The root comes from the MEADOW_SOURCE_DIR macro, which the build has to define as the repo root.
// Since missing folders are skipped rather than reported, the size check is what tells a clean
// tree from an unread one.
TEST(Layering, EveryIncludeOfTheGamesCodeKeepsToItsLayer) {
    const std::vector<Include> includes = ReadIncludes(MEADOW_SOURCE_DIR);
    // The scan found the code: a wrong root would pass with nothing read.
    ASSERT_GT(includes.size(), 1000u);
    // ADD_FAILURE does not end the test, so one run lists every breach instead of stopping at the
    // first.
    for (const Breach& breach : Check(includes)) ADD_FAILURE() << Describe(breach);
}

// One row of the table below: a file, the single line planted in it, and the verdict expected from
// Check. The path decides which layer the line is judged in, so the same header can be refused in
// one row and allowed in another.
struct PlantedInclude {
    // Says in words what the row tries; it is shown when the number of breaches is wrong.
    const char* what;
    const char* file;
    const char* line;
    const char* brokenRule;  // a part of the rule's words; empty: allowed
    // gtest finds this friend by argument-dependent lookup and uses it to print the parameter of a
    // failing case. Without it the output would be the raw bytes of the struct, which here are
    // only pointers.
    friend void PrintTo(const PlantedInclude& c, std::ostream* out) { *out << c.file << ": " << c.line; }
};

// Has no state of its own; it only gives TEST_P access to the row through GetParam.
class PlantedIncludes : public ::testing::TestWithParam<PlantedInclude> {};

// Covers both kinds of row. Each runs through IncludesOf and Check alone, so a breach can come
// only from the planted line.
TEST_P(PlantedIncludes, BreakTheirRuleOrNone) {
    const PlantedInclude& c = GetParam();
    const std::vector<Include> includes = IncludesOf(c.file, std::string("// planted\n") + c.line + "\n");
    // Fatal, because the next line indexes the first element.
    ASSERT_EQ(includes.size(), 1u) << c.line;
    EXPECT_EQ(includes[0].line, 2);
    const std::vector<Breach> breaches = Check(includes);
    // In an allowed row any breach is a failure, and its description names the rule that fired by
    // mistake.
    if (std::string(c.brokenRule).empty()) {
        for (const Breach& breach : breaches) ADD_FAILURE() << Describe(breach);
    } else {
        // Exactly one: a line that could offend several rules must still be reported once, and
        // under the rule the row names. The check is fatal because breaches[0] is read next.
        ASSERT_EQ(breaches.size(), 1u) << c.what;
        // Only a fragment has to occur in the rule's text, so a rule can be reworded as long as
        // the fragments quoted in the table survive.
        EXPECT_NE(breaches[0].rule.find(c.brokenRule), std::string::npos) << Describe(breaches[0]);
    }
}

// Several rows come in near pairs that mark how narrow an exception is. The strokes may include
// platform/io/read_file.h but not platform/io/log.h, and unistd.h passes in
// platform/io/atomic_file.cpp but not in a screen. gtest refuses repeated case names, so the names
// made by the generator in the last argument must differ from row to row.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlantedIncludes,
    ::testing::Values(
        PlantedInclude{"engine includes the frame", "platform/ui/label.cpp", "#include \"frame/settings.h\"",
                       "knows nothing of the game"},
        PlantedInclude{"engine includes data", "platform/io/resources.h", "#include \"data/util/util.h\"",
                       "knows nothing of the game"},
        PlantedInclude{"engine includes a screen", "platform/core/world.cpp",
                       "#include \"alphabet/letters/read_screen.h\"", "knows nothing of the game"},
        PlantedInclude{"test driver includes the memory suite", "platform/testing/driver.cpp",
                       "#include \"memory/home/home_screen.h\"", "knows nothing of the game"},
        PlantedInclude{"backend includes the program", "platform/backend/sdl/window_runner.cpp",
                       "#include \"app/options.h\"", "knows nothing of the game"},
        PlantedInclude{"portable engine includes a backend", "platform/render/camera.cpp",
                       "#include \"platform/backend/sdl_render/ui_metrics.h\"", "includes no backend"},
        PlantedInclude{"headless includes the window", "platform/backend/headless/headless_runner.cpp",
                       "#include \"platform/backend/sdl/letterbox.h\"", "backends stand apart"},
        PlantedInclude{"window includes headless", "platform/backend/sdl/window_runner.cpp",
                       "#include \"platform/backend/headless/headless_runner.h\"", "backends stand apart"},
        PlantedInclude{"shared piece includes a backend", "platform/backend/sdl_offscreen/software_canvas.cpp",
                       "#include \"platform/backend/headless/headless_runner.h\"", "know neither backend"},
        PlantedInclude{"browser includes the desktop renderer", "platform/backend/web/canvas_renderer.cpp",
                       "#include \"platform/backend/sdl_render/texture_cache.h\"", "stands apart from the desktop"},
        PlantedInclude{"window includes the browser", "platform/backend/sdl/window_runner.cpp",
                       "#include \"platform/backend/web/font_table.h\"", "know nothing of the browser"},
        PlantedInclude{"renderer includes the offscreen canvas", "platform/backend/sdl_render/frame_renderer.cpp",
                       "#include \"platform/backend/sdl_offscreen/software_canvas.h\"", "below the offscreen"},
        PlantedInclude{"SDL in the engine", "platform/ui/label.cpp", "#include <SDL.h>", "system library"},
        PlantedInclude{"SDL in quotes in a screen", "alphabet/home/splash_screen.cpp", "#include \"SDL_mixer.h\"",
                       "system library"},
        PlantedInclude{"curl in the frame", "frame/kit/button.cpp", "#  include <curl/curl.h>", "system library"},
        PlantedInclude{"POSIX in a screen", "alphabet/letters/write_screen.cpp", "#include <unistd.h>",
                       "system library"},
        PlantedInclude{"POSIX in the engine's scenes", "platform/core/world.cpp", "#include <sys/stat.h>",
                       "system library"},
        PlantedInclude{"frame includes a letters screen", "frame/scene_manager.cpp",
                       "#include \"alphabet/home/splash_screen.h\"", "frame includes no screen"},
        PlantedInclude{"kit includes a memory screen", "frame/kit/overlay.cpp", "#include \"memory/board/board.h\"",
                       "frame includes no screen"},
        PlantedInclude{"frame includes its kit", "frame/settings.cpp", "#include \"frame/kit/button.h\"",
                       "below its screen kit"},
        PlantedInclude{"frame includes content", "frame/settings.cpp", "#include \"data/content/read_alphabet.h\"",
                       "below data's utilities"},
        PlantedInclude{"store includes the settings", "data/storage/local_storage.cpp", "#include \"frame/settings.h\"",
                       "lowest layer"},
        PlantedInclude{"records include the content", "data/catalogue/base_config.h",
                       "#include \"data/content/schema.h\"", "lowest layer"},
        PlantedInclude{"data includes a screen", "data/util/util.cpp", "#include \"alphabet/common/letter_strip.h\"",
                       "data includes no screen"},
        PlantedInclude{"data includes the kit", "data/content/card.cpp", "#include \"frame/kit/look.h\"",
                       "data includes no screen"},
        PlantedInclude{"strokes include the engine", "data/content/strokes/letter_guide.cpp",
                       "#include \"platform/io/log.h\"", "strokes stand alone"},
        PlantedInclude{"letters include memory", "alphabet/letters/read_screen.cpp",
                       "#include \"memory/common/players.h\"", "suites stand apart"},
        PlantedInclude{"memory includes letters", "memory/board/board_screen.cpp",
                       "#include \"alphabet/common/letter_strip.h\"", "suites stand apart"},
        PlantedInclude{"a screen includes the program", "alphabet/home/mode_screen.cpp", "#include \"app/suites.h\"",
                       "only the program"},
        PlantedInclude{"the game includes a test", "frame/settings.cpp", "#include \"tests/support/fresh_data_folder.h\"",
                       "no tests"},
        // What the layers may do.
        PlantedInclude{"screen uses the kit, frame, data and engine", "alphabet/letters/read_scene.cpp",
                       "#include \"frame/kit/button.h\"", ""},
        PlantedInclude{"memory uses the kit", "memory/home/home_scene.cpp", "#include \"frame/kit/overlay.h\"", ""},
        PlantedInclude{"letters use their common helpers", "alphabet/letters/read_screen.cpp",
                       "#include \"alphabet/common/letter_strip.h\"", ""},
        PlantedInclude{"kit uses the frame", "frame/kit/music.cpp", "#include \"frame/loop_bg_sound_manager.h\"", ""},
        PlantedInclude{"frame uses the store", "frame/settings.cpp", "#include \"data/storage/local_storage.h\"", ""},
        PlantedInclude{"data utilities use the settings", "data/util/util.cpp", "#include \"frame/settings.h\"", ""},
        PlantedInclude{"strokes use strokes", "data/content/strokes/letter_guide.cpp",
                       "#include \"data/content/strokes/polyline.h\"", ""},
        PlantedInclude{"strokes read files through the engine", "data/content/strokes/letter_guide.cpp",
                       "#include \"platform/io/read_file.h\"", ""},
        PlantedInclude{"test driver uses headless", "platform/testing/driver.cpp",
                       "#include \"platform/backend/headless/headless_runner.h\"", ""},
        PlantedInclude{"the program uses every backend", "app/main.cpp", "#include \"platform/backend/sdl/window_runner.h\"",
                       ""},
        PlantedInclude{"SDL in a backend", "platform/backend/sdl_render/frame_renderer.h", "#include <SDL.h>", ""},
        PlantedInclude{"curl in a backend", "platform/backend/native/curl_transfer.cpp", "#include <curl/curl.h>", ""},
        PlantedInclude{"the standard library anywhere", "alphabet/letters/write_screen.cpp", "#include <charconv>", ""},
        PlantedInclude{"JSON anywhere", "data/catalogue/json_value.h", "#include <nlohmann/json.hpp>", ""},
        PlantedInclude{"the atomic file write's sync", "platform/io/atomic_file.cpp", "#include <unistd.h>", ""}),
    testing::NameFromWhat());

TEST(IncludeLines, OnlyPreprocessorLinesCount) {
    const std::vector<Include> includes = IncludesOf("platform/ui/label.h",
                                                     "// #include \"frame/settings.h\" in a comment\n"
                                                     "  #include <vector>\n"
                                                     "const char* t = \"#include <SDL.h>\";\n"
                                                     "#include \"platform/ui/widget.h\"  // trailing words\n");
    // Fatal, since both elements are indexed below.
    ASSERT_EQ(includes.size(), 2u);
    EXPECT_EQ(includes[0].target, "vector");
    EXPECT_TRUE(includes[0].angled);
    EXPECT_EQ(includes[0].line, 2);
    // The target ends at the closing quote, so the trailing comment is not part of it.
    EXPECT_EQ(includes[1].target, "platform/ui/widget.h");
    EXPECT_FALSE(includes[1].angled);
    EXPECT_EQ(includes[1].line, 4);
}

}  // namespace
}  // namespace meadow::architecture
