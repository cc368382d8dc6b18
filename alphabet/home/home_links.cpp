#include "alphabet/home/home_links.h"

#include "platform/io/resources.h"
#include "platform/services/fetcher.h"

namespace meadow {
namespace {

constexpr const char* kMoreAppsAddress = "https://crayon-meadow.example/apps";
// A spoken clip of the assets; the audio device reads it as it reads a WAV.
constexpr const char* kShippedSampleClip = "Sounds/onec/Alphabets";

}  // namespace

std::string DefaultMoreAppsAddress() { return kMoreAppsAddress; }

std::string DefaultSampleClipAddress() {
    const auto clip = Resources::Shared().Resolve(kShippedSampleClip);
    return clip ? FileAddress(*clip) : std::string();
}

}  // namespace meadow
