/*
 * Stores a clip's samples in one of two vectors, chosen by the constructor and recorded in
 * format_, which every reader checks before touching the data. Both constructors trim to whole
 * frames, so frames_ times the channel count equals the stored sample count.
 */
#include "engine/audio/AudioClip.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
template <class T>
std::size_t WholeFrames(std::vector<T>& samples, AudioChannels channels) {
    const auto perFrame = static_cast<std::size_t>(channels);
    // The enum value is the number of samples per frame: 7 stereo samples become 7 - 7 % 2 = 6,
    // giving 3 frames.
    samples.resize(samples.size() - samples.size() % perFrame);
    return samples.size() / perFrame;
}
}  // namespace

AudioClip::AudioClip(std::string name, AudioChannels channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), format_(SampleFormat::Int16), channels_(channels), pcm16_(std::move(samples)) {
    frames_ = WholeFrames(pcm16_, channels_);
}

AudioClip::AudioClip(std::string name, AudioChannels channels, std::vector<float> samples)
    : name_(std::move(name)),
      format_(SampleFormat::Float32),
      channels_(channels),
      pcmFloat_(std::move(samples)) {
    frames_ = WholeFrames(pcmFloat_, channels_);
}

float AudioClip::Sample(std::size_t frame, int channel) const {
    // Out-of-range requests read as silence. In stereo, frame 2, channel 1 is sample 2 * 2 + 1 =
    // 5.
    if (frame >= frames_ || channel < 0 || channel >= Channels()) return 0;
    const std::size_t i = frame * static_cast<std::size_t>(Channels()) + static_cast<std::size_t>(channel);
    return format_ == SampleFormat::Int16 ? pcm16_[i] / 32768.0f : pcmFloat_[i];
}

float AudioClip::Peak() const {
    float peak = 0;
    if (format_ == SampleFormat::Int16) {
        // Scaled to float before taking the absolute value, so -32768 gives exactly 1.
        for (std::int16_t s : pcm16_) peak = std::max(peak, std::abs(s / 32768.0f));
    } else {
        for (float s : pcmFloat_) peak = std::max(peak, std::abs(s));
    }
    return peak;
}

const void* AudioClip::Data() const {
    return format_ == SampleFormat::Int16 ? static_cast<const void*>(pcm16_.data())
                                          : static_cast<const void*>(pcmFloat_.data());
}

std::size_t AudioClip::ByteSize() const {
    return format_ == SampleFormat::Int16 ? pcm16_.size() * sizeof(std::int16_t)
                                          : pcmFloat_.size() * sizeof(float);
}

}  // namespace engine
