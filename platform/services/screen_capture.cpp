/*
 * Answers a capture request with a logged warning and no picture.
 */
#include "platform/services/screen_capture.h"

#include "platform/io/log.h"

namespace meadow {

std::optional<std::string> NoScreenCapture::CapturePng(World&, Rect) {
    log::Warning("no screen capture on this platform");
    return std::nullopt;
}

}  // namespace meadow
