#pragma once
// The home screen's sample clip: fetched once from its address, kept in the app's data folder as
// "cid_1319779221_1.wav" and played from there on later taps.

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/services/fetcher.h"

namespace meadow {

inline constexpr const char* kSampleClipStem = "cid_1319779221_1";
// A short spoken clip is far below this; anything longer or slower is not the sample.
inline constexpr FetchLimits kSampleClipLimits{.maxBytes = 4 * 1024 * 1024, .timeoutSeconds = 10};

struct SampleClipSource {
    std::string address;
    bool localCopy = false;  // true: the data folder's copy; false: the address to fetch it from
};

// The local copy when there is one and it is a whole sound file, else `remoteAddress`. A kept copy
// that is not (empty, an error page, cut short, a folder) is removed with a log line, so it is
// fetched anew.
SampleClipSource ChooseSampleClipSource(const std::string& remoteAddress);

// The clip in a completed fetch, or nothing when the fetch failed or its bytes are not a whole sound
// file (IsWholeSoundFile) the audio device can play.
ClipPtr DecodeSampleClip(const FetchResult& fetched);

// Keeps the fetched bytes as the local copy; a failed write is only logged, so the next tap
// fetches from the address again.
void StoreSampleClip(const std::string& bytes);

}  // namespace meadow
