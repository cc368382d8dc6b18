/*
 * Defines the spoken phrases, sound effects and music loops as data: each entry pairs a resource
 * path without extension with a phrase or a tune. Small helpers build notes, notes form lines, and
 * lines that sound together form a tune. Notes within a line follow one another, so a rest at its
 * head delays everything after it. Each table is built on first use and returned by reference, so
 * it stays valid for the rest of the run.
 */
#include "tools/assetgen/sound_table.h"

namespace meadow::assetgen {
namespace {

// Changes only the pace; the rest of the voice keeps its defaults.
Voice AtPace(int wordsPerMinute) {
    Voice voice;
    voice.wordsPerMinute = wordsPerMinute;
    return voice;
}

// The "slow_" instructions, and the two intros that must end before the next clip starts 0.9 s later.
Voice Slow() { return AtPace(112); }
Voice Brisk() { return AtPace(150); }

// `from` and `to` are the start and end frequency in hertz, so a falling blip passes 1100 and 520.
// Steady notes leave `to` at 0.
Note Tone(const char* wave, double length, double from, double to = 0, double gain = 0, double release = 0.6) {
    Note note;
    note.wave = wave;
    note.length = length;
    note.frequency = from;
    note.frequencyEnd = to;
    note.gainDb = gain;
    note.release = release;
    return note;
}

// A gap is itself a note, with the wave name "rest", so it can stand anywhere in a line.
Note Rest(double length) { return Tone("rest", length, 0); }

// A short noise burst shaped by one sox filter ({"highpass", "3000"}, {"bandpass", "2200", "1q"}).
Note Click(double length, std::vector<std::string> filter, double gain) {
    Note note = Tone("whitenoise", length, 0, 0, gain, 0.9);
    note.effects = std::move(filter);
    return note;
}

// A bright pluck with a soft sine an octave up, both starting after `delay`.
std::vector<Line> Chime(double delay, double hertz, double length, double gain) {
    // Two lines are needed because both waves sound at once. For 1046.5 Hz the sine is at 2093 Hz,
    // and 12 dB less gives it about a quarter of the pluck's amplitude.
    return {{Rest(delay), Tone("pluck", length, hertz, 0, gain, 0.8)},
            {Rest(delay), Tone("sine", length, hertz * 2, 0, gain - 12, 0.9)}};
}

Tune Tap() { return {{{Tone("sine", 0.07, 1100, 520, 0, 0.85)}}, 44100, -4, {}}; }

// A rising C6, E6, G6. The notes start at 0, 0.09 and 0.18 s and overlap, because the first two
// last 0.3 s; the last one rings until 0.78 s.
Tune Right() {
    Tune tune{{}, 44100, -3, {"reverb", "15"}};
    const double notes[] = {1046.5, 1318.5, 1568.0};
    for (int i = 0; i < 3; ++i) {
        for (auto& line : Chime(i * 0.09, notes[i], i == 2 ? 0.6 : 0.3, 0)) tune.lines.push_back(line);
    }
    return tune;
}

// A single line, so the parts play in turn: 0.16 + 0.04 + 0.3 = 0.5 s. Both notes slide down, and
// the second starts lower than the first ended.
Tune Wrong() {
    return {{{Tone("triangle", 0.16, 392, 349, 0, 0.3), Rest(0.04), Tone("triangle", 0.3, 330, 262, 0, 0.7)}},
            44100, -6, {}};
}

// Runs up C5, E5, G5, C6 at steps of 0.12 s, with the last note held for 0.9 s.
Tune Win() {
    Tune tune{{}, 44100, -3, {"reverb", "25"}};
    const double run[] = {523.3, 659.3, 784.0, 1046.5};
    for (int i = 0; i < 4; ++i) {
        for (auto& line : Chime(i * 0.12, run[i], i == 3 ? 0.9 : 0.35, 0)) tune.lines.push_back(line);
    }
    // Starts with the final note of the run (3 * 0.12 = 0.36 s) and has the same length, so the
    // two end together at 1.26 s. It is 4 dB quieter and adds an E below the C. Changing the step
    // above means changing this delay too.
    for (auto& line : Chime(0.36, 659.3, 0.9, -4)) tune.lines.push_back(line);
    return tune;
}

Tune Move() {
    Note boing = Tone("sine", 0.28, 300, 720, 0, 0.6);
    // For sox's tremolo these are the speed in hertz and the depth in percent.
    boing.effects = {"tremolo", "18", "40"};
    return {{{boing}}, 44100, -5, {}};
}

Tune Roll() {
    Line rattle;
    // Uneven gaps make the clicks sound like a tumbling die and not a steady beat. Seven clicks of
    // 0.022 s and 0.335 s of gaps give 0.489 s in all.
    const double gaps[] = {0.03, 0.05, 0.035, 0.06, 0.04, 0.07, 0.05};
    for (double gap : gaps) {
        rattle.push_back(Click(0.022, {"bandpass", "2200", "1q"}, 0));
        rattle.push_back(Rest(gap));
    }
    return {{rattle}, 44100, -5, {}};
}

Tune Collect() {
    Tune tune{{}, 44100, -4, {}};
    for (auto& line : Chime(0.0, 987.8, 0.12, 0)) tune.lines.push_back(line);
    // Begins 0.04 s before the first chime ends, so the two notes run into each other.
    for (auto& line : Chime(0.08, 1318.5, 0.45, 0)) tune.lines.push_back(line);
    return tune;
}

// Loops: tick at the start, tock half-way, so a looping source ticks twice a second.
Tune Tick() {
    // Each half is 0.015 + 0.485 = 0.5 s, so the loop is exactly one second. A longer click needs
    // an equally shorter rest to keep the beat.
    return {{{Click(0.015, {"highpass", "3000"}, 0), Rest(0.485), Click(0.015, {"bandpass", "1400", "1q"}, -3), Rest(0.485)}},
            44100, -8, {}};
}

// A music-box melody over a soft sine bass, its brightness taken off: gentle and quiet (the music
// source plays at 0.3).
Tune Nursery(double tempo, const char* melody, const char* bass) {
    // Both notes are patterns for ParseMelody: they set the wave, gain and release, while pitch
    // and length come from the melody text and are left at 0 here.
    Note bell = Tone("pluck", 0, 0, 0, 0, 0.5);
    Note pad = Tone("sine", 0, 0, 0, -7, 0.7);
    return {{ParseMelody(melody, tempo, bell), ParseMelody(bass, tempo, pad)}, 44100, -10, {"lowpass", "3000", "reverb", "30"}};
}

}  // namespace

// An empty voice `{}` means the default one. The paths are the names the resources are asked for
// by, so their spelling has to stay as it is.
const std::vector<SpokenPhrase>& PhraseTable() {
    static const std::vector<SpokenPhrase> phrases = {
        {"Sounds/onec/Read", {"Let's read", Brisk()}},
        {"Sounds/onec/Write", {"Let's write", Brisk()}},
        {"Sounds/onec/Alphabets", {"the alphabet!", {}}},
        {"Sounds/onec/for", {"for", {}}},
        {"Sounds/onec/writealetter_mediaum_daisy", {"Write the letter", {}}},
        {"Sounds/onec/spell_five_words", {"Let's spell five words!", {}}},
        {"Sounds/onec/Spell_Done", {"You did it!", {}}},
        {"Sounds/onec/slow_Find Correct object", {"Find the same picture!", Slow()}},
        {"Sounds/onec/slow_match", {"Match", Slow()}},
        {"Sounds/onec/slow_letter", {"the big and small letters!", Slow()}},
        {"Sounds/onec/CheerUp", {"Hurray! Yay!", {}}},
        {"Sounds/onec/Great", {"Great job!", {}}},
        {"Sounds/onec/well_done", {"Well done!", {}}},
    };
    return phrases;
}

// The tap and right sounds appear under two paths each. Both entries call the same function, so an
// edit there changes both files.
const std::vector<SynthClip>& EffectTable() {
    static const std::vector<SynthClip> effects = {
        {"Sounds/onec/ButtonTap", Tap()},
        {"Sounds/onec/CorrectAnswer", Right()},
        {"Sounds/fx/tap", Tap()},
        {"Sounds/fx/right", Right()},
        {"Sounds/fx/wrong", Wrong()},
        {"Sounds/fx/win", Win()},
        {"Sounds/fx/move", Move()},
        {"Sounds/fx/roll", Roll()},
        {"Sounds/fx/collect", Collect()},
        {"Sounds/fx/tick", Tick()},
    };
    return effects;
}

// Melody and bass must add up to the same number of beats, or one part ends before the other.
// Twinkle has 12 bars of 4 in both, 48 beats; RowBoat has 8 bars of 6, also 48.
const std::vector<SynthClip>& MusicTable() {
    // Public-domain nursery tunes, written out here note by note.
    static const std::vector<SynthClip> music = {
        {"Sounds/Music/Twinkle",
         Nursery(100,
                 "C5/1 C5/1 G5/1 G5/1 | A5/1 A5/1 G5/2 | F5/1 F5/1 E5/1 E5/1 | D5/1 D5/1 C5/2 |"
                 "G5/1 G5/1 F5/1 F5/1 | E5/1 E5/1 D5/2 | G5/1 G5/1 F5/1 F5/1 | E5/1 E5/1 D5/2 |"
                 "C5/1 C5/1 G5/1 G5/1 | A5/1 A5/1 G5/2 | F5/1 F5/1 E5/1 E5/1 | D5/1 D5/1 C5/2",
                 "C3/4 | F3/2 C3/2 | F3/2 C3/2 | G3/2 C3/2 | C3/2 G3/2 | C3/2 G3/2 | C3/2 G3/2 | C3/2 G3/2 |"
                 "C3/4 | F3/2 C3/2 | F3/2 C3/2 | G3/2 C3/2")},
        {"Sounds/Music/MaryLamb",
         Nursery(108,
                 "E5/1 D5/1 C5/1 D5/1 | E5/1 E5/1 E5/2 | D5/1 D5/1 D5/2 | E5/1 G5/1 G5/2 |"
                 "E5/1 D5/1 C5/1 D5/1 | E5/1 E5/1 E5/1 E5/1 | D5/1 D5/1 E5/1 D5/1 | C5/4",
                 "C3/4 | C3/4 | G3/4 | C3/4 | C3/4 | C3/4 | G3/4 | C3/4")},
        {"Sounds/Music/RowBoat",
         Nursery(150,
                 "C5/3 C5/3 | C5/2 D5/1 E5/3 | E5/2 D5/1 E5/2 F5/1 | G5/6 |"
                 "C6/1 C6/1 C6/1 G5/1 G5/1 G5/1 | E5/1 E5/1 E5/1 C5/1 C5/1 C5/1 | G5/2 F5/1 E5/2 D5/1 | C5/6",
                 "C3/6 | C3/6 | C3/6 | G3/6 | C3/6 | C3/6 | G3/6 | C3/6")},
        {"Sounds/Music/FrereJacques",
         Nursery(112,
                 "C5/1 D5/1 E5/1 C5/1 | C5/1 D5/1 E5/1 C5/1 | E5/1 F5/1 G5/2 | E5/1 F5/1 G5/2 |"
                 "G5/0.5 A5/0.5 G5/0.5 F5/0.5 E5/1 C5/1 | G5/0.5 A5/0.5 G5/0.5 F5/0.5 E5/1 C5/1 |"
                 "C5/1 G4/1 C5/2 | C5/1 G4/1 C5/2",
                 "C3/4 | C3/4 | C3/4 | C3/4 | C3/4 | C3/4 | C3/2 G3/2 | C3/4")},
    };
    return music;
}

// One word for each letter from a to z. Each string serves as both clip name and spoken text, and
// the planner uses it only when content has no clip of that name.
const std::vector<std::string>& EffectListWords() {
    static const std::vector<std::string> words = {"apple", "ball", "cat",  "dog",  "egg",   "fish", "goat",
                                                   "hat",   "ink",  "joker", "kite", "lamp", "milk", "nest",
                                                   "owl",   "pen",  "queen", "red", "sun",  "tray", "urn",
                                                   "van",   "wall", "xmas", "yak",  "zero"};
    return words;
}

}  // namespace meadow::assetgen
