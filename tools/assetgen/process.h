#pragma once
// Runs an external program (espeak-ng, sox) from an argument vector, never through a shell, so
// no word or file name from the content can change what is run.

#include <string>
#include <vector>

namespace meadow::assetgen {

struct ProcessResult {
    int exitCode = -1;       // -1 when the program could not be started or was killed
    std::string errorText;   // the start of what it wrote to stderr, or why it did not start
    bool Ok() const { return exitCode == 0; }
};

// argv[0] is looked up on PATH. Standard input is empty and standard output is discarded.
ProcessResult RunProcess(const std::vector<std::string>& argv);

// Like RunProcess, but throws with the program's message when it fails.
void RunOrThrow(const std::vector<std::string>& argv);

// First line the program prints for `--version`-like arguments; empty when it cannot be run.
std::string ProgramVersion(const std::vector<std::string>& argv);

}  // namespace meadow::assetgen
