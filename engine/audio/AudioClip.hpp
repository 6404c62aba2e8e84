#pragma once
// AudioClip: a named, immutable run of PCM samples at 44100 Hz, shared by the sources that play it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Sample rate of every clip and of the synthesiser.
inline constexpr int AUDIO_FREQUENCY = 44100;

/// How the samples of a clip are stored.
enum class SampleFormat { Int16, Float32 };

/// Interleaved channels per frame.
enum class AudioChannels { Mono = 1, Stereo = 2 };

/// A sound: immutable once built, so any number of sources and backends may share it through AudioClipPtr.
class AudioClip {
public:
    AudioClip() = default;
    /// A trailing partial frame (an odd sample count in stereo) is dropped.
    AudioClip(std::string name, AudioChannels channels, std::vector<std::int16_t> samples);
    /// Float samples are nominally -1..1; values beyond are kept (the backend clamps them when it converts).
    AudioClip(std::string name, AudioChannels channels, std::vector<float> samples);

    const std::string& Name() const { return name_; }
    SampleFormat Format() const { return format_; }
    int Channels() const { return static_cast<int>(channels_); }
    int Frequency() const { return AUDIO_FREQUENCY; }
    /// Sample frames (one sample per channel each).
    std::size_t Frames() const { return frames_; }
    /// Length in seconds.
    float Length() const { return static_cast<float>(static_cast<double>(frames_) / AUDIO_FREQUENCY); }
    bool IsEmpty() const { return frames_ == 0; }

    /// One sample as a float in -1..1 (16-bit samples are divided by 32768).
    float Sample(std::size_t frame, int channel = 0) const;
    /// The largest absolute sample value: 0 for silence, above 1 for float samples that would clip.
    float Peak() const;

    /// The interleaved samples as stored, for backends that hand them to a device.
    const void* Data() const;
    std::size_t ByteSize() const;

private:
    std::string name_;
    SampleFormat format_ = SampleFormat::Int16;
    AudioChannels channels_ = AudioChannels::Mono;
    std::size_t frames_ = 0;
    std::vector<std::int16_t> pcm16_;
    std::vector<float> pcmFloat_;
};

/// Clips are shared: a source keeps its clip alive while it plays, whoever else lets go of it.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
