/*
 * Plays the steps of a parsed script against a Driver in order and ends at the first one that
 * fails. Steps that act and steps that check report trouble the same way, as a non-empty string,
 * which RunScript turns into the result with the script's line number in front. The check helpers
 * hand back an empty string when satisfied and otherwise tell what was found. RunScript also
 * carries the start time of the last acting step from one step to the next, so that a sound
 * expectation knows how far to look back.
 */
#include "platform/testing/script_runner.h"

#include <cmath>
#include <sstream>

namespace meadow::testing {
namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// The stream's default format keeps six significant digits and drops trailing zeros, so failure
// messages read "1" and "0.5" rather than "1.000000" and "0.500000".
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string PointText(Vec2 p) { return Number(p.x) + "," + Number(p.y); }

std::string ColourText(Color c) {
    return Number(c.r) + "," + Number(c.g) + "," + Number(c.b) + "," + Number(c.a);
}

// The limit itself counts as near; a NaN on either side compares false and so never does.
bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// Measures the straight distance, not each axis alone: with a tolerance of 5, an offset of (3, 4)
// passes and one of (4, 4), about 5.66 away, fails.
bool Near(Vec2 a, Vec2 b, float tolerance) {
    return std::hypot(a.x - b.x, a.y - b.y) <= tolerance;
}

std::string CheckColour(Driver& d, const ScriptStep& step) {
    const std::string& path = step.from.path;
    auto colour = d.Colour(path);
    if (!colour) return Quote(path) + " has no widget or line";
    const Color want = step.colour;
    const float t = ScriptStep::kColourTolerance;
    // Alpha takes part only when the step gives one, though the failure text always shows it.
    const bool same = Near(colour->r, want.r, t) && Near(colour->g, want.g, t) && Near(colour->b, want.b, t) &&
                      (!step.hasAlpha || Near(colour->a, want.a, t));
    return same ? "" : Quote(path) + " has colour " + ColourText(*colour);
}

std::string CheckLineEnds(Driver& d, const ScriptStep& step) {
    const std::string& path = step.from.path;
    auto ends = d.LineEnds(path);
    if (!ends) return Quote(path) + " draws no line of two points or more";
    // An end the step leaves out counts as matching, so a script can check one end alone.
    // step.number is the tolerance here, and the ends are ordered: a line drawn the other way
    // round does not match.
    const bool from = !step.lineFrom || Near(ends->first, *step.lineFrom, step.number);
    const bool to = !step.lineTo || Near(ends->second, *step.lineTo, step.number);
    if (from && to) return "";
    return Quote(path) + " runs from " + PointText(ends->first) + " to " + PointText(ends->second);
}

std::string SoundsText(const std::vector<HeardSound>& sounds) {
    if (sounds.empty()) return "nothing";
    std::string out;
    for (const HeardSound& s : sounds) out += (out.empty() ? "" : ", ") + Quote(s.path);
    return out;
}

// Empty when the expectation holds, else what was seen instead.
std::string CheckExpect(Driver& d, const ScriptStep& step) {
    const std::string& path = step.from.path;
    // Asked before any check, so that even Hidden fails for an object that does not exist instead
    // of passing.
    if (!d.Find(path)) return "there is no object " + Quote(path);
    switch (step.check) {
        case ScriptStep::Check::Active:
            return d.IsActive(path) ? "" : Quote(path) + " is hidden";
        case ScriptStep::Check::Hidden:
            return d.IsActive(path) ? Quote(path) + " is shown" : "";
        case ScriptStep::Check::Text: {
            auto text = d.Text(path);
            if (!text) return Quote(path) + " has no label";
            return *text == step.value ? "" : Quote(path) + " shows " + Quote(*text);
        }
        case ScriptStep::Check::Sprite: {
            auto sprite = d.SpriteName(path);
            if (!sprite) return Quote(path) + " has no sprite";
            return *sprite == step.value ? "" : Quote(path) + " shows sprite " + Quote(*sprite);
        }
        case ScriptStep::Check::AlphaAtLeast: {
            // An object without an alpha counts as fully transparent, while the fill check below
            // reports a missing sprite as its own failure.
            const float alpha = d.Alpha(path).value_or(0);
            // The slack lets a value that rounding left just short still pass: 0.99995 satisfies
            // 1.
            return alpha + 1e-4f >= step.number ? "" : Quote(path) + " has alpha " + Number(alpha);
        }
        case ScriptStep::Check::FillAtLeast: {
            auto fill = d.FillAmount(path);
            if (!fill) return Quote(path) + " has no sprite";
            return *fill + 1e-4f >= step.number ? "" : Quote(path) + " is filled " + Number(*fill);
        }
        case ScriptStep::Check::Colour: return CheckColour(d, step);
        case ScriptStep::Check::LineEnds: return CheckLineEnds(d, step);
    }
    return "unknown check";
}

}  // namespace

