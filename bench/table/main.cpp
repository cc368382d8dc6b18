// `./meadow bench`'s table: this game beside a bare SDL2 window (meadow_bare_window), both run in
// the same session on a display of their own, for SDL's software renderer and an accelerated one:
// first paint, memory, idle CPU and threads of the two programs; every screen of both suites at
// its busiest moment (one core), their memory, their CPU when left alone, the scene changes of the
// menu buttons; and the asset build from scratch on two cores.
//
//   meadow_bench_table [--quick] [--no-assets] [--only TABLE] [--suite SUITE]
//                                                   the table (or one of its parts, or one suite's rows)
//   meadow_bench_table --soak SECONDS               memory over a long auto-play, sampled each minute

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/suites.h"
#include "bench/table/child.h"
#include "bench/table/scene_moments.h"
#include "frame/scene_table.h"
#include "tests/tour/virtual_display.h"

#include <unistd.h>

namespace meadow::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// These strings are passed as --renderer values and also serve as map keys. The tables look up
// "software" and "accelerated" literally, so a name changed only here would make runs["software"]
// yield an empty result and bareFrame.at() throw.
const std::vector<std::string> kRenderers{"software", "accelerated"};

// The defaults are those of a full run. Main fills this in from the command line before any
// program starts, and the rest of the code only reads it.
struct Settings {
    int paintRuns = 5;       // first paints measured, after one to warm the caches
    int frameRuns = 3;       // runs of each moment with the software renderer
    double settle = 5;       // seconds a program is left before its idle CPU is measured
    double idle = 20;        // seconds of idle CPU
    bool assets = true;
    // Seconds. Anything above 0 replaces the whole table with the soak run, which does not look at
    // `only` or `suite`.
    double soak = 0;
    // Empty means every table.
    std::string only;   // one table: program, screens, changes, idle, assets
    std::string suite;  // the screens, changes and idle rows of one suite only
};

// ---------------------------------------------------------------------------------------------
// Running the programs

struct Session {
    Settings settings;
    std::string display;
    // Holds the data folders, scripts and asset output of this run, and is removed whole when Main
    // ends.
    fs::path scratch;
    fs::path errors;  // what the children print on stderr
    // Timed frames, of the game and of the bare window alike, run pinned to this one core so that
    // their ratio compares like with like.
    int frameCore = 0;
    // AssetTable reads entries 0 and 1 without checking, so there must be at least two.
    std::vector<int> assetCores;
    // Shared by Fresh and WriteScript and raised before each use, so no two paths of a run
    // collide: data-1, then script-2.txt, then data-3.
    int serial = 0;

    std::map<std::string, std::string> Env(std::map<std::string, std::string> more = {}) const {
        // Set last, so the session's display wins over a DISPLAY the caller passed in `more`.
        more["DISPLAY"] = display;
        return more;
    }
    fs::path Fresh(const std::string& what) {
        const fs::path p = scratch / (what + "-" + std::to_string(++serial));
        fs::create_directories(p);
        return p;
    }
    fs::path WriteScript(const std::string& text) {
        const fs::path p = scratch / ("script-" + std::to_string(++serial) + ".txt");
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before a child is given the path.
        std::ofstream(p) << text;
        return p;
    }
};

