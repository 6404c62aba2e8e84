/*
 * Checks how an AudioClip presents its samples: 16-bit or float data read back as floats by frame
 * and channel, lengths and peaks worked out from them, and clips whose samples are made on demand.
 * The deferred case is the delicate one, since several threads may trigger the same render and it
 * must still happen once.
 */
#include "engine/audio/AudioClip.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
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
    // 2 frames * 2 channels * 2 bytes.
    EXPECT_EQ(clip.ByteSize(), 8u);
    EXPECT_FLOAT_EQ(clip.Sample(0, 0), -1.0f);
    EXPECT_FLOAT_EQ(clip.Sample(0, 1), 0.5f);
    // 16-bit samples are divided by 32768, so -32768 reads as exactly -1 while the largest
    // positive value stays just below 1.
    EXPECT_FLOAT_EQ(clip.Sample(1, 0), 32767 / 32768.0f);
    EXPECT_EQ(clip.Sample(2, 0), 0) << "past the end reads silence";
    EXPECT_EQ(clip.Sample(0, 2), 0) << "a channel the clip lacks reads silence";
    EXPECT_FLOAT_EQ(clip.Peak(), 1.0f);
}

TEST(AudioClipTest, LengthIsFramesOverTheSampleRate) {
    const AudioClip second("s", AudioChannels::Mono, std::vector<float>(AUDIO_FREQUENCY, 0.25f));
    EXPECT_FLOAT_EQ(second.Length(), 1.0f);
    EXPECT_FLOAT_EQ(second.Peak(), 0.25f);
    // The same number of floats makes half as many stereo frames, hence 0.5 s. The peak is a
    // magnitude, so -1.5 counts as 1.5.
    const AudioClip stereo("s2", AudioChannels::Stereo, std::vector<float>(AUDIO_FREQUENCY, -1.5f));
    EXPECT_FLOAT_EQ(stereo.Length(), 0.5f);
    EXPECT_FLOAT_EQ(stereo.Peak(), 1.5f) << "float clips report what would clip";
    EXPECT_TRUE(AudioClip().IsEmpty());
}

TEST(AudioClipTest, ADeferredClipMakesItsSamplesOnceOnFirstNeedWhicheverThreadAsks) {
    std::atomic<int> renders{0};
    const AudioClip clip("later", [&renders] {
        ++renders;
        return AudioClip("ignored", AudioChannels::Mono, std::vector<std::int16_t>(441, 16384));
    });
    EXPECT_EQ(clip.Name(), "later") << "the deferred clip's name, known before the samples";
    EXPECT_FALSE(clip.IsPrepared());
    EXPECT_EQ(renders, 0) << "nothing is made until something asks";

    // Four threads ask at once: one makes the samples, the others wait for them.
    std::vector<std::thread> readers;
    std::atomic<int> sawAll{0};
    for (int i = 0; i < 4; ++i)
        readers.emplace_back([&] {
            // Frame 440 is the last of 441, and 16384 / 32768 is exactly 0.5, so comparing with ==
            // is sound.
            if (clip.Frames() == 441 && clip.Sample(440) == 0.5f) ++sawAll;
        });
    for (std::thread& t : readers) t.join();
    EXPECT_EQ(sawAll, 4);
    EXPECT_EQ(renders, 1);
    EXPECT_TRUE(clip.IsPrepared());
    // 441 frames at 44100 a second.
    EXPECT_FLOAT_EQ(clip.Length(), 0.01f);

    // Copied after the render, so reading the copy must not call the maker again.
    const AudioClip copy = clip;
    EXPECT_TRUE(copy.IsPrepared()) << "a copy carries the samples";
    EXPECT_EQ(copy.Frames(), 441u);
    EXPECT_EQ(renders, 1);
}

}  // namespace
}  // namespace engine
