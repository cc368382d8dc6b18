/*
 * Builds small WAV and Ogg files in memory, then cuts, damages or extends them to check which ones
 * count as whole sound files. The builders write the headers byte by byte, so each case can get
 * one detail wrong and leave the rest valid.
 */
#include "platform/audio/sound_file_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace meadow {
namespace {

// Writes the lowest byte first, as WAV fields need: 8000 in four bytes becomes 40 1F 00 00.
void PutLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit PCM WAV of `samples` samples, with the data size it declares.
std::string Wave(std::uint32_t samples, std::uint32_t declaredData) {
    std::string wav = "RIFF";
    // The 36 covers what follows this field before the samples: 4 bytes of "WAVE", 24 of the
    // format chunk and 8 of the data header.
    PutLittle(wav, 36 + samples * 2, 4);
    wav += "WAVEfmt ";
    PutLittle(wav, 16, 4);
    PutLittle(wav, 1, 2);
    PutLittle(wav, 1, 2);
    PutLittle(wav, 8000, 4);
    PutLittle(wav, 16000, 4);
    PutLittle(wav, 2, 2);
    PutLittle(wav, 16, 2);
    wav += "data";
    PutLittle(wav, declaredData, 4);
    return wav + std::string(samples * 2, '\x10');
}

TEST(SoundFileCheck, TellsWholeWavesFromCutShortOnes) {
    EXPECT_TRUE(IsWholeSoundFile(Wave(100, 200)));
    EXPECT_TRUE(IsWholeSoundFile(Wave(100, 0xFFFFFFFF))) << "a recorder's streamed size";
    EXPECT_FALSE(IsWholeSoundFile(Wave(100, 400))) << "half the samples are missing";
    const std::string whole = Wave(100, 200);
    // The format chunk takes up bytes 12 to 35, so 30 bytes end inside it.
    EXPECT_FALSE(IsWholeSoundFile(whole.substr(0, 30))) << "cut inside the format";
    EXPECT_FALSE(IsWholeSoundFile(""));
    EXPECT_FALSE(IsWholeSoundFile("<html>not found</html>"));
    std::string noFormat = whole;
    noFormat.replace(12, 4, "junk");
    EXPECT_FALSE(IsWholeSoundFile(noFormat)) << "no format before the data";
}

// One Ogg page holding `body`, with its checksum as given (or right when `crc` is empty).
std::string OggPage(unsigned flags, const std::string& body, bool goodCrc = true) {
    std::string page = "OggS";
    page += '\0';
    page += static_cast<char>(flags);
    page += std::string(8 + 4 + 4, '\0');
    page += std::string(4, '\0');
    page += static_cast<char>(1);
    // A single length byte describes the body, so it has to stay shorter than 255 bytes.
    page += static_cast<char>(body.size());
    page += body;
    // The checksum covers the whole page with its own four bytes, at offset 22, still zero, so it
    // can only be written in after the loop.
    std::uint32_t crc = 0;
    for (unsigned char c : page) {
        crc ^= static_cast<std::uint32_t>(c) << 24;
        for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    if (!goodCrc) crc ^= 1;
    for (int i = 0; i < 4; ++i) page[22 + static_cast<std::size_t>(i)] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    return page;
}

TEST(SoundFileCheck, TellsWholeOggStreamsFromCutShortOrDamagedOnes) {
    const std::string first = OggPage(0x02, "\x01vorbis header"), last = OggPage(0x04, "sound");
    EXPECT_TRUE(IsWholeSoundFile(first + last));
    EXPECT_FALSE(IsWholeSoundFile(first)) << "no last page";
    EXPECT_FALSE(IsWholeSoundFile(first + last.substr(0, last.size() - 1))) << "the last page cut short";
    EXPECT_FALSE(IsWholeSoundFile(first + OggPage(0x04, "sound", false))) << "a bad checksum";
    EXPECT_FALSE(IsWholeSoundFile(OggPage(0x00, "x") + last)) << "no beginning";
    EXPECT_FALSE(IsWholeSoundFile(first + last + "trailing")) << "bytes after the end";
}

}  // namespace
}  // namespace meadow
