#pragma once
// Mixer: mono 16-bit voices on a fixed number of channels, added into one mono 16-bit output.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class ClipStream;

/// The gain of a channel: volume 0..1 in steps of 1/32768 (UNITY_GAIN plays the samples as they are).
inline constexpr std::int32_t UNITY_GAIN = 1 << 15;
std::int32_t GainOf(float volume);

/// `sum` brought into the 16-bit range: louder than full scale stays at full scale rather than wrapping.
constexpr std::int16_t SaturateToInt16(std::int32_t sum) {
    return static_cast<std::int16_t>(sum > INT16_MAX ? INT16_MAX : (sum < INT16_MIN ? INT16_MIN : sum));
}

/// A sample at a gain: (sample x gain) / 2^15, rounded towards minus infinity (an arithmetic shift, defined
/// for negative values). Never overflows: |sample x gain| <= 2^30.
constexpr std::int32_t Scaled(std::int16_t sample, std::int32_t gain) {
    return (static_cast<std::int32_t>(sample) * gain) >> 15;
}

/// Plays samples held elsewhere (a clip's own, or a converted copy) or pulled from a stream, once or
/// looping. Holds no clip: the owner keeps what a channel plays alive until the channel is stopped or has
/// ended. Not thread safe: the SDL backend mixes on the device's thread and changes channels only while it
/// holds the device's lock. Mix never allocates, frees, blocks or logs.
class Mixer {
public:
    /// At most this many channels, so a sum of every channel at full scale fits 32 bits many times over.
    static constexpr int MAX_CHANNELS = 256;
    /// Samples mixed per step (the stack buffers of Mix).
    static constexpr std::size_t BLOCK = 256;

    /// `channels` is brought into 1..MAX_CHANNELS.
    explicit Mixer(int channels);

    int Channels() const { return static_cast<int>(channels_.size()); }
    /// Starts a channel over `samples` (when `stream` is null) or `stream`; a channel out of range is
    /// ignored.
    void Start(int channel, std::span<const std::int16_t> samples, ClipStream* stream, float volume,
               bool loop);
    /// The channel goes silent and forgets what it played.
    void Halt(int channel);
    void SetPaused(int channel, bool paused);
    void SetVolume(int channel, float volume);
    /// Sounding or paused; false once a channel that plays once reached its end, or was halted.
    bool IsPlaying(int channel) const;
    /// The first channel that does not play, or -1.
    int FreeChannel() const;

    /// Writes the sum of every sounding channel into `out` at their gains, saturated to 16 bits.
    void Mix(std::span<std::int16_t> out);

private:
    struct Channel {
        const std::int16_t* samples = nullptr;
        std::size_t frames = 0;
        std::size_t position = 0;
        ClipStream* stream = nullptr;
        std::int32_t gain = 0;
        bool loop = false;
        bool paused = false;
        bool playing = false;
    };
    /// Adds up to `n` next samples of `c` into `sum`; a channel that reaches its end stops.
    static void AddChannel(Channel& c, std::int32_t* sum, std::size_t n);

    std::vector<Channel> channels_;
};

}  // namespace engine
