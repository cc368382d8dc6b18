#pragma once
// Plays a parsed driver script, stopping at the first failed step.

#include <filesystem>
#include <string>

#include "platform/testing/driver.h"
#include "platform/testing/script.h"

namespace meadow::testing {

struct ScriptResult {
    bool ok = true;
    std::string message;  // "line N: ... saw ..." when a step failed
};

ScriptResult RunScript(Driver& driver, const ParsedScript& script, const std::filesystem::path& screenshotDir);

}  // namespace meadow::testing
