#pragma once
// Short synthesised sounds and music loops, written as lines of notes and rendered with sox:
// every note is one `sox -n ... synth`, each line is its notes joined end to end, and the lines
// are mixed into the clip.

#include <filesystem>
#include <string>
#include <vector>

namespace meadow::assetgen {

struct Note {
    double length = 0.25;     // seconds
    std::string wave = "sine";  // a sox synth type ("sine", "pluck", "triangle", "pinknoise"...); "rest" is silence
    double frequency = 440;
    double frequencyEnd = 0;  // a glide to this frequency when above 0
    double gainDb = 0;
    double release = 0.5;     // share of the note that fades out at its end
    std::vector<std::string> effects;  // extra sox effects for this note only ("highpass", "1500")
};

using Line = std::vector<Note>;

struct Tune {
    std::vector<Line> lines;
    int sampleRate = 44100;
    double peakDb = -3;                  // the finished clip is normalised to this peak
    std::vector<std::string> finish;     // sox effects on the mix ("reverb", "20")
};

// Parses notes such as "C4/1 E4/0.5 R/1.5 G#3/2": pitch (or R for a rest) and beats, at a tempo.
// Throws std::invalid_argument on a malformed token.
Line ParseMelody(const std::string& text, double beatsPerMinute, const Note& style);

// Frequency of a pitch name like "A4" (440 Hz), "C#5" or "Bb3".
double PitchFrequency(const std::string& pitch);

// The canonical text of a tune, for stamp fingerprints.
std::string Describe(const Tune& tune);

// Renders the tune into `out` (its extension chooses the format); scratch files go beside it.
void RenderTune(const Tune& tune, const std::filesystem::path& out);

}  // namespace meadow::assetgen