// Sorts its own copy. For an even count it takes the upper of the two middle values rather than
// their mean: {3, 1, 4, 2} gives 3. An empty list gives NAN, which Fixed prints as a dash.
double Median(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Picks a measured value by rank, without interpolating: 150 frames at p = 0.95 give index 142
// (142.5 cut down). At p = 1 the index equals the size and is clamped to the last element, which
// is how callers ask for the maximum.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// The game on a data folder of its own: a fresh one (its very first launch) unless one is given.
std::vector<std::string> GameArgs(const std::string& renderer, Session& s, const fs::path& data = {}) {
    // Each call without `data` makes a new folder, so a caller that wants several runs on the same
    // data has to build the arguments once and reuse them, as MedianFirstPaint does.
    return {MEADOW_GAME_BINARY, "--renderer", renderer, "--data-dir", (data.empty() ? s.Fresh("data") : data).string()};
}

std::vector<std::string> BareArgs(const std::string& renderer) { return {MEADOW_BARE_WINDOW, "--renderer", renderer}; }

// Milliseconds from the start of the program to the line saying its first frame is shown.
std::optional<double> FirstPaint(const std::vector<std::string>& args, Session& s) {
    Child child;
    // Taken before Start, so creating the process counts towards the first paint.
    const auto start = Clock::now();
    if (!child.Start(args, s.Env({{"MEADOW_REPORT_STARTUP", "1"}}), {}, s.errors)) return std::nullopt;
    // The 20 s limit applies to each line, not to the whole wait. Other output is skipped until
    // the line that starts with the marker.
    while (auto line = child.ReadLine(seconds(20)))
        if (line->rfind("first frame presented", 0) == 0)
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Reached when the program ended or fell silent without showing a frame.
    return std::nullopt;
}

std::optional<double> MedianFirstPaint(const std::vector<std::string>& args, Session& s) {
    FirstPaint(args, s);  // the disk cache warmed
    std::vector<double> ms;
    // Runs that fail are left out, so the median may rest on fewer than paintRuns values. Only
    // when none succeeds is there no result.
    for (int i = 0; i < s.settings.paintRuns; ++i)
        if (auto t = FirstPaint(args, s)) ms.push_back(*t);
    if (ms.empty()) return std::nullopt;
    return Median(ms);
}

// The NAN defaults stand for "not measured": they pass through Ratio and Fixed as dashes, and a
// goal compared with them comes out as not met.
struct Idle {
    double cpuPercent = NAN;
    double rssMb = NAN;
    int threads = 0;
};

// A program left alone once it has shown its first frame.
Idle IdleProgram(const std::vector<std::string>& args, Session& s) {
    Child child;
    Idle idle;
    if (!child.Start(args, s.Env({{"MEADOW_REPORT_STARTUP", "1"}}), {}, s.errors)) return idle;
    while (auto line = child.ReadLine(seconds(20)))
        if (line->rfind("first frame presented", 0) == 0) break;
    // Lets the work of starting up die down, so that it does not count as idle CPU.
    std::this_thread::sleep_for(std::chrono::duration<double>(s.settings.settle));
    const auto before = ReadProcess(child.pid());
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(s.settings.idle));
    const auto after = ReadProcess(child.pid());
    // The wall time is measured rather than taken from the setting, since a sleep may last longer
    // than asked.
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    if (before && after) {
        // CPU time is summed over all threads and given as a share of one core, so it can pass
        // 100. For example, 0.4 s of CPU over 20 s is 2 %, exactly the goal for the home.
        idle.cpuPercent = 100 * (after->cpuSeconds - before->cpuSeconds) / wall;
        idle.rssMb = static_cast<double>(after->rssKb) / 1024;
        idle.threads = after->threads;
    }
    return idle;
}

// Frame time of the bare window, pinned to the same core as RunScene's runs. The window works out
// the median itself over its 300 frames, and only that printed line is read. NAN if it cannot
// start or never prints it.
double BareFrameMs(const std::string& renderer, Session& s) {
    Child child;
    auto args = BareArgs(renderer);
    args.insert(args.end(), {"--frames", "300"});
    if (!child.Start(args, s.Env(), {s.frameCore}, s.errors)) return NAN;
    for (const auto& line : child.ReadToEnd(seconds(60))) {
        double median = 0;
        if (std::sscanf(line.c_str(), "frame ms median %lf", &median) == 1) return median;
    }
    return NAN;
}

// What meadow_scene_run reported.
struct SceneRun {
    std::string error;
    std::string renderer;
    std::vector<double> frames;
    std::optional<double> sceneChangeMs;
    double cpuPercent = NAN;
    double stepsPerSecond = NAN;
    int threads = 0;
    double peakRssMb = NAN;
    std::vector<std::pair<double, double>> rss;  // seconds, MB
    std::vector<double> heap;                     // MB of the heap in use, at the same times
};

// Starts meadow_scene_run on `script`; `core` pins it.
bool StartSceneRun(Child& child, const std::string& suite, const std::string& renderer, const std::string& script,
                   const std::vector<std::string>& extra, const std::vector<int>& cores, Session& s) {
    std::vector<std::string> args{MEADOW_SCENE_RUN, "--suite", suite, "--renderer", renderer, "--script",
                                  s.WriteScript(script).string()};
    // The extra options go after the script, which is how the idle and soak runs turn the same
    // program to another kind of measurement.
    args.insert(args.end(), extra.begin(), extra.end());
    return child.Start(args, s.Env(), cores, s.errors);
}

