/*
 * Runs a list of recipes on a pool of threads and brings the output folder into line with it.
 * BuildAll rejects duplicate paths, takes the folder lock, and only then touches the scratch area
 * and stamps. Workers take recipes from a shared counter, skip the current ones, and make the
 * others in scratch folders before moving them into place. One mutex guards the report and the
 * log. Orphaned outputs are removed after the workers have joined.
 */
#include "tools/assetgen/builder.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "tools/assetgen/stamp.h"
#include "tools/assetgen/write_file.h"

namespace meadow::assetgen {
namespace {

class FolderLock {
public:
    // The folder has to exist before a lock file can be opened in it. LOCK_EX without LOCK_NB
    // waits for another holder instead of failing, and O_CLOEXEC keeps programs started during the
    // build from inheriting the descriptor and holding the lock on.
    explicit FolderLock(const std::filesystem::path& root) {
        std::filesystem::create_directories(root);
        m_fd = ::open((root / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd < 0 || ::flock(m_fd, LOCK_EX) != 0) throw std::runtime_error("cannot lock " + root.string());
    }
    // Closing the descriptor releases the lock; the lock file itself stays in the folder.
    ~FolderLock() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_fd = -1;
};

void CheckUniquePaths(const std::vector<Recipe>& recipes) {
    std::set<std::string> seen;
    for (const auto& recipe : recipes) {
        if (!seen.insert(recipe.path).second) throw std::invalid_argument("two recipes make " + recipe.path);
    }
}

}  // namespace

BuildReport BuildAll(const std::vector<Recipe>& recipes, const BuildOptions& options) {
    CheckUniquePaths(recipes);
    FolderLock lock(options.root);
    const StampStore stamps(options.root);
    const auto scratchRoot = options.root / ".tmp";
    // Clears what an interrupted build left behind. This must follow the lock, or it would delete
    // the scratch files of a build still running.
    std::filesystem::remove_all(scratchRoot);

    BuildReport report;
    std::mutex reportMutex;
    // Workers call this with reportMutex held, so log lines arrive one at a time.
    auto note = [&](std::string_view line) {
        if (options.log) options.log(line);
    };

    std::vector<std::size_t> order(recipes.size());
    std::iota(order.begin(), order.end(), 0);
    // Starts the costliest recipes first, so that a long one is not left running alone at the end.
    // Only indices are sorted: costs 1, 5, 5 give the order 1, 2, 0, with ties in list order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return recipes[a].cost > recipes[b].cost; });

    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (;;) {
            // The atomic increment hands each slot to one worker. Every worker ends by drawing one
            // number past the list.
            const std::size_t slot = next++;
            if (slot >= order.size()) return;
            const std::size_t index = order[slot];
            const Recipe& recipe = recipes[index];
            try {
                const std::string fingerprint = stamps.Fingerprint(recipe);
                if (stamps.IsCurrent(recipe, fingerprint)) {
                    std::lock_guard guard(reportMutex);
                    ++report.current;
                    continue;
                }
                // Naming the folder by index keeps outputs with the same file name in different
                // directories apart.
                const auto scratch = scratchRoot / std::to_string(index);
                std::filesystem::create_directories(scratch);
                const auto temp = scratch / std::filesystem::path(recipe.path).filename();
                recipe.make(temp);
                if (!std::filesystem::is_regular_file(temp)) throw std::runtime_error("nothing was written");
                MoveIntoPlace(temp, options.root / recipe.path);
                // Recorded only after the move, so a recipe that fails earlier gets no new stamp
                // from this run.
                stamps.Record(recipe, fingerprint);
                std::filesystem::remove_all(scratch);
                std::lock_guard guard(reportMutex);
                ++report.made;
                note("made " + recipe.path);
            } catch (const std::exception& error) {
                std::lock_guard guard(reportMutex);
                report.failures.push_back(recipe.path + ": " + error.what());
                note("FAILED " + recipe.path + ": " + error.what());
            }
        }
    };
    const int threads = std::clamp(options.jobs, 1, 64);
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) pool.emplace_back(worker);
    for (auto& thread : pool) thread.join();

    std::vector<std::string> paths;
    paths.reserve(recipes.size());
    // Failed recipes are listed too, so their earlier outputs do not count as orphans.
    for (const auto& recipe : recipes) paths.push_back(recipe.path);
    for (const auto& orphan : stamps.Orphans(paths)) {
        std::error_code ignored;
        std::filesystem::remove(options.root / orphan, ignored);
        stamps.Forget(orphan);
        ++report.removed;
        note("removed " + orphan);
    }
    std::filesystem::remove_all(scratchRoot);
    return report;
}

}  // namespace meadow::assetgen
