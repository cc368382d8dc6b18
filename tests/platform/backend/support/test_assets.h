#pragma once
// A throwaway asset folder that tests fill with generated sprites and sounds.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/sdl_offscreen/software_canvas.h"
#include "platform/render/draw_list.h"

namespace meadow::testing_support {

class TestAssetFolder {
public:
    TestAssetFolder();
    ~TestAssetFolder();
    TestAssetFolder(const TestAssetFolder&) = delete;
    TestAssetFolder& operator=(const TestAssetFolder&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    // Atlases/Test/<name>.png, one colour all over.
    std::filesystem::path AddSprite(const std::string& name, int width, int height, Rgba colour);
    // The same with each pixel's colour given, for pictures with detail (gradients, soft edges);
    // saved without alpha when every pixel is opaque.
    std::filesystem::path AddSprite(const std::string& name, int width, int height,
                                    const std::function<Rgba(int x, int y)>& pixel);
    // <resourcePath>.wav, a quiet tone of this length.
    std::filesystem::path AddWav(const std::string& resourcePath, double seconds);

private:
    std::filesystem::path m_root;
};

// The bytes of a 16-bit mono PCM WAV file of this length.
std::string WavBytes(double seconds, int sampleRate = 22050);
// The bytes of an Ogg Vorbis file of a tone this long, as the game's clips are.
std::string VorbisBytes(double seconds, int sampleRate = 22050);

// The screen's list, width x height, cleared to `clear` first.
DrawList ScreenList(int width, int height, Color clear);

// A rectangle in target pixels (top left origin), uv over the whole source.
DrawCommand Quad(DrawSource source, std::string name, float x, float y, float width, float height,
                 Color color = Color::White());

// The top left width x height pixels of a texture of the software renderer (a surface, so it can
// be locked and read); empty when there is none or it cannot be locked.
std::vector<std::uint32_t> TexturePixels(SDL_Texture* texture, int width, int height);

}  // namespace meadow::testing_support
