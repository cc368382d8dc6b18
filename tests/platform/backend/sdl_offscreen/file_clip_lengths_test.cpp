/*
 * Checks that clip lengths in seconds come out the same from asset files and from bytes in memory,
 * for WAV and Ogg Vorbis alike. Generated sounds of known length go into a temporary folder,
 * Resources is built over it, and the lookup is asked by clip name without extension. Unreadable
 * input must give an empty result.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/backend/sdl_offscreen/file_clip_lengths.h"
#include "platform/io/log.h"
#include "platform/io/resources.h"
#include "tests/platform/backend/support/test_assets.h"

namespace meadow {
namespace {

using testing_support::TestAssetFolder;
using testing_support::VorbisBytes;
using testing_support::WavBytes;

TEST(FileClipLengths, ReadsOggVorbisAndWavFromFilesAndFromBytes) {
    TestAssetFolder folder;
    folder.AddWav("Sounds/tap", 0.75);
    const auto ogg = folder.root() / "Sounds" / "voice.ogg";
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before it is read.
    std::ofstream(ogg, std::ios::binary) << VorbisBytes(1.5);
    Resources resources(folder.root());
    FileClipLengths lengths(AssetsOf(resources).resource);

    ASSERT_TRUE(lengths.ResourceLength("Sounds/tap"));
    EXPECT_NEAR(*lengths.ResourceLength("Sounds/tap"), 0.75, 1e-3);
    ASSERT_TRUE(lengths.ResourceLength("Sounds/voice"));
    EXPECT_NEAR(*lengths.ResourceLength("Sounds/voice"), 1.5, 1e-3);
    // An empty result becomes 0 and fails the comparison, where dereferencing it would be
    // undefined.
    EXPECT_NEAR(lengths.BytesLength("sample", WavBytes(2.25)).value_or(0), 2.25, 1e-3);
    EXPECT_NEAR(lengths.BytesLength("sample", VorbisBytes(0.5)).value_or(0), 0.5, 1e-3);
}

TEST(FileClipLengths, NoLengthForWhatIsNotASoundOrNotThereAndTheLogSaysSoOnce) {
    TestAssetFolder folder;
    std::ofstream(folder.root() / "noise.ogg") << "not a sound at all";
    Resources resources(folder.root());
    FileClipLengths lengths(AssetsOf(resources).resource);
    log::Capture capture;
    EXPECT_FALSE(lengths.ResourceLength("noise"));
    // Asked again on purpose: the count below must still be 1.
    EXPECT_FALSE(lengths.ResourceLength("noise"));
    EXPECT_FALSE(lengths.ResourceLength("Sounds/missing"));
    EXPECT_FALSE(lengths.BytesLength("fetched", "RIFF....WAVE but nothing after"));
    EXPECT_FALSE(lengths.BytesLength("fetched", "OggS and then garbage"));
    EXPECT_EQ(capture.Count("cannot read the length of the clip noise"), 1);
}

}  // namespace
}  // namespace meadow
