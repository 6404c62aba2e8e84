#pragma once
// AudioClip: a named, immutable run of PCM samples at 44100 Hz, shared by the sources that play it.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/ClipStream.hpp"

namespace engine {

/// Sample rate of every clip and of the synthesiser.
inline constexpr int AUDIO_FREQUENCY = 44100;

/// How the samples of a clip are stored.
enum class SampleFormat { Int16, Float32 };

/// Interleaved channels per frame.
enum class AudioChannels { Mono = 1, Stereo = 2 };

/// A sound: immutable once built, so any number of sources and backends may share it through AudioClipPtr.
/// A clip may also be deferred: it knows its name at once and makes its samples the first time anything asks
/// for them (or `Prepare` is called), exactly once, on whichever thread asks first; every other reader waits
/// for that. So a synthesised sound costs nothing until it is played, and a worker may make it ahead.
class AudioClip {
public:
    /// Makes the samples of a deferred clip; its name is the deferred clip's, whatever it returns.
    using Render = std::function<AudioClip()>;

    AudioClip() = default;
    /// A deferred clip: `render` runs once, on first need, and is let go of afterwards.
    AudioClip(std::string name, Render render);
    /// A trailing partial frame (an odd sample count in stereo) is dropped.
    AudioClip(std::string name, AudioChannels channels, std::vector<std::int16_t> samples);
    /// Float samples are nominally -1..1; values beyond are kept (the backend clamps them when it converts).
    AudioClip(std::string name, AudioChannels channels, std::vector<float> samples);
    /// A streamed clip: mono 16-bit, `samples` makes them as a voice plays (music). It stores none itself, so
    /// Sample, Peak and Data see none; read it through OpenStream.
    AudioClip(std::string name, std::shared_ptr<const StreamedSamples> samples);

    AudioClip(AudioClip&&) noexcept = default;
    AudioClip& operator=(AudioClip&&) noexcept = default;
    AudioClip(const AudioClip& other);
    AudioClip& operator=(const AudioClip& other);
    ~AudioClip();

    const std::string& Name() const { return name_; }
    SampleFormat Format() const;
    int Channels() const;
    int Frequency() const { return AUDIO_FREQUENCY; }
    /// Sample frames (one sample per channel each).
    std::size_t Frames() const;
    /// Length in seconds.
    float Length() const { return static_cast<float>(static_cast<double>(Frames()) / AUDIO_FREQUENCY); }
    bool IsEmpty() const { return Frames() == 0; }

    /// Makes a deferred clip's samples now (nothing for a clip that has them); safe from any thread.
    void Prepare() const;
    /// Whether the samples are there: always for a clip built from samples.
    bool IsPrepared() const;

    /// Whether the samples are made as they play rather than stored (after Prepare).
    bool IsStreamed() const;
    /// A stream at the first sample of a streamed clip; null for a clip that stores its samples. The clip
    /// must outlive the stream.
    std::unique_ptr<ClipStream> OpenStream() const;

    /// One sample as a float in -1..1 (16-bit samples are divided by 32768).
    float Sample(std::size_t frame, int channel = 0) const;
    /// The largest absolute sample value: 0 for silence, above 1 for float samples that would clip.
    float Peak() const;

    /// The interleaved samples as stored, for backends that hand them to a device.
    const void* Data() const;
    std::size_t ByteSize() const;

private:
    /// A deferred clip's recipe and the flag that makes it run once.
    struct Pending {
        explicit Pending(Render r) : render(std::move(r)) {}
        std::once_flag once;
        Render render;
        std::atomic<bool> done{false};
    };
    void Take(AudioClip&& made) const;

    std::string name_;
    std::unique_ptr<Pending> pending_;
    // Written once, inside the pending flag's call (which orders them before every reader that waited on it).
    mutable SampleFormat format_ = SampleFormat::Int16;
    mutable AudioChannels channels_ = AudioChannels::Mono;
    mutable std::size_t frames_ = 0;
    mutable std::vector<std::int16_t> pcm16_;
    mutable std::vector<float> pcmFloat_;
    mutable std::shared_ptr<const StreamedSamples> streamed_;
};

/// A float sample (nominally -1..1) as 16-bit: clamped, then rounded to the nearest step.
inline std::int16_t ToPcm16(float s) {
    return static_cast<std::int16_t>(std::lrint(std::clamp(s, -1.0f, 1.0f) * 32767));
}

/// Clips are shared: a source keeps its clip alive while it plays, whoever else lets go of it.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
