/*
 * Decides where the sample clip comes from, checks what arrives and keeps a copy.
 * SplashSceneScript::LoadSound asks for a source, fetches it, decodes the result and stores the
 * bytes only if they decoded and came from the remote address. A local copy goes through the same
 * fetch, as a file address.
 */
#include "alphabet/home/sample_clip.h"

#include <filesystem>
#include <system_error>

#include "platform/audio/audio.h"
#include "platform/audio/sound_file_check.h"
#include "platform/io/data_folder.h"
#include "platform/io/log.h"
#include "platform/io/read_file.h"

namespace meadow {
namespace {

std::string LocalCopyName() { return std::string(kSampleClipStem) + ".wav"; }

// A kept copy that is not a whole sound (empty, an error page, cut short) would never play: it goes,
// so this tap fetches the clip anew.
bool KeptCopyIsWhole(const std::filesystem::path& path) {
    const FileContents kept = ReadDataFile(path, kSampleClipLimits.maxBytes);
    // Normal before the first successful fetch, so nothing is logged or removed.
    if (kept.problem == FileProblem::Missing) return false;
    if (kept.bytes && IsWholeSoundFile(*kept.bytes)) return true;
    std::error_code error;
    // remove_all also clears a folder of that name with its contents, and the error_code overload
    // reports failure without throwing a filesystem error.
    std::filesystem::remove_all(path, error);
    const std::string why = kept.bytes ? "is not a whole sound" : kept.why;
    if (error) {
        // A copy that cannot be removed is met again at every tap, hence one warning per path.
        log::WarningOnce("sample clip copy:" + path.string(), "the kept sample clip " + path.string() + " " + why +
                                                                  " and cannot be removed (" + error.message() +
                                                                  "); fetching it from its address");
    } else {
        log::Warning("the kept sample clip " + path.string() + " " + why + "; removed, fetching it anew");
    }
    return false;
}

}  // namespace

SampleClipSource ChooseSampleClipSource(const std::string& remoteAddress) {
    if (const auto path = DataFolder::Shared().FilePath(LocalCopyName()); path && KeptCopyIsWhole(*path))
        return {FileAddress(*path), true};
    return {remoteAddress, false};
}

ClipPtr DecodeSampleClip(const FetchResult& fetched) {
    if (!fetched.ok) {
        log::Warning("sample clip not fetched: " + fetched.error);
        return nullptr;
    }
    // Checked before decoding because a fetch can succeed and still deliver something else, such
    // as an error page.
    if (!IsWholeSoundFile(fetched.body)) {
        log::Warning("the fetched sample clip is not a whole sound file");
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
