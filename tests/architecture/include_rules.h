#pragma once
// The layering of the game's code, as rules on its #include lines. Every library exports the repo
// root, so a wrong include compiles; these rules are what keeps the layers apart
// (docs/architecture.md describes them).

#include <filesystem>
#include <string>
#include <vector>

namespace meadow::architecture {

struct Include {
    std::string file;    // from the repo root: "platform/ui/label.cpp"
    int line = 0;
    std::string target;  // as written: "frame/settings.h", "SDL.h"
    bool angled = false;  // <...> rather than "..."
};

struct Breach {
    Include include;
    std::string rule;  // which rule, in words
};

// The folders the rules cover: the game's own code (not tests, tools or benchmarks).
const std::vector<std::string>& GameFolders();

// Every #include of the .h and .cpp files under `root`'s game folders (missing folders are skipped).
std::vector<Include> ReadIncludes(const std::filesystem::path& root);
// The #include lines of one file's text.
std::vector<Include> IncludesOf(const std::string& file, const std::string& text);

std::vector<Breach> Check(const std::vector<Include>& includes);

// "platform/ui/label.cpp:3 includes "frame/settings.h": <rule>"
std::string Describe(const Breach& breach);

}  // namespace meadow::architecture
