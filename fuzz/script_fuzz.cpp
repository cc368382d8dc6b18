// Any driver script: read into steps whose numbers are finite and bounded and whose screenshots
// stay in their folder, or refused with the line that is wrong.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_folder.h"
#include "platform/io/path_rules.h"
#include "platform/testing/script.h"

using namespace meadow;
using namespace meadow::testing;

namespace {

bool Finite(const std::optional<Vec2>& point) { return !point || (std::isfinite(point->x) && std::isfinite(point->y)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ParsedScript script = ParseScript(std::string(fuzz::Text(data, size)));
    if (!script.error.empty()) {
        if (!script.steps.empty() || script.error.rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    for (const ScriptStep& step : script.steps) {
        if (!(step.seconds >= 0 && step.seconds <= ScriptStep::kMostSeconds) && step.kind != ScriptStep::Kind::ExpectSound)
            std::abort();
        if (!std::isfinite(step.seconds) || !std::isfinite(step.number)) std::abort();
        if (!Finite(step.from.point) || !Finite(step.to.point) || !Finite(step.lineFrom) || !Finite(step.lineTo)) std::abort();
        if (step.kind == ScriptStep::Kind::Screenshot && !IsContainedRelativePath(step.value)) std::abort();
        if (step.finger < 1 || step.finger > 64) std::abort();
    }
    return 0;
}
