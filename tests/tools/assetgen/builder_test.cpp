/*
 * Checks the incremental build of asset files: what is made, skipped, retried, removed or refused.
 * Each case passes recipes to BuildAll, often several times on the same output folder, so that
 * later calls act like later runs of the tool and see the outputs and stamps left by earlier ones.
 * The fake recipes write their parameters as the file's content and count each making, so a test
 * can tell from the content which version is on disk and from the count whether work was repeated.
 */
#include "tools/assetgen/builder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "tests/tools/assetgen/temp_dir.h"
#include "tools/assetgen/write_file.h"

namespace meadow::assetgen {
namespace {

using testing::ReadAll;
using testing::TempDir;

// Recipes whose outputs hold their parameters, counting how often each was made.
class FakeRecipes {
public:
    Recipe Text(const std::string& path, const std::string& params, std::vector<std::filesystem::path> inputs = {}) {
        auto counts = m_counts;
        // The recipe holds its own share of the counts, so it stays valid apart from this object
        // and all recipes from one FakeRecipes add to the same tally.
        return {path, params, std::move(inputs), [counts, path, params](const std::filesystem::path& out) {
                    {
                        // Recipes may run on several threads at once. The lock covers just the
                        // count, so the file writes do not wait for one another.
                        std::lock_guard guard(counts->mutex);
                        ++counts->made[path];
                    }
                    WriteFileAtomically(out, params);
                }};
    }
    Recipe Failing(const std::string& path, const std::string& params) {
        return {path, params, {}, [](const std::filesystem::path& out) {
                    // Writes part of its output before throwing, so the tests can see whether a
                    // half-made file ever reaches its final place.
                    WriteFileAtomically(out, "half");
                    throw std::runtime_error("tool crashed");
                }};
    }
    int Made(const std::string& path) const {
        std::lock_guard guard(m_counts->mutex);
        // Indexing gives 0 for a path that was never made, adding an entry for it. That works in a
        // const method because the constness of the pointer does not extend to the counts.
        return m_counts->made[path];
    }

private:
    struct Counts {
        mutable std::mutex mutex;
        std::map<std::string, int> made;
    };
    std::shared_ptr<Counts> m_counts = std::make_shared<Counts>();
};

class BuilderTest : public ::testing::Test {
protected:
    BuildReport Build(const std::vector<Recipe>& recipes, int jobs = 3) { return BuildAll(recipes, {m_dir.path(), jobs, {}}); }
    std::filesystem::path Out(const std::string& path) const { return m_dir.path() / path; }

