#include "alphabet/home/sample_clip.h"

#include "platform/audio/audio.h"
#include "platform/io/data_folder.h"
#include "platform/io/log.h"

namespace meadow {
namespace {

std::string LocalCopyName() { return std::string(kSampleClipStem) + ".wav"; }

}  // namespace

SampleClipSource ChooseSampleClipSource(const std::string& remoteAddress) {
    DataFolder& folder = DataFolder::Shared();
    if (folder.Exists(LocalCopyName())) {
        if (const auto path = folder.FilePath(LocalCopyName())) return {FileAddress(*path), true};
    }
    return {remoteAddress, false};
}

ClipPtr DecodeSampleClip(const FetchResult& fetched) {
    if (!fetched.ok) {
        log::Warning("sample clip not fetched: " + fetched.error);
        return nullptr;
    }
    ClipPtr clip = Audio::DecodeClip(kSampleClipStem, fetched.body);
    if (!clip) log::Warning("the fetched sample clip is not a sound that can be played");
    return clip;
}

void StoreSampleClip(const std::string& bytes) {
    if (!DataFolder::Shared().WriteAll(LocalCopyName(), bytes)) log::Warning("the sample clip could not be kept");
}

}  // namespace meadow