// Reads the report until the child exits or is killed at the timeout. The first word of each line
// says what the rest holds, and unknown words are ignored. Fields whose line never came keep their
// NAN, zero or empty defaults, which the tables show as such.
SceneRun ReadSceneRun(Child& child, seconds timeout) {
    SceneRun run;
    for (const auto& line : child.ReadToEnd(timeout)) {
        std::istringstream in(line);
        std::string key;
        in >> key;
        if (key == "error") {
            // The space after the key stays in the text, so "failed:" + error reads properly. The
            // error texts set in this code start with a space for the same reason.
            std::getline(in, run.error);
        } else if (key == "renderer") {
            // The leading space is skipped here, and the rest of the line is kept whole because
            // the name may contain spaces.
            std::getline(in >> std::ws, run.renderer);
        } else if (key == "frames") {
            // The count is read only to step over it; the number of frames comes from the values
            // that follow.
            std::size_t n = 0;
            in >> n;
            for (double ms; in >> ms;) run.frames.push_back(ms);
        } else if (key == "scene-change") {
            std::string from, to;
            double ms = 0;
            // Only the first scene change is kept; later ones in the same run do not overwrite it.
            if (in >> from >> to >> ms && !run.sceneChangeMs) run.sceneChangeMs = ms;
        } else if (key == "cpu") {
            // `word` swallows the labels between the numbers, so the order is fixed: CPU share,
            // steps a second, threads.
            std::string word;
            in >> run.cpuPercent >> word >> run.stepsPerSecond >> word >> run.threads;
        } else if (key == "rss") {
            // When the line ends after the RSS, the heap reads fail before touching heapKb, so it
            // stays NAN and prints as a dash.
            double t = 0, kb = 0, heapKb = NAN;
            std::string word;
            in >> t >> kb >> word >> heapKb;
            run.rss.push_back({t, kb / 1024});
            // Pushed together with the RSS, so that index i in both lists is the same sample.
            run.heap.push_back(heapKb / 1024);
        } else if (key == "peak-rss") {
            double kb = 0;
            in >> kb;
            run.peakRssMb = kb / 1024;
        }
    }
    // Catches a program that ended without an error line of its own. Either frames or a peak RSS
    // is enough for the run to count as reported.
    if (run.error.empty() && run.frames.empty() && !std::isfinite(run.peakRssMb))
        run.error = " meadow_scene_run reported nothing (see the log)";
    return run;
}

SceneRun RunScene(const std::string& suite, const std::string& renderer, const std::string& script, Session& s) {
    Child child;
    // The failure travels in `error` like one the program reports itself, so callers have a single
    // thing to check.
    if (!StartSceneRun(child, suite, renderer, script, {}, {s.frameCore}, s)) return {.error = " cannot start"};
    return ReadSceneRun(child, seconds(900));
}

std::optional<double> AssetBuildSeconds(Session& s) {
    // A new, empty folder each time, which is what makes this a build from scratch.
    const fs::path out = s.Fresh("assets");
    Child child;
    const auto start = Clock::now();
    // The build gets no DISPLAY from the session. The cores it may use match its two jobs.
    if (!child.Start({MEADOW_ASSETGEN, "--out", out.string(), "--content", MEADOW_ASSETGEN_CONTENT, "--icons",
                      MEADOW_ASSETGEN_ICONS, "--jobs", "2"},
                     {}, s.assetCores, s.errors))
        return std::nullopt;
    child.ReadToEnd(seconds(600));
    const double t = std::chrono::duration<double>(Clock::now() - start).count();
    std::error_code error;
    // An empty output folder is taken as a failed build, so its time is not reported.
    if (fs::is_empty(out, error)) return std::nullopt;
    return t;
}

// ---------------------------------------------------------------------------------------------
// The table