    TempDir m_dir;
    // Input files live in a folder of their own, apart from the outputs that the builder looks
    // after.
    TempDir m_sources;
    FakeRecipes m_fake;
};

TEST_F(BuilderTest, SecondBuildOfUnchangedRecipesMakesNothing) {
    const std::vector<Recipe> recipes = {m_fake.Text("Atlases/A/one.png", "1"), m_fake.Text("Sounds/two.ogg", "2")};
    const BuildReport first = Build(recipes);
    EXPECT_EQ(first.made, 2);
    const BuildReport second = Build(recipes);
    EXPECT_EQ(second.made, 0);
    // Unchanged recipes are reported as current, a count separate from those made.
    EXPECT_EQ(second.current, 2);
    EXPECT_EQ(m_fake.Made("Atlases/A/one.png"), 1);
    EXPECT_EQ(ReadAll(Out("Sounds/two.ogg")), "2");
}

TEST_F(BuilderTest, OnlyTheRecipeWhoseParametersChangedIsRemade) {
    Build({m_fake.Text("a.png", "red"), m_fake.Text("b.png", "blue")});
    const BuildReport again = Build({m_fake.Text("a.png", "green"), m_fake.Text("b.png", "blue")});
    EXPECT_EQ(again.made, 1);
    EXPECT_EQ(ReadAll(Out("a.png")), "green");
    EXPECT_EQ(m_fake.Made("b.png"), 1);
}

TEST_F(BuilderTest, InputFileContentDecidesNotItsTimestamp) {
    m_sources.Write("draw.cpp", "version 1");
    const auto input = m_sources.path() / "draw.cpp";
    Build({m_fake.Text("a.png", "p", {input})});

    m_sources.Write("draw.cpp", "version 1");  // rewritten, same bytes
    EXPECT_EQ(Build({m_fake.Text("a.png", "p", {input})}).made, 0);

    m_sources.Write("draw.cpp", "version 2");
    EXPECT_EQ(Build({m_fake.Text("a.png", "p", {input})}).made, 1);
    // One for the first build and one for version 2; the rewrite with the same bytes added none.
    EXPECT_EQ(m_fake.Made("a.png"), 2);
}

TEST_F(BuilderTest, MissingOutputOrStampIsRemade) {
    Build({m_fake.Text("a.png", "p"), m_fake.Text("b.png", "q")});
    std::filesystem::remove(Out("a.png"));
    // A stamp mirrors its output's path below .stamps, with .stamp added. One output loses its
    // file and the other its stamp, and either loss alone is enough for a remake.
    std::filesystem::remove_all(m_dir.path() / ".stamps" / "b.png.stamp");
    const BuildReport again = Build({m_fake.Text("a.png", "p"), m_fake.Text("b.png", "q")});
    EXPECT_EQ(again.made, 2);
    EXPECT_TRUE(std::filesystem::exists(Out("a.png")));
}

TEST_F(BuilderTest, FailedRecipeLeavesNoOutputAndIsRetriedNextTime) {
    const BuildReport report = Build({m_fake.Failing("broken.ogg", "p"), m_fake.Text("fine.ogg", "p")});
    // One failure does not stop the build: the other recipe still gets its output.
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_NE(report.failures[0].find("broken.ogg: tool crashed"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Out("broken.ogg")));
    EXPECT_TRUE(std::filesystem::exists(Out("fine.ogg")));

    // The parameters are the same "p" as in the failed run, so this passes only if the failure was
    // not stamped as done. fine.ogg is current, hence 1.
    EXPECT_EQ(Build({m_fake.Text("broken.ogg", "p"), m_fake.Text("fine.ogg", "p")}).made, 1);
    EXPECT_EQ(ReadAll(Out("broken.ogg")), "p");
}

TEST_F(BuilderTest, FailedRemakeKeepsTheOldOutputButRetries) {
    Build({m_fake.Text("clip.ogg", "old")});
    EXPECT_EQ(Build({m_fake.Failing("clip.ogg", "new")}).failures.size(), 1u);
    EXPECT_EQ(ReadAll(Out("clip.ogg")), "old");
    // Had the failed run recorded "new" in the stamp, this build would take the old file for
    // current and make nothing.
    EXPECT_EQ(Build({m_fake.Text("clip.ogg", "new")}).made, 1);
}

TEST_F(BuilderTest, RecipeThatWritesNothingFails) {
    // Returns normally without creating its output, so success has to be judged by the file as
    // well as by the absence of an exception.
    const Recipe silent{"quiet.ogg", "p", {}, [](const std::filesystem::path&) {}};
    const BuildReport report = Build({silent});
    EXPECT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.made, 0);
}

TEST_F(BuilderTest, OutputsOfRemovedRecipesAreDeletedButForeignFilesKept) {
    Build({m_fake.Text("Sounds/onec/a_z words/old.ogg", "p"), m_fake.Text("keep.png", "p")});
    // No recipe has ever named this file, so the builder must delete what it made itself and not
    // simply everything without a recipe.
    m_dir.Write("notes.txt", "someone else's file");
    const BuildReport report = Build({m_fake.Text("keep.png", "p")});
    EXPECT_EQ(report.removed, 1);
    EXPECT_FALSE(std::filesystem::exists(Out("Sounds/onec/a_z words/old.ogg")));
    EXPECT_TRUE(std::filesystem::exists(Out("keep.png")));
    EXPECT_TRUE(std::filesystem::exists(Out("notes.txt")));
}

TEST_F(BuilderTest, StampsAndScratchStayOutOfTheResourceFolders) {
    Build({m_fake.Text("Atlases/Board/tokens-red.png", "p")});
    std::vector<std::string> visible;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dir.path())) {
        const std::string relative = std::filesystem::relative(entry.path(), m_dir.path()).generic_string();
        // Paths are relative to the output folder, so a leading dot marks whatever lies in a
        // hidden top-level folder such as .stamps; the rest is what a reader of the resources
        // would see.
        if (entry.is_regular_file() && relative.front() != '.') visible.push_back(relative);
    }
    EXPECT_EQ(visible, std::vector<std::string>{"Atlases/Board/tokens-red.png"});
}

TEST_F(BuilderTest, TwoRecipesForOnePathAreRejected) {
    // Clashing paths throw out of the build itself and are not listed among the report's failures.
    EXPECT_THROW(Build({m_fake.Text("a.png", "1"), m_fake.Text("a.png", "2")}), std::invalid_argument);
}

TEST_F(BuilderTest, ManyJobsMakeEveryRecipeExactlyOnce) {
    std::vector<Recipe> recipes;
    for (int i = 0; i < 60; ++i) recipes.push_back(m_fake.Text("many/" + std::to_string(i) + ".png", std::to_string(i)));
    EXPECT_EQ(Build(recipes, 6).made, 60);
    for (int i = 0; i < 60; ++i) {
        const std::string path = "many/" + std::to_string(i) + ".png";
        // Checked path by path, since a total of 60 could also come from one recipe made twice and
        // another missed.
        EXPECT_EQ(m_fake.Made(path), 1) << path;
        EXPECT_EQ(ReadAll(Out(path)), std::to_string(i));
    }
}

}  // namespace
}  // namespace meadow::assetgen
