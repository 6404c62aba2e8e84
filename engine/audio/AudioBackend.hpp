#pragma once
// AudioBackend: what plays the samples. SDL's audio device and our mixer on a machine with sound; the null
// backend elsewhere and in tests.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.hpp"

namespace engine {

/// One sound started on a backend. 0 is "none"; ids are never 0 and wrap at 2^32 (see VoiceIds).
using VoiceId = std::uint32_t;

/// Hands out voice ids: unsigned, so they wrap (defined) after 2^32 plays, skipping 0.
class VoiceIds {
public:
    explicit VoiceIds(VoiceId first = 1) : next_(first == 0 ? 1 : first) {}
    VoiceId Next() {
        const VoiceId id = next_++;
        if (next_ == 0) next_ = 1;
        return id;
    }

private:
    VoiceId next_;
};

/// The device side of audio. Volumes are 0..1 and take effect at once; one voice per Play, overlapping
/// freely.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// True when nothing reaches a speaker (the null backend: muted, or no device).
    virtual bool IsSilent() const = 0;
    /// Starts `clip` from its beginning, once or looping; 0 when it cannot (no clip, no free channel).
    virtual VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// Whether the voice still sounds or is paused; false once it ended, was stopped, or never was.
    virtual bool IsActive(VoiceId voice) const = 0;
    /// Once per frame with the frame's unscaled seconds; backends reclaim what has ended here.
    virtual void Update(float unscaledDeltaTime) = 0;
};

/// The backend the app runs with: silent when `mute` (the --mute option) or when no audio device opens, in
/// which case one log line says why. The game then runs the same, silently.
std::unique_ptr<AudioBackend> CreateAudioBackend(bool mute);

/// Volume as backends take it: 0..1, with NaN as 0.
inline float ClampVolume(float volume) {
    return volume > 0 ? (volume < 1 ? volume : 1) : 0;
}

}  // namespace engine
