// assetgen: builds every picture, sprite, background, particle template, sound and copied
// resource of the game into an asset folder, remaking only what changed.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "tools/assetgen/builder.h"
#include "tools/assetgen/contact_sheet.h"
#include "tools/assetgen/content.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/noto.h"
#include "tools/assetgen/plan.h"
#include "tools/assetgen/process.h"

namespace {

constexpr const char* kUsage =
    "usage: assetgen --out DIR [--content DIR] [--icons icons.json] [--fonts DIR] [--code DIR]\n"
    "                [--jobs N] [--sheet OUT.png] [--verbose]\n";

struct Options {
    std::filesystem::path out, content, icons, fonts = "/usr/share/fonts/truetype/andika", code, sheet;
    // One job per hardware thread, kept between 1 and 6: 16 threads give 6 jobs, and an unknown
    // count, reported as 0, gives 1.
    int jobs = std::min(6, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    bool verbose = false;
};

// Returns false for an unknown flag, a flag without its value, or a missing required option. When
// a flag is repeated, the last value wins.
bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (flag == "--out") options.out = value;
        else if (flag == "--content") options.content = value;
        else if (flag == "--icons") options.icons = value;
        else if (flag == "--fonts") options.fonts = value;
        else if (flag == "--code") options.code = value;
        else if (flag == "--sheet") options.sheet = value;
        else if (flag == "--jobs") options.jobs = std::atoi(value.c_str());
        else return false;
    }
    // atoi turns text that is not a number into 0, so "--jobs abc" is refused here. --content is
    // not required.
    return !options.out.empty() && !options.icons.empty() && options.jobs > 0;
}

int Run(const Options& options) {
    using namespace meadow::assetgen;
    const auto start = std::chrono::steady_clock::now();
    const NotoLibrary noto = NotoLibrary::Load(options.icons);

    PlanInputs inputs;
    // Without --content the path is empty, and the content files are looked for in the current
    // directory.
    inputs.content = LoadContent(options.content);
    // Only a pointer is kept, so the library must outlive the inputs.
    inputs.noto = &noto;
    inputs.codeDir = options.code;
    inputs.fontDir = options.fonts;
    inputs.toolVersions = ProgramVersion({"espeak-ng", "--version"}) + "|" + ProgramVersion({"sox", "--version"});

    std::vector<std::string> warnings = inputs.content.warnings;
    const std::vector<Recipe> recipes = PlanAssets(inputs, warnings);
    for (const auto& warning : warnings) std::cerr << "assetgen: warning: " << warning << "\n";

    BuildOptions build;
    build.root = options.out;
    build.jobs = options.jobs;
    build.log = [&](std::string_view line) {
        // rfind from position 0 tests for a prefix, so failures are printed even without
        // --verbose.
        if (options.verbose || line.rfind("FAILED", 0) == 0) std::cerr << "assetgen: " << line << "\n";
    };
    const BuildReport report = BuildAll(recipes, build);

    std::vector<std::string> failed;
    // Keeps what stands before the first ": ", so "a.png: no icon" gives "a.png"; text without
    // that separator is kept whole.
    for (const auto& failure : report.failures) failed.push_back(failure.substr(0, failure.find(": ")));
    // Written even when some assets failed, with the failed names passed along.
    WriteManifest(options.out, ManifestText(recipes, failed));

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "assetgen: %zu assets: %d made, %d current, %d removed, %zu failed in %.1f s (%d jobs)\n",
                 recipes.size(), report.made, report.current, report.removed, report.failures.size(), seconds,
                 options.jobs);
    // Comes after the build because the sheet is made from the images in the output folder.
    if (!options.sheet.empty()) {
        const int placed = WriteContactSheet(options.out, options.sheet);
        std::fprintf(stderr, "assetgen: contact sheet of %d images at %s\n", placed, options.sheet.c_str());
    }
    // A single failed asset makes the exit code 1, though the others have been built.
    return report.failures.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
#ifdef MEADOW_ASSETGEN_CODE_DIR
    // Set before Parse runs, so that --code can override it.
    options.code = MEADOW_ASSETGEN_CODE_DIR;
#endif
    if (!Parse(argc, argv, options)) {
        std::cerr << kUsage;
        // Bad usage exits with 2, to tell it apart from a failed run, which exits with 1.
        return 2;
    }
    try {
        return Run(options);
    } catch (const std::exception& error) {
        // Errors thrown while loading, planning or writing end up here, such as malformed JSON in
        // the content.
        std::cerr << "assetgen: " << error.what() << "\n";
        return 1;
    }
}
