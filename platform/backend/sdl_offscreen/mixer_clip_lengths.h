#pragma once
// Clip lengths for the recording audio device (headless, and a window without a sound card), read
// with SDL_mixer on SDL's dummy audio driver, so no sound card or sound server is needed.

#include <optional>
#include <string_view>

#include "platform/audio/recording_audio_device.h"
#include "platform/backend/sdl_render/asset_lookup.h"

namespace meadow {

class MixerClipLengths : public ClipLengthReader {
public:
    explicit MixerClipLengths(AssetLookup::Finder resource);
    ~MixerClipLengths() override;
    MixerClipLengths(const MixerClipLengths&) = delete;
    MixerClipLengths& operator=(const MixerClipLengths&) = delete;

    std::optional<double> ResourceLength(std::string_view resourcePath) override;
    std::optional<double> BytesLength(std::string_view name, std::string_view bytes) override;

private:
    AssetLookup::Finder m_resource;
    bool m_open = false;
};

}  // namespace meadow