ScriptResult RunScript(Driver& d, const ParsedScript& script, const std::filesystem::path& screenshotDir) {
    // A script that did not parse is refused before the driver is touched, with the parser's
    // message passed on unchanged.
    if (!script.error.empty()) return {false, script.error};
    double previousStepStart = d.Now();
    for (const ScriptStep& step : script.steps) {
        // Read before the step acts, because the step itself may move the clock and what it causes
        // must fall inside the window of a later expectation.
        const double stepStart = d.Now();
        std::string failure;
        switch (step.kind) {
            case ScriptStep::Kind::Tap:
                // Only a tap by path can fail the step; a tap at a point has no widget to look up.
                if (step.from.point)
                    d.Tap(*step.from.point);
                else if (!d.Tap(step.from.path))
                    failure = "cannot tap: " + d.lastError();
                break;
            // Press and Move steps must carry a point: it is dereferenced without a test, and a
            // path is not considered.
            case ScriptStep::Kind::Press: d.Press(*step.from.point, step.finger); break;
            case ScriptStep::Kind::Move: d.Move(*step.from.point, step.finger); break;
            case ScriptStep::Kind::Release: d.Release(step.finger); break;
            case ScriptStep::Kind::Drag:
                if (!d.Drag(step.from, step.to, step.seconds)) failure = "cannot drag: " + d.lastError();
                break;
            case ScriptStep::Kind::Back: d.Back(); break;
            case ScriptStep::Kind::Type:
                if (!d.Type(step.value)) failure = "cannot type: " + d.lastError();
                break;
            case ScriptStep::Kind::Advance: d.Advance(step.seconds); break;
            case ScriptStep::Kind::Expect: failure = CheckExpect(d, step); break;
            case ScriptStep::Kind::ExpectSound: {
                // A step with its own seconds looks back from now: at 12 with 3 seconds it hears
                // from 9 on. Without them the window opens where the last acting step began.
                const double since = step.hasSeconds ? d.Now() - step.seconds : previousStepStart;
                // The message lists sounds from the same moment as the check, so it shows exactly
                // what was searched.
                if (!d.Heard(step.from.path, since))
                    failure = "did not hear " + Quote(step.from.path) + "; heard " + SoundsText(d.HeardSince(since));
                break;
            }
            case ScriptStep::Kind::ExpectScene:
                if (d.world().sceneName() != step.value) failure = "the scene is " + Quote(d.world().sceneName());
                break;
            case ScriptStep::Kind::Load:
                if (!d.world().LoadSceneNow(step.value)) failure = "there is no scene " + Quote(step.value);
                break;
            case ScriptStep::Kind::Store: {
                // Both branches are wrapped because the conditional operator needs one common type
                // for the integer and the string.
                const Driver::PreferenceValue value =
                    step.storesInt ? Driver::PreferenceValue(step.intValue) : Driver::PreferenceValue(step.value);
                if (!d.StorePreference(step.key, value)) failure = d.lastError();
                break;
            }
            case ScriptStep::Kind::Restart:
                if (!d.Restart()) failure = d.lastError();
                break;
            case ScriptStep::Kind::Screenshot:
                // If step.value is an absolute path, the path operator drops screenshotDir and
                // uses it alone.
                if (!d.Screenshot(screenshotDir / step.value)) failure = "could not write " + step.value;
                break;
        }
        if (!failure.empty()) return {false, "line " + std::to_string(step.line) + ": " + failure};
        // Expectations look back over what the step before them did.
        // A restarted game has a clock of its own, from its start.
        if (step.kind == ScriptStep::Kind::Restart)
            previousStepStart = d.Now();
        else if (step.kind != ScriptStep::Kind::Expect && step.kind != ScriptStep::Kind::ExpectSound &&
                 step.kind != ScriptStep::Kind::ExpectScene && step.kind != ScriptStep::Kind::Store)
            previousStepStart = stepStart;
    }
    // The defaults of ScriptResult mean success, which is also what a script without steps gets.
    return {};
}

}  // namespace meadow::testing