std::string Fixed(double v, int decimals) {
    // The one place where missing figures become text. Callers can do arithmetic on NAN freely and
    // still get a dash.
    if (!std::isfinite(v)) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

std::string Ratio(double game, double bare) {
    // A ratio needs both figures and a positive divisor. Below ten it gets two decimals, from
    // there on none: 150 against 100 is "1.50x", 1200 against 100 is "12x".
    if (!std::isfinite(game) || !std::isfinite(bare) || bare <= 0) return "-";
    return Fixed(game / bare, game / bare < 10 ? 2 : 0) + "x";
}

std::string Verdict(bool met) { return met ? "met" : "NOT MET"; }

// Collects rows and prints them as a Markdown table with aligned columns. Nothing is written until
// Print, because the widths depend on every row. The header is row 0, and rows may be shorter than
// it.
class Table {
public:
    explicit Table(std::vector<std::string> header) { m_rows.push_back(std::move(header)); }
    void Add(std::vector<std::string> row) { m_rows.push_back(std::move(row)); }
    void Print() const {
        std::vector<std::size_t> widths;
        for (const auto& row : m_rows)
            for (std::size_t i = 0; i < row.size(); ++i) {
                // Columns are added as longer rows turn up, so the widest row sets their number.
                if (widths.size() <= i) widths.push_back(0);
                widths[i] = std::max(widths[i], row[i].size());
            }
        for (std::size_t r = 0; r < m_rows.size(); ++r) {
            std::string line = "|";
            for (std::size_t i = 0; i < widths.size(); ++i) {
                // A short row, such as the two cells Soak adds for a failed screen, is filled up
                // with blanks.
                const std::string cell = i < m_rows[r].size() ? m_rows[r][i] : "";
                line += " " + cell + std::string(widths[i] - cell.size(), ' ') + " |";
            }
            std::cout << line << "\n";
            if (r == 0) {
                std::string rule = "|";
                // Two more than the column width, for the space on either side of a cell: a width
                // of 5 gives 7 dashes.
                for (std::size_t w : widths) rule += std::string(w + 2, '-') + "|";
                std::cout << rule << "\n";
            }
        }
        // Leaves a blank line after the table and flushes, so a finished table shows while the
        // next one is being measured.
        std::cout << std::endl;
    }

private:
    std::vector<std::vector<std::string>> m_rows;
};

// Pairs of suite name and scene name, letters first. With `builtOnly`, scenes without a screen are
// dropped; FrameTable asks for all of them so that it can list the missing ones.
std::vector<std::pair<std::string, std::string>> SuiteScenes(bool builtOnly) {
    std::vector<std::pair<std::string, std::string>> scenes;
    for (const auto& [suite, name] : {std::pair{Suite::Letters, "letters"}, std::pair{Suite::Memory, "memory"}})
        for (const std::string& scene : SceneNames(suite))
            if (!builtOnly || HasScreen(suite, scene)) scenes.push_back({name, scene});
    return scenes;
}

bool Built(const std::string& suite, const std::string& scene) {
    // Any name other than "memory" is looked up among the letters.
    return HasScreen(suite == "memory" ? Suite::Memory : Suite::Letters, scene);
}

void ProgramTable(Session& s) {
    std::cout << "## The program beside the bare window\n\n";
    Table t({"figure", "renderer", "bare window", "this game", "ratio", "goal", ""});
    for (const std::string& r : kRenderers) {
        const auto bare = MedianFirstPaint(BareArgs(r), s);
        // As a child starts it: on the data folder of the runs before (the warm-up made it). The
        // very first launch also writes the settings out.
        const auto game = MedianFirstPaint(GameArgs(r, s, s.Fresh("data")), s);
        const auto first = FirstPaint(GameArgs(r, s), s);
        // A missing measurement becomes NAN, so its cells show a dash and the goal reads as not
        // met, since comparisons with NAN are false.
        const double b = bare.value_or(NAN), g = game.value_or(NAN), f = first.value_or(NAN);
        t.Add({"first paint (ms, median of " + std::to_string(s.settings.paintRuns) + ")", r, Fixed(b, 0), Fixed(g, 0),
               Ratio(g, b), "<= 2x", r == "software" ? Verdict(g <= 2 * b) : ""});
        t.Add({"first paint, the very first launch (ms)", r, Fixed(b, 0), Fixed(f, 0), Ratio(f, b), "", ""});
    }
    for (const std::string& r : kRenderers) {
        const Idle bare = IdleProgram(BareArgs(r), s);
        // GameArgs is given no folder here, so the home is measured on the state of a first
        // launch.
        const Idle game = IdleProgram(GameArgs(r, s), s);
        t.Add({"RSS on the home (MB)", r, Fixed(bare.rssMb, 1), Fixed(game.rssMb, 1), Ratio(game.rssMb, bare.rssMb),
               "<= 40 MB", r == "software" ? Verdict(game.rssMb <= 40) : ""});
        t.Add({"CPU on the home, hint finger looping (% of a core, " + Fixed(s.settings.idle, 0) + " s)", r,
               Fixed(bare.cpuPercent, 2), Fixed(game.cpuPercent, 2), "-", "<= 2 %",
               r == "software" ? Verdict(game.cpuPercent <= 2) : ""});
        t.Add({"threads", r, std::to_string(bare.threads), std::to_string(game.threads),
               Ratio(game.threads, bare.threads), "", ""});
    }
    t.Print();
}

// Needs an entry for both renderers in `bareFrame`, because at() throws on a missing one; Main
// fills them before calling. Each moment runs once per renderer, then the software runs are
// repeated up to frameRuns in total.
void FrameTable(Session& s, const std::map<std::string, double>& bareFrame) {
    std::cout << "## Every screen at its busiest: update, draw and present of one frame, one core (ms)\n\n"
              << "p95 / max over the timed frames (software: the median of " << s.settings.frameRuns
              << " runs; peak RSS: the highest); the bare window's frame (a clear and a present) is "
              << Fixed(bareFrame.at("software"), 2) << " ms (software), " << Fixed(bareFrame.at("accelerated"), 2)
              << " ms (accelerated).\n\n";
    Table t({"suite", "scene", "moment", "frames", "software p95 / max", "x bare", "accelerated p95 / max",
             "peak RSS, software (MB)", "<= 4 ms", "<= 40 MB"});
    for (const auto& [suite, scene] : SuiteScenes(false)) {
        if (!s.settings.suite.empty() && suite != s.settings.suite) continue;
        if (!Built(suite, scene)) {
            t.Add({suite, scene, "not built yet", "", "", "", "", "", "", ""});
            continue;
        }
        std::vector<SceneMoment> moments;
        for (const SceneMoment& m : SceneMoments())
            if (m.suite == suite && m.scene == scene) moments.push_back(m);
        // A built screen without a moment still gets a row. The empty script makes it run AsOpened
        // below, and the words "as it opens" keep the "not written yet" note from being added.
        if (moments.empty()) moments.push_back({suite, scene, "as it opens (no moment given)", ""});
        for (const SceneMoment& m : moments) {
            const std::string what = m.script.empty() && m.what.find("as it opens") == std::string::npos
                                         ? m.what + " (not written yet: as it opens)"
                                         : m.what;
            const std::string script = m.script.empty() ? AsOpened(scene) : m.script;
            std::map<std::string, SceneRun> runs;
            for (const std::string& r : kRenderers) runs[r] = RunScene(suite, r, script, s);
            // The machine is shared: the software figures are the median of a few runs of the moment.
            SceneRun& sw = runs["software"];
            // The first software run already counts as one of frameRuns, so the loop starts at 1.
            // With the default of 3 it adds two runs, and a failed first run adds none.
            std::vector<double> p95s{Percentile(sw.frames, 0.95)}, maxima{Percentile(sw.frames, 1)};
            for (int again = 1; again < s.settings.frameRuns && sw.error.empty(); ++again) {
                const SceneRun more = RunScene(suite, "software", script, s);
                p95s.push_back(Percentile(more.frames, 0.95));
                maxima.push_back(Percentile(more.frames, 1));
                // Memory takes the highest run rather than the median, since its goal is an upper
                // limit.
                sw.peakRssMb = std::max(sw.peakRssMb, more.peakRssMb);
            }
            // The medians of the runs' p95s and of their maxima are taken separately, so the two
            // figures in a cell may come from different runs.
            const double p95 = Median(p95s), worst = Median(maxima);
            auto cell = [](const SceneRun& run, double p, double most) {
                if (!run.error.empty()) return "failed:" + run.error;
                return Fixed(p, 2) + " / " + Fixed(most, 2);
            };
            const SceneRun& gl = runs["accelerated"];
            t.Add({suite, scene, what, std::to_string(sw.frames.size()), cell(sw, p95, worst),
                   Ratio(p95, bareFrame.at("software")),
                   cell(gl, Percentile(gl.frames, 0.95), Percentile(gl.frames, 1)), Fixed(sw.peakRssMb, 1),
                   sw.error.empty() ? Verdict(p95 <= 4) : "", sw.error.empty() ? Verdict(sw.peakRssMb <= 40) : ""});
        }
    }
    t.Print();
}

void IdleTable(Session& s) {
    std::cout << "## Screens left alone: CPU over " << Fixed(s.settings.idle, 0)
              << " s as played (% of a core), and frames stepped a second\n\n";
    Table t({"suite", "scene", "state", "software CPU %", "frames/s", "accelerated CPU %", "frames/s", "threads (sw)",
             "goal"});
    auto screens = IdleScreens(SuiteScenes(true));
    // With a suite given, the other suite's screens are dropped before the jobs are made, so they
    // are never started.
    if (!s.settings.suite.empty())
        screens.erase(std::remove_if(screens.begin(), screens.end(),
                                     [&](const IdleScreen& screen) { return screen.suite != s.settings.suite; }),
                      screens.end());
    // A few at a time: each measures its own CPU time, which the others do not change.
    constexpr std::size_t kTogether = 4;
    // Indexed like `screens`, then keyed by renderer, so that results land in the right row
    // whatever batch they ran in.
    std::vector<std::map<std::string, SceneRun>> results(screens.size());
    std::vector<std::pair<std::size_t, std::string>> jobs;
    // One job per screen and renderer: 5 screens make 10 jobs, run in batches of 4, 4 and 2.
    for (std::size_t i = 0; i < screens.size(); ++i)
        for (const std::string& r : kRenderers) jobs.push_back({i, r});
    const std::vector<std::string> idleArgs{"--idle", Fixed(s.settings.idle, 0)};
    for (std::size_t first = 0; first < jobs.size(); first += kTogether) {
        // Child can be neither copied nor moved, so the vector holds pointers to them.
        std::vector<std::unique_ptr<Child>> children;
        for (std::size_t j = first; j < std::min(jobs.size(), first + kTogether); ++j) {
            children.push_back(std::make_unique<Child>());
            const IdleScreen& screen = screens[jobs[j].first];
            StartSceneRun(*children.back(), screen.suite, jobs[j].second, screen.script, idleArgs, {}, s);
        }
        // The whole batch is started before the first read, so its programs run side by side.
        // Reading each to its end also holds back the next batch until this one is done.
        for (std::size_t j = first; j < std::min(jobs.size(), first + kTogether); ++j)
            results[jobs[j].first][jobs[j].second] = ReadSceneRun(*children[j - first], seconds(300));
    }
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const IdleScreen& screen = screens[i];
        const SceneRun& sw = results[i]["software"];
        const SceneRun& gl = results[i]["accelerated"];
        // Recognised by the wording of IdleScreens' description, so changing "hint finger" there
        // would change the goal applied here.
        const bool home = screen.what.find("hint finger") != std::string::npos;
        // Less than one step a second counts as still, and only such screens are held to the 0.3 %
        // goal. A screen that steps more often is listed as "animates", without a verdict.
        const bool still = sw.stepsPerSecond < 1;
        std::string goal = home ? "<= 2 %: " + Verdict(sw.cpuPercent <= 2)
                                : still ? "still, <= 0.3 %: " + Verdict(sw.cpuPercent <= 0.3) : "animates";
        // A failed software run replaces whatever goal its empty figures led to above.
        if (!sw.error.empty()) goal = "failed:" + sw.error;
        t.Add({screen.suite, screen.scene, screen.what, Fixed(sw.cpuPercent, 2), Fixed(sw.stepsPerSecond, 1),
               Fixed(gl.cpuPercent, 2), Fixed(gl.stepsPerSecond, 1), std::to_string(sw.threads), goal});
    }
    t.Print();
}

