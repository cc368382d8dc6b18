#include "platform/testing/script_runner.h"

#include <sstream>

namespace meadow::testing {
namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

std::string SoundsText(const std::vector<HeardSound>& sounds) {
    if (sounds.empty()) return "nothing";
    std::string out;
    for (const HeardSound& s : sounds) out += (out.empty() ? "" : ", ") + Quote(s.path);
    return out;
}

// Empty when the expectation holds, else what was seen instead.
std::string CheckExpect(Driver& d, const ScriptStep& step) {
    const std::string& path = step.from.path;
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
            const float alpha = d.Alpha(path).value_or(0);
            if (alpha + 1e-4f >= step.number) return "";
            std::ostringstream out;
            out << Quote(path) << " has alpha " << alpha;
            return out.str();
        }
    }
    return "unknown check";
}

}  // namespace

ScriptResult RunScript(Driver& d, const ParsedScript& script, const std::filesystem::path& screenshotDir) {
    if (!script.error.empty()) return {false, script.error};
    double previousStepStart = d.Now();
    for (const ScriptStep& step : script.steps) {
        const double stepStart = d.Now();
        std::string failure;
        switch (step.kind) {
            case ScriptStep::Kind::Tap:
                if (step.from.point)
                    d.Tap(*step.from.point);
                else if (!d.Tap(step.from.path))
                    failure = "cannot tap: " + d.lastError();
                break;
            case ScriptStep::Kind::Press: d.Press(*step.from.point); break;
            case ScriptStep::Kind::Move: d.Move(*step.from.point); break;
            case ScriptStep::Kind::Release: d.Release(); break;
            case ScriptStep::Kind::Drag:
                if (!d.Drag(step.from, step.to, step.seconds)) failure = "cannot drag: " + d.lastError();
                break;
            case ScriptStep::Kind::Back: d.Back(); break;
            case ScriptStep::Kind::Advance: d.Advance(step.seconds); break;
            case ScriptStep::Kind::Expect: failure = CheckExpect(d, step); break;
            case ScriptStep::Kind::ExpectSound: {
                const double since = step.hasSeconds ? d.Now() - step.seconds : previousStepStart;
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
            case ScriptStep::Kind::Screenshot:
                if (!d.Screenshot(screenshotDir / step.value)) failure = "could not write " + step.value;
                break;
        }
        if (!failure.empty()) return {false, "line " + std::to_string(step.line) + ": " + failure};
        // Expectations look back over what the step before them did.
        if (step.kind != ScriptStep::Kind::Expect && step.kind != ScriptStep::Kind::ExpectSound &&
            step.kind != ScriptStep::Kind::ExpectScene)
            previousStepStart = stepStart;
    }
    return {};
}

}  // namespace meadow::testing
