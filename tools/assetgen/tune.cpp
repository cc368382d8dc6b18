/*
 * Turns short written melodies into audio files by running sox. ParseMelody makes each text into a
 * line of notes, taking pitches from PitchFrequency. RenderTune then renders every note to its own
 * file, joins the notes of a line end to end, mixes the lines together and sets the final peak.
 * Describe writes the same tune as text.
 */
#include "tools/assetgen/tune.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/assetgen/process.h"

namespace meadow::assetgen {
namespace {

// Keeps five significant digits, so 261.6256 becomes "261.63".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.5g", value);
    return text;
}

// Every note gets the same rate, one channel and 16 bits, so the files can be joined.
std::vector<std::string> NoteCommand(const Note& note, int sampleRate, const std::filesystem::path& file) {
    std::vector<std::string> argv = {"sox", "-n", "-r", std::to_string(sampleRate), "-c", "1", "-b", "16", file.string()};
    // Silence is cut from sox's empty input, without effects, fade or gain.
    if (note.wave == "rest") {
        argv.insert(argv.end(), {"trim", "0", Number(note.length)});
        return argv;
    }
    std::string frequency = Number(note.frequency);
    if (note.frequencyEnd > 0) frequency += "-" + Number(note.frequencyEnd);
    argv.insert(argv.end(), {"synth", Number(note.length), note.wave});
    // Noise has no pitch, so sox gets no frequency for it.
    if (note.wave.find("noise") == std::string::npos) argv.push_back(frequency);
    argv.insert(argv.end(), note.effects.begin(), note.effects.end());
    // The fade-in is 6 ms, or a quarter of a note shorter than 24 ms. The fade-out gets at most
    // what remains, so the two never overlap: a 0.4 s note with release 1 gets 0.006 and 0.394.
    const double fadeIn = std::min(0.006, note.length / 4);
    const double fadeOut = std::min(note.length * note.release, note.length - fadeIn);
    argv.insert(argv.end(), {"fade", "q", Number(fadeIn), Number(note.length), Number(fadeOut)});
    argv.insert(argv.end(), {"gain", Number(note.gainDb - 6)});
    return argv;
}

}  // namespace

// Counts semitones from A4 at 440 Hz. "C5" is -9 + 12 = 3, about 523.25 Hz; "Bb3" is 2 - 1 - 12 =
// -11, about 233.08 Hz.
double PitchFrequency(const std::string& pitch) {
    static const std::map<char, int> steps = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
    if (pitch.size() < 2 || !steps.count(pitch[0])) throw std::invalid_argument("bad pitch " + pitch);
    int semitone = steps.at(pitch[0]);
    std::size_t at = 1;
    if (pitch[at] == '#') ++semitone, ++at;
    else if (pitch[at] == 'b') --semitone, ++at;
    // The length is tested first, so "C#" without an octave throws before a digit is read.
    if (at + 1 != pitch.size() || pitch[at] < '0' || pitch[at] > '8') throw std::invalid_argument("bad pitch " + pitch);
    semitone += (pitch[at] - '4') * 12;
    return 440.0 * std::pow(2.0, semitone / 12.0);
}

// Reads "pitch/beats" tokens. At 120 beats a minute "C5/1 R/0.5" gives a 0.5 s note and a 0.25 s
// rest.
Line ParseMelody(const std::string& text, double beatsPerMinute, const Note& style) {
    Line line;
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), '|', ' ');  // bar lines are only for the reader
    std::istringstream tokens(spaced);
    std::string token;
    const double beat = 60.0 / beatsPerMinute;
    while (tokens >> token) {
        const auto slash = token.find('/');
        if (slash == std::string::npos || slash == 0) throw std::invalid_argument("bad note " + token);
        std::size_t used = 0;
        double beats = 0;
        try {
            beats = std::stod(token.substr(slash + 1), &used);
        } catch (const std::exception&) {
            throw std::invalid_argument("bad note length in " + token);
        }
        // Refuses leftovers, as in "C5/1/2", and also zero, negative and NaN lengths.
        if (used != token.size() - slash - 1 || !(beats > 0)) throw std::invalid_argument("bad note length in " + token);
        Note note = style;
        note.length = beats * beat;
        const std::string pitch = token.substr(0, slash);
        if (pitch == "R") note.wave = "rest";
        else note.frequency = PitchFrequency(pitch);
        line.push_back(note);
    }
    return line;
}

std::string Describe(const Tune& tune) {
    std::ostringstream text;
    text << tune.sampleRate << '|' << tune.peakDb << '|';
    for (const auto& effect : tune.finish) text << effect << ' ';
    for (const auto& line : tune.lines) {
        text << "\n";
        for (const auto& n : line) {
            text << n.wave << ':' << Number(n.frequency) << '-' << Number(n.frequencyEnd) << ':' << Number(n.length) << ':'
                 << Number(n.gainDb) << ':' << Number(n.release);
            for (const auto& effect : n.effects) text << ',' << effect;
            text << ' ';
        }
    }
    return text.str();
}

// Intermediate files go beside `out` under names made only from indices and are not removed here,
// so each render needs a directory of its own.
void RenderTune(const Tune& tune, const std::filesystem::path& out) {
    if (tune.lines.empty()) throw std::invalid_argument("a tune needs at least one line");
    const auto scratch = out.parent_path();
    std::vector<std::string> lineFiles;
    for (std::size_t l = 0; l < tune.lines.size(); ++l) {
        const Line& line = tune.lines[l];
        if (line.empty()) throw std::invalid_argument("empty line in a tune");
        std::vector<std::string> join = {"sox"};
        for (std::size_t n = 0; n < line.size(); ++n) {
            const auto file = scratch / ("note-" + std::to_string(l) + "-" + std::to_string(n) + ".wav");
            RunOrThrow(NoteCommand(line[n], tune.sampleRate, file));
            join.push_back(file.string());
        }
        const auto lineFile = scratch / ("line-" + std::to_string(l) + ".wav");
        // Nothing to join, so the file is renamed; join[0] is "sox" itself.
        if (line.size() == 1) {
            std::filesystem::rename(join[1], lineFile);
        } else {
            join.push_back(lineFile.string());
            RunOrThrow(join);
        }
        lineFiles.push_back(lineFile.string());
    }
    std::vector<std::string> mix = {"sox"};
    // Without -m sox would play the files one after another; mixing needs at least two.
    if (lineFiles.size() > 1) mix.push_back("-m");
    mix.insert(mix.end(), lineFiles.begin(), lineFiles.end());
    // Must come before the output name, since sox applies format options to the file that follows.
    if (out.extension() == ".ogg") mix.insert(mix.end(), {"-C", "4"});
    mix.push_back(out.string());
    mix.insert(mix.end(), tune.finish.begin(), tune.finish.end());
    // Goes last so the peak is set after the finishing effects.
    mix.insert(mix.end(), {"norm", Number(tune.peakDb)});
    RunOrThrow(mix);
}

}  // namespace meadow::assetgen