void SceneChangeTable(Session& s) {
    std::cout << "## Scene changes: the frame that builds the next screen and draws it, one core (ms)\n\n";
    Table t({"button", "software", "accelerated", "goal: <= 50 ms"});
    for (const MenuButton& b : MenuButtons()) {
        if (!s.settings.suite.empty() && b.suite != s.settings.suite) continue;
        std::map<std::string, SceneRun> runs;
        // TapScript brings the game to the button's scene and then taps it. The figure shown is
        // the scene change reported by that run.
        for (const std::string& r : kRenderers) runs[r] = RunScene(b.suite, r, TapScript(b), s);
        auto cell = [](const SceneRun& run) {
            if (!run.error.empty()) return "failed:" + run.error;
            return run.sceneChangeMs ? Fixed(*run.sceneChangeMs, 1) : std::string("no change");
        };
        const auto& sw = runs["software"];
        // Without a measured change there is no verdict, and the first cell says "no change" or
        // why the run failed.
        t.Add({b.what, cell(sw), cell(runs["accelerated"]),
               sw.sceneChangeMs ? Verdict(*sw.sceneChangeMs <= 50) : ""});
    }
    t.Print();
}

void AssetTable(Session& s) {
    std::cout << "## The asset build from scratch, two cores\n\n";
    Table t({"figure", "seconds", "goal"});
    const auto took = AssetBuildSeconds(s);
    t.Add({"assetgen --jobs 2 on cores " + std::to_string(s.assetCores[0]) + "," + std::to_string(s.assetCores[1]),
           took ? Fixed(*took, 1) : "failed", took ? "<= 10 s: " + Verdict(*took <= 10) : ""});
    t.Print();
}

