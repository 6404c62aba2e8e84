// The mixer adds its channels at their gains, saturates at the 16-bit limits, loops, pauses and halts.

#include "engine/audio/Mixer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/audio/ClipStream.hpp"

namespace engine {
namespace {

using Samples = std::vector<std::int16_t>;

Samples Mixed(Mixer& mixer, std::size_t count) {
    Samples out(count, 12345);  // overwritten, whatever was there
    mixer.Mix(out);
    return out;
}

/// Counts up from 1 and ends after `length` samples unless looping.
class CountingStream final : public ClipStream {
public:
    explicit CountingStream(std::size_t length) : length_(length) {}
    // Wraps before a sample is written, not after, so a length of 3 loops as 1 2 3 1 2 3. Without
    // looping it returns a short count at the end, and the position stays there, so later reads
    // give 0.
    std::size_t Read(std::span<std::int16_t> out, bool loop) override {
        std::size_t n = 0;
        for (; n < out.size(); ++n) {
            if (at_ == length_) {
                if (!loop) break;
                at_ = 0;
            }
            out[n] = static_cast<std::int16_t>(++at_);
        }
        return n;
    }

private:
    std::size_t length_;
    std::size_t at_ = 0;
};

TEST(MixerTest, SumsSaturateAtTheSixteenBitLimitsAndGainsScaleExactly) {
    struct Sum {
        std::int32_t in;
        std::int16_t out;
    };
    // 16 * 32767 is 524272: sixteen full-scale samples still add up without overflow in 32 bits
    // and are cut only on the way to 16.
    for (const Sum& c : {Sum{0, 0}, Sum{32767, 32767}, Sum{32768, 32767}, Sum{-32768, -32768},
                         Sum{-32769, -32768}, Sum{16 * 32767, 32767}, Sum{-16 * 32768, -32768}})
        EXPECT_EQ(SaturateToInt16(c.in), c.out) << c.in;
    struct Gain {
        std::int16_t sample;
        float volume;
        std::int32_t out;
    };
    // Volumes above 1 count as 1 and NaN counts as silence. Half of -1 stays -1, so scaling rounds
    // down, not towards zero.
    for (const Gain& c : {Gain{32767, 1, 32767}, Gain{-32768, 1, -32768}, Gain{16384, 0.5f, 8192},
                          Gain{-32768, 0.5f, -16384}, Gain{-1, 0.5f, -1}, Gain{1000, 0, 0},
                          Gain{1000, 7.0f, 1000}, Gain{1000, std::numeric_limits<float>::quiet_NaN(), 0}})
        EXPECT_EQ(Scaled(c.sample, GainOf(c.volume)), c.out) << c.sample << " at " << c.volume;

    Mixer mixer(3);
    const Samples loud(4, 30000);
    const Samples quiet(4, -10000);
    mixer.Start(0, loud, nullptr, 1, true);
    mixer.Start(1, loud, nullptr, 1, true);
    EXPECT_EQ(Mixed(mixer, 2), Samples(2, 32767)) << "two loud channels clip instead of wrapping";
    mixer.Start(2, quiet, nullptr, 1, true);
    // The cut must come once, after all channels are added: 50000 gives 32767, whereas cutting
    // after the second channel would give 32767 - 10000 = 22767.
    EXPECT_EQ(Mixed(mixer, 2), Samples(2, 32767)) << "60000 - 10000 is still past full scale";
    mixer.Halt(1);
    EXPECT_EQ(Mixed(mixer, 2), Samples(2, 20000));
    const Samples low(4, -30000);
    // Starting on a busy channel replaces what it played. With the quiet channel still looping,
    // the sum is -30000 - 30000 - 10000 = -70000, past the lower limit.
    mixer.Start(0, low, nullptr, 1, true);
    mixer.Start(1, low, nullptr, 1, true);
    EXPECT_EQ(Mixed(mixer, 2), Samples(2, -32768));
}

TEST(MixerTest, PlaysOnceOrLoopsAcrossItsBlocksAndEndsWithTheLastSample) {
    Samples clip(300);
    for (std::size_t i = 0; i < clip.size(); ++i) clip[i] = static_cast<std::int16_t>(i + 1);
    Mixer mixer(2);
    mixer.Start(0, clip, nullptr, 1, true);
    mixer.Start(1, clip, nullptr, 1, false);
    const Samples out = Mixed(mixer, 1000);  // several blocks, three and a third passes of the loop
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Sample 299 is 300 + 300 = 600, the last one with both channels. At 300 the loop is back
        // at 1 and the other channel adds nothing.
        const int looped = static_cast<int>(i % 300) + 1;
        const int once = i < 300 ? static_cast<int>(i) + 1 : 0;
        ASSERT_EQ(out[i], looped + once) << i;
    }
    EXPECT_TRUE(mixer.IsPlaying(0));
    EXPECT_FALSE(mixer.IsPlaying(1)) << "played to its end";
    EXPECT_EQ(mixer.FreeChannel(), 1);

