#pragma once
// A sound loaded on the current audio device. Shared: every user of a path holds the same clip.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_device.h"

namespace meadow {

struct AudioClip {
    std::string path;    // the resource path (or the name it was decoded under)
    double length = 0;   // seconds
    ClipHandle handle = 0;
    std::uint64_t deviceGeneration = 0;  // which device the handle belongs to
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace meadow
