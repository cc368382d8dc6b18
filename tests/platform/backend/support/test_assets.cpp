/*
 * Makes test data from nothing: PNG sprites and WAV files in a folder of its own on disk, WAV and
 * Ogg Vorbis bytes in memory, draw lists and quads to render, and pixels read back from a texture.
 * The folder is made by the constructor and goes with the object, so a path it returned is good
 * only while the object lives. WavBytes builds its file by hand through PutLittleEndian and AddWav
 * writes that to disk, while VorbisBytes drives the real encoder through its fixed sequence of
 * calls.
 */
#include "tests/platform/backend/support/test_assets.h"

#include <SDL_image.h>
#include <vorbis/vorbisenc.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace meadow::testing_support {
namespace {

// Appends the low `bytes` bytes of the value, lowest first: 22050 is 0x5622, so four bytes come
// out as 22 56 00 00.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

TestAssetFolder::TestAssetFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter keeps folders
    // within one process apart.
    m_root = std::filesystem::temp_directory_path() /
             ("meadow-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are used again, so a run that ended without its destructor may have left a
    // folder of this name.
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);
}

TestAssetFolder::~TestAssetFolder() {
    // With an error code remove_all does not throw on a file system error; an exception leaving a
    // destructor would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

std::filesystem::path TestAssetFolder::AddSprite(const std::string& name, int width, int height, Rgba colour) {
    const auto file = m_root / "Atlases" / "Test" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error(IMG_GetError());
    return file;
}

std::filesystem::path TestAssetFolder::AddSprite(const std::string& name, int width, int height,
                                                const std::function<Rgba(int x, int y)>& pixel) {
    const auto file = m_root / "Atlases" / "Test" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // Stays true only while each pixel seen so far has alpha 255; one softer pixel keeps the alpha
    // channel in the file.
    bool opaque = true;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba c = pixel(x, y);
            opaque = opaque && c.a == 255;
            // The pitch is the row length in bytes, padding included, so the step down is taken on
            // a byte pointer before the cast to pixels.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
            row[x] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
        }
    // An opaque picture is saved without alpha, as the asset build saves one.
    if (opaque) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error(IMG_GetError());
    return file;
}

std::filesystem::path TestAssetFolder::AddWav(const std::string& resourcePath, double seconds) {
    const auto file = m_root / (resourcePath + ".wav");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(file, std::ios::binary) << WavBytes(seconds);
    return file;
}

// A 44 byte header, then two bytes a sample. Half a second at 22050 Hz is 11025 samples and 22050
// data bytes.
std::string WavBytes(double seconds, int sampleRate) {
    const auto samples = static_cast<std::uint32_t>(std::lround(seconds * sampleRate));
    const std::uint32_t dataBytes = samples * 2;
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);  // format chunk size
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, 1, 2);   // mono
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second: one channel of two bytes a sample.
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);
    PutLittleEndian(out, 2, 2);   // bytes per frame
    PutLittleEndian(out, 16, 2);  // bits per sample
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const auto value = static_cast<std::int16_t>(2000 * std::sin(2 * 3.14159265 * 440 * i / sampleRate));
        // Going through uint16 keeps the two's complement bits of a negative sample: -1 is written
        // as ff ff.
        PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

DrawList ScreenList(int width, int height, Color clear) {
    DrawList list;
    list.targetSize = {static_cast<float>(width), static_cast<float>(height)};
    list.clear = true;
    list.clearColor = clear;
    return list;
}

DrawCommand Quad(DrawSource source, std::string name, float x, float y, float width, float height, Color color) {
    DrawCommand command;
    command.source = source;
    command.name = std::move(name);
    // Corners run bottom left, top left, top right, bottom right; y grows downwards, so v is 0
    // along the top edge.
    command.vertices = {{{x, y + height}, {0, 1}, color},
                        {{x, y}, {0, 0}, color},
                        {{x + width, y}, {1, 0}, color},
                        {{x + width, y + height}, {1, 1}, color}};
    // Two triangles that share the diagonal from bottom left to top right.
    command.indices = {0, 1, 2, 0, 2, 3};
    return command;
}

// Encodes a mono 440 Hz tone: three header packets first, then audio handed over in pieces of up
// to 1024 samples, with finished pages gathered in `out` on the way.
std::string VorbisBytes(double seconds, int sampleRate) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, sampleRate, 0.3f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    std::string out;
    ogg_page page;
    // Pageout gives a page only once enough data has gathered, while flush forces out what is
    // waiting, however little.
    auto write = [&](bool flush) {
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
            out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
        }
    };
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    // Vorbis in Ogg wants audio to begin on a fresh page, so the headers are flushed out before
    // the first sample goes in.
    write(true);
    const long samples = std::lround(seconds * sampleRate);
    // The `<=` gives one more pass with n at 0 after the last sample. For 2205 samples the passes
    // take 1024, 1024, 157 and 0, and adding 1 on the last makes `done` 2206 and ends the loop.
    for (long done = 0; done <= samples;) {
        const long n = std::min(1024L, samples - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (long i = 0; i < n; ++i)
                buffer[0][i] = 0.2f * static_cast<float>(std::sin(2 * 3.14159265 * 440 * static_cast<double>(done + i) / sampleRate));
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));  // 0: the end
        done += n > 0 ? n : 1;
        // The encoder holds samples back until it has a whole block, so one write may yield no
        // block or several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) ogg_stream_packetin(&stream, &packet);
        }
        write(false);
    }
    write(true);
    // Torn down in reverse order of setup: the block and the analysis state point at what was set
    // up before them, so the info goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// The caller must keep width and height within the texture, as nothing here checks them against
// its size.
std::vector<std::uint32_t> TexturePixels(SDL_Texture* texture, int width, int height) {
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return {};
    std::vector<std::uint32_t> out;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels) + y * pitch);
        // Copies only `width` pixels of a row, so neither padding nor pixels further right get in.
        // The copy has to be done before the unlock, after which the pointer is no longer valid.
        out.insert(out.end(), row, row + width);
    }
    SDL_UnlockTexture(texture);
    return out;
}

}  // namespace meadow::testing_support