    Mixer exact(1);
    // The clip's end falls exactly on a block boundary, so the channel has to be released in that
    // same Mix call and not when the next block finds nothing left.
    const Samples block(Mixer::BLOCK, 1);
    exact.Start(0, block, nullptr, 1, false);
    Mixed(exact, Mixer::BLOCK);
    EXPECT_FALSE(exact.IsPlaying(0)) << "ends with the block that holds its last sample";
    EXPECT_FALSE(exact.IsPlaying(-1));
    EXPECT_FALSE(exact.IsPlaying(5));
}

TEST(MixerTest, VolumePauseAndHaltTakeEffectAtTheNextSample) {
    const Samples clip{1000, 2000, 3000, 4000, 5000, 6000};
    Mixer mixer(2);
    mixer.Start(0, clip, nullptr, 0.5f, false);
    EXPECT_EQ(Mixed(mixer, 2), (Samples{500, 1000}));
    mixer.SetVolume(0, 1);
    // The third sample at full gain: a new volume applies from the current position and does not
    // restart the clip.
    EXPECT_EQ(Mixed(mixer, 1), (Samples{3000}));
    mixer.SetPaused(0, true);
    EXPECT_EQ(Mixed(mixer, 3), Samples(3, 0)) << "paused: silent, and held where it was";
    EXPECT_TRUE(mixer.IsPlaying(0));
    // A paused channel still counts as taken, otherwise a new sound could replace the one being
    // held.
    EXPECT_EQ(mixer.FreeChannel(), 1);
    mixer.SetPaused(0, false);
    EXPECT_EQ(Mixed(mixer, 2), (Samples{4000, 5000}));
    mixer.Halt(0);
    EXPECT_FALSE(mixer.IsPlaying(0));
    EXPECT_EQ(Mixed(mixer, 2), Samples(2, 0));
    mixer.Start(0, {}, nullptr, 1, true);
    EXPECT_FALSE(mixer.IsPlaying(0)) << "nothing to play does not take a channel";
    mixer.Start(7, clip, nullptr, 1, true);
    EXPECT_EQ(mixer.FreeChannel(), 0) << "a channel out of range is ignored";
}

TEST(MixerTest, AStreamIsPulledAtItsGainAndEndsWhenItRunsDry) {
    CountingStream once(300);
    CountingStream looping(3);
    Mixer mixer(2);
    // The mixer takes plain pointers to the streams. Both are declared before it and so outlive
    // it.
    mixer.Start(0, {}, &once, 0.5f, false);
    mixer.Start(1, {}, &looping, 1, true);
    const Samples out = Mixed(mixer, 600);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The integer division matches the rounding of the gain: at index 2 the sample 3 becomes
        // 1, and the looping stream adds 3, which makes 4.
        const int first = i < 300 ? static_cast<int>(i + 1) / 2 : 0;
        ASSERT_EQ(out[i], first + static_cast<int>(i % 3) + 1) << i;
    }
    EXPECT_FALSE(mixer.IsPlaying(0));
    EXPECT_TRUE(mixer.IsPlaying(1));
}

}  // namespace
}  // namespace engine
