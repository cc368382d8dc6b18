/*
 * Parses a stroke path into words and turns its commands into a list of points. Sample takes one
 * command word at a time, and the command's method then consumes its own numbers, so all of them
 * share the position m_next. Curves and arcs continue from the last point in the list, which is
 * why drawing order matters. The first problem ends the reading with a StrokeFormatError that
 * quotes the whole path.
 */
#include "data/content/strokes/stroke_path.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "platform/core/decimal.h"

namespace meadow {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kArcStepDegrees = 3;   // chord error below 0.1 % of the radius
constexpr float kCurveStep = 1.5f;      // frame units per sampled piece of a Bezier curve
constexpr float kJoinTolerance = 0.5f;  // how far an arc may start from the current point
// Letters are drawn within about a hundred frame units; anything far beyond is no letter, and bounds
// on the numbers bound the sampling (a curve or arc of such numbers is a few thousand points at most).
constexpr float kMostCoordinate = 10000;
constexpr float kMostSweepDegrees = 720;
constexpr std::size_t kMostPoints = 100000;

class PathReader {
public:
    explicit PathReader(std::string_view path) : m_path(path) {
        std::istringstream words{std::string(path)};
        // Words are split at white space only, so "M 0 0" is read as three words while "M0 0"
        // fails with the unknown command 'M0'.
        for (std::string word; words >> word;) m_words.push_back(word);
    }

    std::vector<StrokePoint> Sample() {
        while (m_next < m_words.size()) {
            const std::string& command = m_words[m_next++];
            if (command == "M") Move();
            else if (command == "L") Line();
            else if (command == "C") Curve();
            else if (command == "A") Arc();
            else Fail("unknown command '" + command + "'");
        }
        if (m_points.empty()) Fail("empty path");
        return m_points;
    }

private:
    [[noreturn]] void Fail(const std::string& why) const {
        throw StrokeFormatError("stroke path \"" + std::string(m_path) + "\": " + why);
    }

    // Consumes one word. A command letter found where a number is due fails here, so a command
    // short of numbers cannot swallow the next one.
    float Number() {
        if (m_next >= m_words.size()) Fail("a number is missing at the end");
        const std::string& word = m_words[m_next++];
        const std::optional<float> value = ParseDecimalFloat(word);
        if (!value) Fail("'" + word + "' is not a number");
        if (std::fabs(*value) > kMostCoordinate) Fail("'" + word + "' is out of range");
        return *value;
    }

    StrokePoint NumberPair() {
        // x is read into a variable first because each call moves m_next on.
        float x = Number();
        return {x, Number()};
    }

    // Room for `pieces` more points, within the bound on a path's points.
    void Reserve(int pieces) {
        // Only a check, made before sampling, so an oversized curve is refused before its points
        // are added; no memory is set aside.
        if (m_points.size() + static_cast<std::size_t>(pieces) > kMostPoints) Fail("the path samples too many points");
    }

    void RequireStart(const char* command) const {
        if (m_points.empty()) Fail(std::string(command) + " before the first M");
    }

    void Move() {
        if (!m_points.empty()) Fail("M may only start a stroke; a new stroke is a new path");
        m_points.push_back(NumberPair());
    }

    void Line() {
        RequireStart("L");
        m_points.push_back(NumberPair());
    }

    void Curve() {
        RequireStart("C");
        // The declarations are evaluated from left to right, which matches the order of the pairs
        // in the text.
        StrokePoint p0 = m_points.back(), p1 = NumberPair(), p2 = NumberPair(), p3 = NumberPair();
        float hull = Distance(p0, p1) + Distance(p1, p2) + Distance(p2, p3);
        // The control polygon is never shorter than the curve, so its length bounds the sampled
        // pieces to 1.5 units on average. A polygon of 30 units gives 20 pieces; a tiny one still
        // gets 4.
        int pieces = std::max(4, static_cast<int>(std::ceil(hull / kCurveStep)));
        Reserve(pieces);
        // Starts at 1 because p0 is already the last point. At the final step t is exactly 1, so
        // the curve ends on p3 itself.
        for (int i = 1; i <= pieces; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(pieces), u = 1 - t;
            float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            m_points.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
        }
    }

    void Arc() {
        StrokePoint centre = NumberPair();
        float rx = Number(), ry = Number(), start = Number(), sweep = Number();
        if (rx <= 0 || ry <= 0) Fail("arc radii must be positive");
        if (sweep == 0) Fail("arc sweep must not be 0");
        if (std::fabs(sweep) > kMostSweepDegrees) Fail("arc sweep is more than two turns");
        auto at = [&](double degrees) {
            double radians = degrees * kPi / 180.0;
            return StrokePoint{static_cast<float>(centre.x + rx * std::cos(radians)),
                               static_cast<float>(centre.y + ry * std::sin(radians))};
        };
        // When the path already has points, this one serves only for the distance check and is not
        // added; the stroke runs on from the current point, which may be up to the tolerance away.
        StrokePoint first = at(start);
        if (m_points.empty()) {
            m_points.push_back(first);
        } else if (Distance(m_points.back(), first) > kJoinTolerance) {
            Fail("arc starts away from the current point");
        }
        // The count ignores the sign, which the loop below keeps for the direction: sweeps of 90
        // and -90 both give 30 pieces, one counter-clockwise and the other clockwise.
        int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / kArcStepDegrees)));
        Reserve(pieces);
        for (int i = 1; i <= pieces; ++i) m_points.push_back(at(start + static_cast<double>(sweep) * i / pieces));
    }

    // Refers to the caller's text, which must outlive the reader; used for error messages.
    std::string_view m_path;
    std::vector<std::string> m_words;
    size_t m_next = 0;
    std::vector<StrokePoint> m_points;
};

}  // namespace

std::vector<StrokePoint> SampleStrokePath(std::string_view path) { return PathReader(path).Sample(); }

}  // namespace meadow