// The read and write screens on auto-play for `seconds` each, side by side, their memory each minute.
int Soak(Session& s) {
    // Both screens are reached through the menu, by the same steps up to the last tap.
    const std::string toMenu = "advance 0.5\ntap PlayButton\nadvance 0.4\nexpect-scene ModeScene\nadvance 1\n";
    const std::vector<std::pair<std::string, std::string>> screens{
        {"read", toMenu + "tap ReadButton\nadvance 1\n"}, {"write", toMenu + "tap WriteUpperButton\nadvance 1\n"}};
    std::vector<std::unique_ptr<Child>> children;
    for (const auto& [what, script] : screens) {
        children.push_back(std::make_unique<Child>());
        // Both are started before either is read, so the soak takes about its length once, not
        // twice. They are not pinned to a core.
        StartSceneRun(*children.back(), "letters", "software", script, {"--soak", Fixed(s.settings.soak, 0)}, {}, s);
    }
    std::cout << "## Memory over " << Fixed(s.settings.soak / 60, 0)
              << " minutes of auto-play in the window, software renderer (RSS, MB)\n\n";
    Table t({"screen", "first minute", "last minute", "lowest", "highest", "growth"});
    for (std::size_t i = 0; i < screens.size(); ++i) {
        // The 300 s on top of the soak leave room for starting up and for the steps that lead to
        // the screen.
        const SceneRun run = ReadSceneRun(*children[i], seconds(static_cast<long>(s.settings.soak) + 300));
        if (run.rss.empty()) {
            t.Add({screens[i].first, "failed:" + run.error});
            continue;
        }
        // Starting values beyond any real sample, so the first one replaces both.
        double low = 1e9, high = 0;
        for (const auto& [t0, mb] : run.rss) low = std::min(low, mb), high = std::max(high, mb);
        // Growth is the last sample minus the first, not highest minus lowest: 31.0 at first and
        // 31.4 at the end give 0.4, whatever peak lay between.
        t.Add({screens[i].first, Fixed(run.rss.front().second, 1), Fixed(run.rss.back().second, 1), Fixed(low, 1),
               Fixed(high, 1), Fixed(run.rss.back().second - run.rss.front().second, 1)});
        // The full series are printed as each screen is read, ahead of the table, which comes out
        // only after the loop.
        std::cout << screens[i].first << ", RSS:";
        for (const auto& [t0, mb] : run.rss) std::cout << " " << Fixed(mb, 1);
        std::cout << "\n" << screens[i].first << ", heap in use:";
        for (double mb : run.heap) std::cout << " " << Fixed(mb, 1);
        std::cout << "\n";
    }
    std::cout << "\n";
    t.Print();
    return 0;
}

