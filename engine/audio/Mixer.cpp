/*
 * Adds the playing channels into one 16-bit output. Mix cuts the output into blocks, AddChannel
 * adds each channel's next samples to a 32-bit sum, and the sum is saturated at the end. The
 * playing flag ties the parts together: Start sets it, AddChannel clears it when a channel runs
 * out, and FreeChannel hands out channels without it.
 */
#include "engine/audio/Mixer.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/ClipStream.hpp"

namespace engine {

std::int32_t GainOf(float volume) {
    // 0.5 gives 16384; full volume gives 32768, one more than 16 bits hold.
    return static_cast<std::int32_t>(std::lround(ClampVolume(volume) * UNITY_GAIN));
}

Mixer::Mixer(int channels) : channels_(static_cast<std::size_t>(std::clamp(channels, 1, MAX_CHANNELS))) {}

void Mixer::Start(int channel, std::span<const std::int16_t> samples, ClipStream* stream, float volume,
                  bool loop) {
    if (channel < 0 || channel >= Channels()) return;
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    // Clears the old position and pause, so a reused channel starts at the beginning and unpaused.
    c = Channel{};
    c.samples = stream ? nullptr : samples.data();
    c.frames = stream ? 0 : samples.size();
    c.stream = stream;
    c.gain = GainOf(volume);
    c.loop = loop;
    // Empty samples never play; looping over zero frames would keep AddChannel's loop from ever
    // advancing.
    c.playing = stream != nullptr || !samples.empty();
}

void Mixer::Halt(int channel) {
    if (channel >= 0 && channel < Channels()) channels_[static_cast<std::size_t>(channel)] = Channel{};
}

void Mixer::SetPaused(int channel, bool paused) {
    if (channel >= 0 && channel < Channels()) channels_[static_cast<std::size_t>(channel)].paused = paused;
}

void Mixer::SetVolume(int channel, float volume) {
    if (channel >= 0 && channel < Channels())
        channels_[static_cast<std::size_t>(channel)].gain = GainOf(volume);
}

bool Mixer::IsPlaying(int channel) const {
    return channel >= 0 && channel < Channels() && channels_[static_cast<std::size_t>(channel)].playing;
}

int Mixer::FreeChannel() const {
    // A paused channel still counts as playing, so it is not given away.
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (!channels_[i].playing) return static_cast<int>(i);
    return -1;
}

void Mixer::AddChannel(Channel& c, std::int32_t* sum, std::size_t n) {
    if (c.stream) {
        // Left uninitialised: only the first `got` entries are read. n fits because Mix caps it at
        // BLOCK.
        std::array<std::int16_t, BLOCK> pulled;
        const std::size_t got = c.stream->Read(std::span(pulled.data(), n), c.loop);
        for (std::size_t k = 0; k < got; ++k) sum[k] += Scaled(pulled[k], c.gain);
        // A short read means the stream has ended; what it did deliver is already added.
        if (got < n) c.playing = false;
        return;
    }
    std::size_t k = 0;
    while (k < n) {
        if (c.position >= c.frames) {
            if (!c.loop) {
                c.playing = false;
                return;
            }
            c.position = 0;
        }
        // A looping clip of 100 samples fills 256 in runs of 100, 100 and 56, leaving position at
        // 56.
        const std::size_t run = std::min(n - k, c.frames - c.position);
        const std::int16_t* from = c.samples + c.position;
        for (std::size_t j = 0; j < run; ++j) sum[k + j] += Scaled(from[j], c.gain);
        k += run;
        c.position += run;
    }
    // A clip played once ends with its last sample, not one step later.
    if (!c.loop && c.position >= c.frames) c.playing = false;
}

void Mixer::Mix(std::span<std::int16_t> out) {
    std::array<std::int32_t, BLOCK> sum;
    for (std::size_t done = 0; done < out.size();) {
        // 600 samples are mixed as 256, 256 and 88.
        const std::size_t n = std::min(BLOCK, out.size() - done);
        std::fill_n(sum.begin(), n, 0);
        // Skipping a paused channel leaves its position or stream where it was.
        for (Channel& c : channels_)
            if (c.playing && !c.paused) AddChannel(c, sum.data(), n);
        // Saturating only the full sum lets channels cancel: 30000 + 30000 - 30000 gives 30000,
        // where clamping after each addition would give 2767.
        for (std::size_t k = 0; k < n; ++k) out[done + k] = SaturateToInt16(sum[k]);
        done += n;
    }
}

}  // namespace engine
