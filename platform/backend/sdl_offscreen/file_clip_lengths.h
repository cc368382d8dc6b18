#pragma once
// Clip lengths for the recording audio device (headless, and a window without a sound card), read
// from the sound files themselves: Ogg Vorbis (every clip of the game) through libvorbisfile, WAV
// (a fetched sample) through SDL's reader. No audio device is opened, so no mixer thread wakes
// dozens of times a second for sounds that are never heard.

#include <optional>
#include <string_view>

#include "platform/audio/recording_audio_device.h"
#include "platform/backend/sdl_render/asset_lookup.h"

namespace meadow {

class FileClipLengths : public ClipLengthReader {
public:
    explicit FileClipLengths(AssetLookup::Finder resource);

    std::optional<double> ResourceLength(std::string_view resourcePath) override;
    std::optional<double> BytesLength(std::string_view name, std::string_view bytes) override;

private:
    AssetLookup::Finder m_resource;
};

}  // namespace meadow