// Sets up in a fixed order: options, display, scratch folder, log, cores. The tables take all of
// these from the session. Returns 2 for a bad command line, 1 without a display, and otherwise 0;
// goals that are not met show only in the table.
int Main(int argc, char** argv) {
    Session s;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Options apply in the order given. One that needs a value but comes last fails its `i + 1
        // < argc` test and ends at the usage text.
        if (a == "--quick") {
            s.settings.paintRuns = 1;
            s.settings.frameRuns = 1;
            s.settings.settle = 2;
            s.settings.idle = 5;
        } else if (a == "--no-assets") {
            s.settings.assets = false;
        } else if (a == "--only" && i + 1 < argc) {
            s.settings.only = argv[++i];
        } else if (a == "--suite" && i + 1 < argc) {
            s.settings.suite = argv[++i];
        } else if (a == "--soak" && i + 1 < argc) {
            s.settings.soak = std::atof(argv[++i]);
        } else {
            std::cerr << "usage: meadow_bench_table [--quick] [--no-assets] [--only program|screens|changes|idle|assets]"
                         " [--suite letters|memory] | --soak SECONDS\n";
            return 2;
        }
    }
    // Held until Main returns, since every program that opens a window is pointed at it through
    // Session::Env.
    testing::VirtualDisplay display;
    if (display.name().empty()) {
        std::cerr << "meadow_bench_table: no display: " << display.why() << "\n";
        return 1;
    }
    s.display = display.name();
    // The process id keeps the files of two benchmarks running at once apart.
    s.scratch = fs::temp_directory_path() / ("meadow-bench-table-" + std::to_string(::getpid()));
    fs::create_directories(s.scratch);
    // Kept outside the scratch folder, so that it is still there to read after the clean-up below.
    s.errors = fs::temp_directory_path() / "meadow-bench-table.log";
    // Emptied here because the children only append to it, and what an earlier run left would mix
    // with this one's.
    std::ofstream(s.errors, std::ios::trunc).flush();
    // Measured before any program starts, so the benchmark's own load does not sway the choice.
    const std::vector<int> cores = CoresByLoad(milliseconds(500));
    s.frameCore = cores.front();
    // The next two idlest cores, clamped to the last on small machines. An order of 3, 1, 0, 2
    // gives frames core 3 and assets 1 and 0; with only two cores, both entries name the second.
    s.assetCores = {cores[std::min<std::size_t>(1, cores.size() - 1)], cores[std::min<std::size_t>(2, cores.size() - 1)]};

    int status = 0;
    if (s.settings.soak > 0) {
        status = Soak(s);
    } else {
        std::cout << "# Crayon Meadow beside a bare SDL2 window\n\n"
                  << std::thread::hardware_concurrency() << " cores; one-core figures on core " << s.frameCore
                  << ", the idlest when the run began; an Xvfb display of 1280x800x24; the release build.\n";
        // A short run with the renderer left on "auto", only to learn which one the game picks for
        // itself.
        Child probe;
        StartSceneRun(probe, "letters", "auto", "advance 0.1\n", {}, {}, s);
        std::cout << "Left to choose, the game draws with " << ReadSceneRun(probe, seconds(60)).renderer << ".\n\n";
        auto wanted = [&](const char* table) { return s.settings.only.empty() || s.settings.only == table; };
        std::map<std::string, double> bareFrame;
        // Measured whichever table was asked for.
        for (const std::string& r : kRenderers) bareFrame[r] = BareFrameMs(r, s);
        if (wanted("program")) ProgramTable(s);
        if (wanted("screens")) FrameTable(s, bareFrame);
        if (wanted("changes")) SceneChangeTable(s);
        if (wanted("idle")) IdleTable(s);
        if (s.settings.assets && wanted("assets")) AssetTable(s);
        std::cout << "What the programs printed on stderr: " << s.errors.string() << "\n";
    }
    std::error_code error;
    // The error_code form does not throw, so a file that cannot be removed does not spoil a
    // finished run.
    fs::remove_all(s.scratch, error);
    return status;
}

}  // namespace
}  // namespace meadow::bench

int main(int argc, char** argv) { return meadow::bench::Main(argc, argv); }
