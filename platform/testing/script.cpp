/*
 * Turns the text of a driver script into a list of steps, without touching a game. ParseScript
 * takes one line at a time, picks a branch by the first word and accepts it only if the number and
 * form of the other words fit; small helpers read targets, numbers, colours and line ends into the
 * step. Reading stops at the first bad line, and the result then holds an error and no steps, so a
 * script is never half played.
 */
#include "platform/testing/script.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <sstream>

#include "platform/core/decimal.h"
#include "platform/io/path_rules.h"

namespace meadow::testing {
namespace {

// A comment that names the script's suite, so every way of playing a script (the tour, the tests,
// a window) plays it on its own suite.
constexpr std::string_view kSuiteLine = "# suite:";

std::string Trim(const std::string& s) {
    // Carriage returns count as blanks, so a script with Windows line endings reads the same.
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// A script's numbers (points, seconds, colours) are far below this; anything beyond is a typo or worse.
constexpr double kMostNumber = 1e6;

// A finite decimal number whatever the locale, of at most kMostNumber in size.
bool ParseNumber(const std::string& s, double& out) {
    // The cast matters because isspace is undefined for negative char values, which bytes outside
    // ASCII can have. On failure `out` keeps its old value.
    if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return false;
    const auto value = ParseDecimal(s);
    if (!value || std::fabs(*value) > kMostNumber) return false;
    out = *value;
    return true;
}

// "PATH" or "X,Y"
Target ParseTarget(const std::string& word) {
    Target t;
    const auto comma = word.find(',');
    double x = 0, y = 0;
    // Both sides of the first comma must be numbers to make a point: "10,-20" is a point, while
    // "Door,Left" stays a path. Nothing is refused here, so a mistyped point becomes a path.
    if (comma != std::string::npos && ParseNumber(word.substr(0, comma), x) && ParseNumber(word.substr(comma + 1), y))
        t.point = Vec2{static_cast<float>(x), static_cast<float>(y)};
    else
        t.path = word;
    return t;
}

// "X,Y"
std::optional<Vec2> ParsePoint(const std::string& word) {
    // Empty when the word reads as a path, which is how callers tell that a point was mistyped.
    const Target t = ParseTarget(word);
    return t.point;
}

// A finger number: 1, 2, ... (a hand's worth for each of a few children)
bool ParseFinger(const std::string& s, int& out) {
    double n = 0;
    // The range is tested before the cast, so the cast cannot overflow; the last test refuses
    // fractions such as 1.5.
    if (!ParseNumber(s, n) || n < 1 || n > 64 || n != static_cast<int>(n)) return false;
    out = static_cast<int>(n);
    return true;
}

// "R,G,B" or "R,G,B,A", each 0 to 1.
bool ParseColour(const std::string& s, ScriptStep& step) {
    std::vector<double> channels;
    std::istringstream in(s);
    for (std::string part; std::getline(in, part, ',');) {
        double v = 0;
        // An empty part is refused too, so "1,,0" fails.
        if (!ParseNumber(part, v)) return false;
        channels.push_back(v);
    }
    if (channels.size() != 3 && channels.size() != 4) return false;
    // Without a fourth channel alpha is set to 1, and hasAlpha records that the script did not ask
    // about it.
    step.colour = {static_cast<float>(channels[0]), static_cast<float>(channels[1]), static_cast<float>(channels[2]),
                   channels.size() == 4 ? static_cast<float>(channels[3]) : 1.0f};
    step.hasAlpha = channels.size() == 4;
    return true;
}

// "line-from=X,Y line-to=X,Y within=D", in any order; at least one end.
bool ParseLineEnds(const std::string& s, ScriptStep& step) {
    // The default tolerance goes in first, so a "within=" word simply replaces it.
    step.number = ScriptStep::kLineTolerance;
    std::istringstream in(s);
    for (std::string word; in >> word;) {
        double d = 0;
        // The assignment is part of the test: a point that cannot be read leaves the end empty, no
        // later test matches the word, and the whole check is refused. The substr offsets are the
        // lengths of the prefixes.
        if (word.rfind("line-from=", 0) == 0 && (step.lineFrom = ParsePoint(word.substr(10)))) continue;
        if (word.rfind("line-to=", 0) == 0 && (step.lineTo = ParsePoint(word.substr(8)))) continue;
        if (word.rfind("within=", 0) == 0 && ParseNumber(word.substr(7), d) && d >= 0) {
            step.number = static_cast<float>(d);
            continue;
        }
        return false;
    }
    return step.lineFrom || step.lineTo;
}

// Splits on spaces; the rest of the line after `keep` words stays whole (for texts with spaces).
std::vector<std::string> Words(const std::string& line, size_t keep) {
    // Takes at most keep - 1 single words, then the trimmed remainder as one. "type good morning"
    // with a keep of 2 gives "type" and "good morning"; blanks inside the remainder are kept.
    // Surplus words thus end up in the last entry instead of vanishing.
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (words.size() + 1 < keep && in >> w) words.push_back(w);
    std::string rest;
    std::getline(in, rest);
    rest = Trim(rest);
    if (!rest.empty()) words.push_back(rest);
    return words;
}

}  // namespace

ParsedScript ParseScript(const std::string& text) {
    ParsedScript out;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    // Returns a copy of the result, so a caller can fail and return in one statement. It reads
    // `number` and `raw` by reference and so reports the line being read.
    auto fail = [&](const std::string& why) {
        out.error = "line " + std::to_string(number) + ": " + why + ": " + Trim(raw);
        out.steps.clear();
        return out;
    };
    while (std::getline(lines, raw)) {
        // Blank and comment lines are counted too, so the number in an error matches the one in a
        // text editor.
        ++number;
        const std::string line = Trim(raw);
        // Must come before the test that skips comments, as a suite line is also a comment. The
        // prefix has to match exactly: "#suite: letters" is skipped like any other comment.
        if (line.rfind(kSuiteLine, 0) == 0) {
            const std::string suite = Trim(line.substr(kSuiteLine.size()));
            if (suite.empty() || suite.find_first_of(" \t") != std::string::npos) return fail("a suite line names one suite");
            if (!out.steps.empty() || !out.suite.empty()) return fail("the suite is named once, before every step");
            out.suite = suite;
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        const std::string verb = line.substr(0, line.find_first_of(" \t"));
        // The split most verbs need. A branch that needs another one splits again inside its
        // condition, after its verb has matched, so the other branches still see this one.
        std::vector<std::string> w = Words(line, 3);
        ScriptStep step;
        step.line = number;
        double a = 0, b = 0;
        // Everything after the verb is the target, so a tapped path may hold spaces.
        if (verb == "tap" && (w = Words(line, 2)).size() == 2) {
            step.kind = ScriptStep::Kind::Tap;
            step.from = ParseTarget(w[1]);
        } else if ((verb == "press" || verb == "move") && (w = Words(line, 5)).size() >= 3 && w.size() <= 4 &&
                   ParseNumber(w[1], a) && ParseNumber(w[2], b) && (w.size() == 3 || ParseFinger(w[3], step.finger))) {
            // Splitting up to five words leaves room for one too many, so a surplus word fails the
            // size test. "press 10 -20 2" uses finger 2; without the last word the step keeps
            // finger 1.
            step.kind = verb == "press" ? ScriptStep::Kind::Press : ScriptStep::Kind::Move;
            step.from.point = Vec2{static_cast<float>(a), static_cast<float>(b)};
        } else if (verb == "release" && (w.size() == 1 || (w.size() == 2 && ParseFinger(w[1], step.finger)))) {
            step.kind = ScriptStep::Kind::Release;
        } else if (verb == "back" && w.size() == 1) {
            step.kind = ScriptStep::Kind::Back;
        } else if (verb == "type" && (w = Words(line, 2)).size() == 2) {
            step.kind = ScriptStep::Kind::Type;
            step.value = w[1];
        } else if (verb == "store" && (w = Words(line, 4)).size() == 4 && (w[2] == "int" || w[2] == "string")) {
            step.kind = ScriptStep::Kind::Store;
            step.key = w[1];
            step.storesInt = w[2] == "int";
            step.value = w[3];
            // ParseNumber already refuses sizes above a million, so the cast below always fits.
            // For a string it is not called, `a` is still 0 and intValue stays 0.
            if (step.storesInt && (!ParseNumber(w[3], a) || a != std::floor(a) || std::abs(a) > 2147483647))
                return fail("a stored int is a whole number");
            step.intValue = static_cast<std::int32_t>(a);
        } else if (verb == "restart" && w.size() == 1) {
            step.kind = ScriptStep::Kind::Restart;
        } else if (verb == "drag" && (w = Words(line, 4)).size() == 4 && ParseNumber(w[3], a) && a >= 0 &&
                   a <= ScriptStep::kMostSeconds) {
            step.kind = ScriptStep::Kind::Drag;
            // Only the last word of the split can hold spaces, and here it must be the seconds, so
            // neither end of a drag can be a path with spaces.
            step.from = ParseTarget(w[1]);
            step.to = ParseTarget(w[2]);
            step.seconds = a;
        } else if (verb == "advance" && w.size() == 2 && ParseNumber(w[1], a) && a >= 0 && a <= ScriptStep::kMostSeconds) {
            step.kind = ScriptStep::Kind::Advance;
            step.seconds = a;
        } else if (verb == "expect" && w.size() == 3) {
            step.kind = ScriptStep::Kind::Expect;
            // Stored directly as a path, not through ParseTarget, so a name that looks like "3,4"
            // is not taken for a point.
            step.from.path = w[1];
            const std::string& c = w[2];
            if (c == "active") {
                step.check = ScriptStep::Check::Active;
            } else if (c == "hidden") {
                step.check = ScriptStep::Check::Hidden;
            } else if (c.rfind("text=", 0) == 0) {
                step.check = ScriptStep::Check::Text;
                step.value = c.substr(5);
            } else if (c.rfind("sprite=", 0) == 0) {
                step.check = ScriptStep::Check::Sprite;
                step.value = c.substr(7);
            } else if (c.rfind("alpha>=", 0) == 0 && ParseNumber(c.substr(7), a)) {
                step.check = ScriptStep::Check::AlphaAtLeast;
                step.number = static_cast<float>(a);
            } else if (c.rfind("fill>=", 0) == 0 && ParseNumber(c.substr(6), a)) {
                step.check = ScriptStep::Check::FillAtLeast;
                step.number = static_cast<float>(a);
            } else if (c.rfind("colour=", 0) == 0) {
                step.check = ScriptStep::Check::Colour;
                if (!ParseColour(c.substr(7), step)) return fail("a colour is R,G,B or R,G,B,A");
            } else if (c.rfind("line-", 0) == 0) {
                step.check = ScriptStep::Check::LineEnds;
                if (!ParseLineEnds(c, step)) return fail("a line check is line-from=X,Y and/or line-to=X,Y [within=D]");
            } else {
                return fail("unknown check");
            }
        } else if (verb == "expect-sound" && (w = Words(line, 5)).size() >= 2) {
            step.kind = ScriptStep::Kind::ExpectSound;
            // A sound path may hold spaces ("a_z words/apple"); a trailing "WITHIN S" is the window.
            std::vector<std::string> all;
            std::istringstream in(line.substr(verb.size()));
            for (std::string x; in >> x;) all.push_back(x);
            // Asking for three words leaves at least one for the path. "a_z words/apple WITHIN 2"
            // gives the path "a_z words/apple" and a window of 2 seconds, while "WITHIN 2" alone
            // is read as a path.
            if (all.size() >= 3 && all[all.size() - 2] == "WITHIN" && ParseNumber(all.back(), a) && a >= 0) {
                step.seconds = a;
                // Tells a window of 0 seconds from none given.
                step.hasSeconds = true;
                all.resize(all.size() - 2);
            }
            // Joins the words with single spaces, so a run of blanks inside a path shrinks to one.
            for (size_t i = 0; i < all.size(); ++i) step.from.path += (i ? " " : "") + all[i];
        } else if (verb == "expect-scene" && w.size() == 2) {
            step.kind = ScriptStep::Kind::ExpectScene;
            step.value = w[1];
        } else if (verb == "load" && w.size() == 2) {
            step.kind = ScriptStep::Kind::Load;
            step.value = w[1];
        } else if (verb == "screenshot" && w.size() == 2) {
            // Screenshots land under the screenshot folder, never elsewhere.
            if (!IsContainedRelativePath(w[1])) return fail("a screenshot is a relative path inside the screenshot folder");
            step.kind = ScriptStep::Kind::Screenshot;
            step.value = w[1];
        } else {
            // Reached by unknown verbs and also by known ones whose words do not fit, such as an
            // advance longer than kMostSeconds.
            return fail("cannot read this step");
        }
        out.steps.push_back(std::move(step));
    }
    return out;
}

}  // namespace meadow::testing
