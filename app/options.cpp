/*
 * Turns the command line into a GameOptions in one pass from left to right, and holds the matching
 * help text. Parsing stops at the first argument it can't accept and returns a message in the
 * error field, so the options count only when that field is empty. Nothing is printed or opened
 * here; whether a named file or folder exists is not checked.
 */
#include "app/options.h"

#include <cstdlib>

namespace meadow {

// Written by hand: a new option needs a line here as well as a branch in ParseGameOptions, and the
// defaults quoted here must agree with those in GameOptions.
std::string GameUsage() {
    return "Usage: crayon-meadow [OPTIONS]\n"
           "  --suite letters|memory   which suite to start (default letters)\n"
           "  --scene NAME             start at this scene instead of the suite's home\n"
           "  --fullscreen             full screen instead of a 1280x720 window\n"
           "  --renderer software|accelerated\n"
           "                           draw with SDL's software renderer, or an accelerated one (default: the\n"
           "                           accelerated one only on a real GPU, not on a software rasteriser)\n"
           "  --data-dir DIR           keep preferences and caches in DIR\n"
           "  --assets-dir DIR         read the generated assets from DIR\n"
           "  --headless               no window: fixed 60 Hz steps, no sound device\n"
           "  --quit-after SECONDS     quit after this much game time\n"
           "  --seed N                 seed the random generator\n"
           "  --script FILE            play a driver script (headless, or in the window without --headless),\n"
           "                           exit 1 at the first failed expectation\n"
           "  --real-time              with --script in the window: step at the clock's pace, not as fast as it can\n"
           "  --screenshot-dir DIR     where a script's screenshots go (default: the current folder)\n"
           "  --verbose                log info lines too, not only warnings and errors\n"
           "  --help                   this text\n";
}

ParsedOptions ParseGameOptions(const std::vector<std::string>& args) {
    ParsedOptions out;
    GameOptions& o = out.options;
    // Returns a copy of the whole result, so one return statement both records the reason and
    // leaves the parser; options read before the failure stay filled in.
    auto fail = [&](std::string why) {
        out.error = std::move(why);
        return out;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop doesn't
        // read it as an option. It returns false when the option came last. The value is taken as
        // it stands, even if it begins with dashes.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--real-time") {
            o.realTime = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--suite") {
            // The value goes through v so that only an accepted name reaches the options; the same
            // holds for the renderer.
            if (!value(v) || (v != "letters" && v != "memory")) return fail("--suite takes letters or memory");
            o.suite = v;
        } else if (a == "--renderer") {
            if (!value(v) || (v != "software" && v != "accelerated"))
                return fail("--renderer takes software or accelerated");
            o.renderer = v == "software" ? RendererRequest::Software : RendererRequest::Accelerated;
        } else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return fail("--scene takes a scene name");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir takes a folder");
        } else if (a == "--assets-dir") {
            if (!value(o.assetsDir) || o.assetsDir.empty()) return fail("--assets-dir takes a folder");
        } else if (a == "--screenshot-dir") {
            if (!value(o.screenshotDir) || o.screenshotDir.empty()) return fail("--screenshot-dir takes a folder");
        } else if (a == "--script") {
            if (!value(o.script) || o.script.empty()) return fail("--script takes a file");
        } else if (a == "--quit-after") {
            char* end = nullptr;
            if (!value(v)) return fail("--quit-after takes seconds");
            const double s = std::strtod(v.c_str(), &end);
            // strtod stops at the first character it can't use, so anything left over means the
            // text was not purely a number: "1.5" passes, "1.5s" is refused.
            if (!end || *end || s < 0) return fail("--quit-after takes seconds");
            o.quitAfterSeconds = s;
        } else if (a == "--seed") {
            char* end = nullptr;
            if (!value(v) || v.empty()) return fail("--seed takes a whole number");
            const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            // strtoull accepts a minus sign and wraps the value round, so the sign is looked for
            // in the text itself. The upper limit, 4294967295, is the largest value that survives
            // the cast to 32 bits; digits too many for 64 bits come back as the largest 64-bit
            // value and are refused by the same test.
            if (!end || *end || v[0] == '-' || n > 0xFFFFFFFFull) return fail("--seed takes a whole number");
            o.seed = static_cast<std::uint32_t>(n);
        } else {
            return fail("unknown option " + a);
        }
    }
    // Checked after the loop because the options may come in any order: --real-time may stand
    // before the --script it needs.
    if (o.realTime && (o.script.empty() || o.headless)) return fail("--real-time is for a script in the window");
    return out;
}

}  // namespace meadow
