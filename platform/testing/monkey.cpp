/*
 * Plays random input on one scene through a Driver and samples how much the world holds, so that a
 * leak shows as growth between samples. RunMonkey starts the game and hands its driver to a
 * Monkey, whose Run alternates random actions with fresh loads and counts until the game time is
 * used up. Each sample is taken on a newly loaded, settled scene, which makes the samples
 * comparable. GrowthProblem then judges the finished report and needs no running game.
 */
#include "platform/testing/monkey.h"

#include <algorithm>
#include <exception>
#include <random>

#include "platform/testing/driver.h"

namespace meadow::testing {
namespace {

// How long a freshly loaded screen is left alone before it is counted.
constexpr double kSettleSeconds = 3;
// A grown-up's hold is two seconds; a long press lasts a little longer.
constexpr double kLongPressSeconds = 2.5;
// What a random moment may leave over on a settled screen.
constexpr std::size_t kObjectSlack = 8;
constexpr std::size_t kRoutineSlack = 4;

// Keeps the options and the driver by reference, so both must outlive it, as they do in RunMonkey.
class Monkey {
public:
    Monkey(const MonkeyOptions& options, Driver& driver)
        : m_options(options), m_driver(driver), m_random(options.seed) {}

    void Run(MonkeyReport& report) {
        // As the app starts: at the suite's first scene, which makes the objects a run keeps (the
        // frame's persistent ones), so they are there before the first count.
        const std::string& first = m_driver.world().firstScene();
        if (!first.empty() && first != m_options.scene) {
            m_driver.world().LoadSceneNow(first);
            Wait(kSettleSeconds);
        }
        Settle(report);
        // Elapsed time includes loading and settling. With the defaults of 60 and 30 seconds,
        // counts come at the start, past 30 and past 60: just the three that GrowthProblem needs.
        double nextCount = m_options.checkEvery;
        while (m_elapsed < m_options.seconds) {
            Act(report);
            if (m_driver.world().sceneName() != m_options.scene) {
                ++report.returns;
                m_driver.world().LoadSceneNow(m_options.scene);
                Wait(m_options.step);
            }
            // The second test takes a count when time runs out, whatever checkEvery is, so the
            // last actions are counted too.
            if (m_elapsed >= nextCount || m_elapsed >= m_options.seconds) {
                Settle(report);
                nextCount += m_options.checkEvery;
            }
        }
    }

private:
    // Loads the screen afresh, lets it settle and counts.
    void Settle(MonkeyReport& report) {
        m_driver.world().LoadSceneNow(m_options.scene);
        Wait(kSettleSeconds);
        World& world = m_driver.world();
        report.counts.push_back({m_elapsed, world.objectCount(), world.componentCount(), world.routines().Count(),
                                 m_options.heapBytes ? m_options.heapBytes() : 0});
    }

    void Wait(double seconds) {
        m_driver.Advance(seconds);
        // Adds at least one step, since a driver step lets at least one frame pass.
        m_elapsed += std::max(seconds, m_options.step);
    }

    Vec2 RandomPoint() {
        const Vec2 size = m_driver.world().screenSize();
        // The screen is 720 units high and its width follows its shape: 1280 by 720 pixels gives a
        // half width of 640, 960 by 720 gives 480.
        const float halfWidth = 720.0f * size.x / size.y / 2, halfHeight = 360.0f;
        std::uniform_real_distribution<float> x(-halfWidth, halfWidth), y(-halfHeight, halfHeight);
        // Braces evaluate from left to right, so x is drawn before y and a seed repeats its
        // points.
        return {x(m_random), y(m_random)};
    }

    void Act(MonkeyReport& report) {
        std::uniform_real_distribution<double> unit(0, 1);
        const double what = unit(m_random);
        const Vec2 at = RandomPoint();
        // Seven actions in ten are taps, a quarter are drags and the remaining twentieth are long
        // presses.
        if (what < 0.7) {
            m_driver.Tap(at);
            ++report.taps;
        } else if (what < 0.95) {
            const double seconds = 0.1 + unit(m_random);
            m_driver.Drag(Target{{}, at}, Target{{}, RandomPoint()}, seconds);
            // Drag spends game time without going through Wait, so its time is added here.
            m_elapsed += seconds;
            ++report.drags;
        } else {
            m_driver.Press(at);
            Wait(kLongPressSeconds);
            m_driver.Release();
            ++report.longPresses;
        }
        Wait(0.05 + 0.6 * unit(m_random));
    }

    const MonkeyOptions& m_options;
    Driver& m_driver;
    std::mt19937 m_random;
    double m_elapsed = 0;
};

std::string Grew(const char* what, std::size_t most, std::size_t last) {
    return std::string(what) + " grew from at most " + std::to_string(most) + " to " + std::to_string(last);
}

}  // namespace

MonkeyReport RunMonkey(const MonkeyOptions& options) {
    MonkeyReport report;
    report.scene = options.scene;
    try {
        Driver driver({.registerScenes = options.registerScenes, .scene = options.scene, .seed = options.seed,
                       .step = options.step});
        Monkey(options, driver).Run(report);
    } catch (const std::exception& escaped) {
        // The report is declared outside the try, so counts taken before the exception survive
        // beside the error.
        report.error = escaped.what();
    }
    return report;
}

std::string GrowthProblem(const MonkeyReport& report, std::size_t heapSlackBytes) {
    if (report.counts.size() < 3) return "too few counts to tell (" + std::to_string(report.counts.size()) + ")";
    MonkeyCount most = report.counts[1];
    // Starts from the second count and stops short of the last. With exactly three counts the loop
    // does not run, and the third is compared with the second alone.
    for (std::size_t i = 2; i + 1 < report.counts.size(); ++i) {
        const MonkeyCount& c = report.counts[i];
        most = {0, std::max(most.objects, c.objects), std::max(most.components, c.components),
                std::max(most.routines, c.routines), std::max(most.heapBytes, c.heapBytes)};
    }
    const MonkeyCount& last = report.counts.back();
    // Adding the slack avoids an unsigned subtraction that would wrap when a count shrinks. A most
    // of 100 objects lets 108 pass and reports 109; components get four times the slack, 32.
    if (last.objects > most.objects + kObjectSlack) return Grew("objects", most.objects, last.objects);
    if (last.components > most.components + 4 * kObjectSlack) return Grew("components", most.components, last.components);
    if (last.routines > most.routines + kRoutineSlack) return Grew("timed sequences", most.routines, last.routines);
    if (last.heapBytes > most.heapBytes + heapSlackBytes) return Grew("heap bytes", most.heapBytes, last.heapBytes);
    return {};
}

}  // namespace meadow::testing
