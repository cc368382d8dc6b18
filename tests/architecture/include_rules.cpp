/*
 * Checks the repo's layering by reading include lines as text, without compiling. ReadIncludes
 * walks the game's folders and has IncludesOf pick the include lines out of each file; Check then
 * judges each include and Describe words a breach for the report. An include of the repo's own
 * files is held against the folder rules, and the rest against the list of permitted headers.
 * Paths are relative to the root with forward slashes, and the rules match them by prefix.
 */
#include "tests/architecture/include_rules.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>

namespace meadow::architecture {
namespace {

// A rule on what the files under `from` (less those under `except`) include from the repo.
struct FolderRule {
    // Also the text a breach reports, so it should read well after the file and the include.
    std::string_view rule;
    std::vector<std::string_view> from;
    std::vector<std::string_view> except;
    // Path prefixes, like the other lists. The closing slash matters: without it a folder would
    // also match longer names that begin the same way.
    std::vector<std::string_view> mayNotInclude;
    std::vector<std::string_view> butMayInclude;  // inside mayNotInclude
};

constexpr std::string_view kBackend = "platform/backend/";

// The order decides which text is reported, because BrokenFolderRule stops at the first rule
// broken. A file in data/content/strokes/ that includes alphabet/ breaks both the rule on data and
// the later one on strokes, and is reported under the first.
const std::vector<FolderRule>& FolderRules() {
    static const std::vector<FolderRule> rules = {
        {"the engine (platform/) knows nothing of the game",
         {"platform/"}, {}, {"frame/", "data/", "alphabet/", "memory/", "app/"}, {}},
        {"the portable engine includes no backend and no test driver",
         {"platform/"}, {"platform/backend/", "platform/testing/"}, {"platform/backend/", "platform/testing/"}, {}},
        {"the backends stand apart: headless includes nothing of the window backend",
         {"platform/backend/headless/"}, {}, {"platform/backend/sdl/"}, {}},
        {"the backends stand apart: the window backend includes nothing of headless",
         {"platform/backend/sdl/"}, {}, {"platform/backend/headless/"}, {}},
        {"the pieces the backends share know neither backend",
         {"platform/backend/native/", "platform/backend/sdl_render/", "platform/backend/sdl_offscreen/"}, {},
         {"platform/backend/headless/", "platform/backend/sdl/"}, {}},
        {"the browser backend stands apart from the desktop's",
         {"platform/backend/web/"}, {},
         {"platform/backend/headless/", "platform/backend/sdl/", "platform/backend/sdl_render/",
          "platform/backend/sdl_offscreen/", "platform/backend/native/"}, {}},
        {"the desktop's backends know nothing of the browser's",
         {"platform/backend/headless/", "platform/backend/sdl/", "platform/backend/sdl_render/",
          "platform/backend/sdl_offscreen/", "platform/backend/native/"}, {}, {"platform/backend/web/"}, {}},
        {"the renderer is below the offscreen pieces built on it",
         {"platform/backend/sdl_render/"}, {}, {"platform/backend/sdl_offscreen/"}, {}},
        {"the frame includes no screen", {"frame/"}, {}, {"alphabet/", "memory/"}, {}},
        {"the frame is below its screen kit", {"frame/"}, {"frame/kit/"}, {"frame/kit/"}, {}},
        {"the frame is below data's utilities and content (they build on the settings)",
         {"frame/"}, {"frame/kit/"}, {"data/util/", "data/content/"}, {}},
        {"data includes no screen and no screen kit", {"data/"}, {}, {"alphabet/", "memory/", "frame/kit/"}, {}},
        {"the store and the records are data's lowest layer",
         {"data/storage/", "data/catalogue/"}, {}, {"frame/", "data/util/", "data/content/"}, {}},
        {"the letter strokes stand alone: of the engine they use only its file and number reading",
         {"data/content/strokes/"}, {}, {"platform/", "frame/", "data/", "alphabet/", "memory/", "app/"},
         {"data/content/strokes/", "platform/io/read_file.h", "platform/core/decimal.h"}},
        {"the suites stand apart: letters include nothing of memory", {"alphabet/"}, {}, {"memory/"}, {}},
        {"the suites stand apart: memory includes nothing of letters", {"memory/"}, {}, {"alphabet/"}, {}},
        {"only the program includes app/", {"platform/", "frame/", "data/", "alphabet/", "memory/"}, {}, {"app/"}, {}},
        {"the game's code includes no tests, tools or benchmarks",
         {"platform/", "frame/", "data/", "alphabet/", "memory/", "app/"}, {}, {"tests/", "tools/", "bench/", "fuzz/"}, {}},
    };
    return rules;
}

// Top folders of the repo: a quoted include starting with one of these is the repo's own file.
const std::set<std::string_view>& RepoFolders() {
    // Wider than GameFolders: tests, tools, bench and fuzz are not scanned, but includes of them
    // must be known as the repo's own for the last folder rule to name them.
    static const std::set<std::string_view> folders = {"platform", "frame", "data",  "alphabet", "memory",
                                                       "app",      "tests", "tools", "bench",    "fuzz"};
    return folders;
}

// The C++ standard library (with its C headers), and the coroutine header of the browser's libc++.
const std::set<std::string_view>& StandardHeaders() {
    // Holds the C++ names only, so cstdio passes while stdio.h counts as a system header.
    static const std::set<std::string_view> headers = {
        "algorithm", "any", "array", "atomic", "barrier", "bit", "bitset", "cassert", "cctype", "cerrno", "cfenv",
        "cfloat", "charconv", "chrono", "cinttypes", "climits", "clocale", "cmath", "codecvt", "compare", "complex",
        "concepts", "condition_variable", "coroutine", "csetjmp", "csignal", "cstdarg", "cstddef", "cstdint", "cstdio",
        "cstdlib", "cstring", "ctime", "cuchar", "cwchar", "cwctype", "deque", "exception", "execution",
        "experimental/coroutine", "filesystem", "format", "forward_list", "fstream", "functional", "future",
        "initializer_list", "iomanip", "ios", "iosfwd", "iostream", "istream", "iterator", "latch", "limits", "list",
        "locale", "map", "memory", "memory_resource", "mutex", "new", "numbers", "numeric", "optional", "ostream",
        "queue", "random", "ranges", "ratio", "regex", "scoped_allocator", "semaphore", "set", "shared_mutex",
        "source_location", "span", "sstream", "stack", "stdexcept", "stop_token", "streambuf", "string",
        "string_view", "syncstream", "system_error", "thread", "tuple", "type_traits", "typeindex", "typeinfo",
        "unordered_map", "unordered_set", "utility", "valarray", "variant", "vector", "version"};
    return headers;
}

// Outside the backends, only these folders may use a system header, and only these: the atomic
// file write syncs its file to the disk, and the data folder's files are read only when fstat says
// they are regular files.
const std::vector<std::pair<std::string_view, std::set<std::string_view>>>& SystemHeaderExceptions() {
    // The folder is a prefix, so its subfolders share the exception; the header names must match
    // in full.
    static const std::vector<std::pair<std::string_view, std::set<std::string_view>>> exceptions = {
        {"platform/io/", {"fcntl.h", "sys/stat.h", "unistd.h"}}};
    return exceptions;
}

// A text shorter than the prefix is simply unequal, since substr stops at the end of the text.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// False for an empty list, which is why a rule can leave its exceptions empty.
bool UnderAny(std::string_view path, const std::vector<std::string_view>& folders) {
    return std::any_of(folders.begin(), folders.end(), [&](std::string_view f) { return StartsWith(path, f); });
}

// The whole first folder name must match: "frame/constants.h" is the repo's, "constants.h" is not,
// as it names no folder. An include in angle brackets never counts as the repo's, whatever its
// path.
bool IsRepoInclude(const Include& include) {
    if (include.angled) return false;
    const auto slash = include.target.find('/');
    return slash != std::string::npos && RepoFolders().count(std::string_view(include.target).substr(0, slash)) > 0;
}

// Looks at the name alone, not at quotes or brackets. The nlohmann headers are allowed in every
// folder.
bool IsPermittedSystemHeader(const Include& include) {
    const std::string_view header = include.target;
    if (StandardHeaders().count(header) || StartsWith(header, "nlohmann/")) return true;
    for (const auto& [folder, headers] : SystemHeaderExceptions())
        if (StartsWith(include.file, folder) && headers.count(header)) return true;
    return false;
}

// Gives the first rule broken, or nothing. For data/content/strokes/ including
// platform/io/read_file.h, the strokes rule forbids platform/ but butMayInclude lists that very
// file, so the search goes on and ends with no breach.
std::optional<std::string> BrokenFolderRule(const Include& include) {
    for (const FolderRule& rule : FolderRules()) {
        if (!UnderAny(include.file, rule.from) || UnderAny(include.file, rule.except)) continue;
        if (UnderAny(include.target, rule.mayNotInclude) && !UnderAny(include.target, rule.butMayInclude))
            return std::string(rule.rule);
    }
    return std::nullopt;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The folders ReadIncludes scans. A new top folder of game code must be added here to be checked,
// and to RepoFolders to be recognised when others include it.
const std::vector<std::string>& GameFolders() {
    static const std::vector<std::string> folders = {"platform", "frame", "data", "alphabet", "memory", "app"};
    return folders;
}

std::vector<Include> IncludesOf(const std::string& file, const std::string& text) {
    // Group 1 is the opening quote or bracket, group 2 the path. Spaces around the hash sign are
    // allowed, and nothing is asked of the rest of the line, so a trailing comment or carriage
    // return does no harm. It is static so that the pattern is compiled once, not for each file.
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    std::istringstream lines(text);
    std::string line;
    // Counts from 1 and counts lines without an include too, so the number is the line's place in
    // the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch match;
        if (std::regex_search(line, match, includeLine))
            includes.push_back({file, number, match[2].str(), match[1].str() == "<"});
    }
    return includes;
}

std::vector<Include> ReadIncludes(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const std::string& folder : GameFolders()) {
        // A missing folder is skipped, since the directory iterator would throw on it.
        if (!std::filesystem::is_directory(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting keeps the report the same from one machine to the
    // next.
    std::sort(files.begin(), files.end());
    std::vector<Include> includes;
    for (const auto& file : files) {
        // Makes the path fit the rules' prefixes: with the root /src/game, the file
        // /src/game/frame/kit/a.h becomes frame/kit/a.h.
        const auto found = IncludesOf(file.lexically_relative(root).generic_string(), ReadText(file));
        includes.insert(includes.end(), found.begin(), found.end());
    }
    return includes;
}

// Each include yields at most one breach, in the order given. Backend files are free only of the
// system header rule; their includes of the repo's files still go through the folder rules.
std::vector<Breach> Check(const std::vector<Include>& includes) {
    std::vector<Breach> breaches;
    for (const Include& include : includes) {
        if (IsRepoInclude(include)) {
            if (auto rule = BrokenFolderRule(include)) breaches.push_back({include, *rule});
        } else if (!StartsWith(include.file, kBackend) && !IsPermittedSystemHeader(include)) {
            breaches.push_back({include, "system library headers (SDL, curl, POSIX...) only in platform/backend"});
        }
    }
    return breaches;
}

// Puts the target back in its own quotes or brackets, as in: frame/a.cpp:12 includes
// "alphabet/b.h": the frame includes no screen.
std::string Describe(const Breach& breach) {
    const Include& i = breach.include;
    const std::string target = i.angled ? "<" + i.target + ">" : "\"" + i.target + "\"";
    return i.file + ":" + std::to_string(i.line) + " includes " + target + ": " + breach.rule;
}

}  // namespace meadow::architecture
