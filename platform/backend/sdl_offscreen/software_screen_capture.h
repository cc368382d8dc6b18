#pragma once
// The screen capture of the SDL backends: the world's draw lists drawn again on a software canvas
// the size of the screen, whatever draws the window, so a capture looks as a screenshot does.
// The fonts and the canvas are made at the first capture.
//
//   Services::Shared().SetScreenCapture(std::make_unique<SoftwareScreenCapture>(AssetsOf(Resources::Shared())));

#include <memory>

#include "platform/backend/sdl_render/asset_lookup.h"
#include "platform/services/screen_capture.h"

namespace meadow {

class SoftwareCanvas;
class TtfFonts;

class SoftwareScreenCapture : public ScreenCapture {
public:
    explicit SoftwareScreenCapture(AssetLookup assets);
    ~SoftwareScreenCapture() override;

    std::optional<std::string> CapturePng(World& world, Rect area) override;

private:
    AssetLookup m_assets;
    std::unique_ptr<TtfFonts> m_fonts;
    std::unique_ptr<SoftwareCanvas> m_canvas;
};

}  // namespace meadow
