// Any bytes as the kept copy of the home screen's sample clip: the copy is played only when it is a
// whole sound file, and otherwise removed so the next tap fetches it anew.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "alphabet/home/sample_clip.h"
#include "fuzz/fuzz_folder.h"
#include "platform/audio/sound_file_check.h"
#include "platform/io/data_folder.h"
#include "platform/io/log.h"

using namespace meadow;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    log::SetSink([](log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);
    const bool whole = IsWholeSoundFile(bytes);
    const auto folder = fuzz::FreshFolder("data");
    DataFolder::SetOverride(folder);
    const auto copy = folder / (std::string(kSampleClipStem) + ".wav");
    fuzz::WriteBytes(copy, bytes);
    const SampleClipSource source = ChooseSampleClipSource("https://example.invalid/sample.wav");
    if (source.localCopy != whole) std::abort();
    if (std::filesystem::exists(copy) != whole) std::abort();
    return 0;
}
