/*
 * Builds clips straight from vectors of 16-bit and float samples and reads them back, to pin how
 * raw samples turn into frames, seconds and a peak. No engine or backend is involved.
 */
#include "engine/audio/AudioClip.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

TEST(AudioClipTest, SixteenBitStereoReadsAsFloatsPerChannel) {
    // Five samples in stereo: the odd one out is dropped, leaving two whole frames.
    const AudioClip clip("duet", AudioChannels::Stereo,
                         std::vector<std::int16_t>{-32768, 16384, 32767, 0, 99});
    EXPECT_EQ(clip.Name(), "duet");
    EXPECT_EQ(clip.Format(), SampleFormat::Int16);
    EXPECT_EQ(clip.Channels(), 2);
    EXPECT_EQ(clip.Frames(), 2u);
    EXPECT_EQ(clip.ByteSize(), 8u);
    // Samples are interleaved and 16-bit values are divided by 32768, so the first frame, -32768
    // and 16384, reads as -1 and 0.5.
    EXPECT_FLOAT_EQ(clip.Sample(0, 0), -1.0f);
    EXPECT_FLOAT_EQ(clip.Sample(0, 1), 0.5f);
    EXPECT_FLOAT_EQ(clip.Sample(1, 0), 32767 / 32768.0f);
    EXPECT_EQ(clip.Sample(2, 0), 0) << "past the end reads silence";
    EXPECT_EQ(clip.Sample(0, 2), 0) << "a channel the clip lacks reads silence";
    EXPECT_FLOAT_EQ(clip.Peak(), 1.0f);
}

TEST(AudioClipTest, LengthIsFramesOverTheSampleRate) {
    const AudioClip second("s", AudioChannels::Mono, std::vector<float>(AUDIO_FREQUENCY, 0.25f));
    EXPECT_FLOAT_EQ(second.Length(), 1.0f);
    EXPECT_FLOAT_EQ(second.Peak(), 0.25f);
    // The same number of samples makes half as many frames in stereo, hence half a second.
    const AudioClip stereo("s2", AudioChannels::Stereo, std::vector<float>(AUDIO_FREQUENCY, -1.5f));
    EXPECT_FLOAT_EQ(stereo.Length(), 0.5f);
    EXPECT_FLOAT_EQ(stereo.Peak(), 1.5f) << "float clips report what would clip";
    EXPECT_TRUE(AudioClip().IsEmpty());
}

}  // namespace
}  // namespace engine
