#pragma once
// The fixed sound clips: spoken instructions and praise, synthesised effects and music loops.

#include <string>
#include <vector>

#include "tools/assetgen/speech.h"
#include "tools/assetgen/tune.h"

namespace meadow::assetgen {

struct SpokenPhrase {
    std::string path;  // resource path without extension
    Speech speech;
};

struct SynthClip {
    std::string path;  // resource path without extension
    Tune tune;
};

const std::vector<SpokenPhrase>& PhraseTable();
const std::vector<SynthClip>& EffectTable();
const std::vector<SynthClip>& MusicTable();

// The words of the memory suite's effect list (SOUND_apple ... SOUND_zero), which must have
// word clips whatever the catalogues hold.
const std::vector<std::string>& EffectListWords();

}  // namespace meadow::assetgen
