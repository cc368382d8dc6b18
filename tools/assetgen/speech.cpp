#include "tools/assetgen/speech.h"

#include "tools/assetgen/process.h"
#include "tools/assetgen/write_file.h"

namespace meadow::assetgen {

std::string Describe(const Speech& speech) {
    return speech.voice.name + "|" + std::to_string(speech.voice.wordsPerMinute) + "|" +
           std::to_string(speech.voice.pitch) + "|" + speech.text;
}

void RenderSpeech(const Speech& speech, const std::filesystem::path& out) {
    const auto scratch = out.parent_path();
    const auto textFile = scratch / "text.txt";
    const auto raw = scratch / "raw.wav";
    WriteFileAtomically(textFile, speech.text + "\n");
    RunOrThrow({"espeak-ng", "-v", speech.voice.name, "-s", std::to_string(speech.voice.wordsPerMinute), "-p",
                std::to_string(speech.voice.pitch), "-f", textFile.string(), "-w", raw.string()});
    // Trim leading and trailing silence (the reverse trick), take the rumble out, then leave a
    // short breath of silence so clips played back to back do not run together.
    RunOrThrow({"sox", raw.string(), "-r", "22050", "-c", "1", "-C", "4", out.string(), "highpass", "90",
                "silence", "1", "0.01", "0.3%", "reverse", "silence", "1", "0.01", "0.3%", "reverse",
                "norm", "-1", "pad", "0.02", "0.08"});
}

}  // namespace meadow::assetgen
