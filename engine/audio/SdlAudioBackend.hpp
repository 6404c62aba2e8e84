#pragma once
// SdlAudioBackend: plays clips through SDL_mixer, every sound (music too) a chunk on a mixer channel.

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.hpp"

namespace engine {

/// SDL_mixer output. One at a time per process (the mixer is a process-wide device); a second Open fails.
/// Clips are converted to the device format once, on their first play, and freed when nobody holds them
/// anymore.
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int DEFAULT_CHANNELS = 16;

    /// Opens the default audio device (SDL_AUDIODRIVER decides which); null with `error` set when none opens.
    static std::unique_ptr<SdlAudioBackend> Open(std::string* error = nullptr,
                                                 int channels = DEFAULT_CHANNELS);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool IsSilent() const override { return false; }
    /// Takes a free channel; a busy mixer (every channel sounding) drops the sound and answers 0.
    VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsActive(VoiceId voice) const override;
    void Update(float unscaledDeltaTime) override;

    /// The device as opened: sample rate, channels, and how many clips are converted and held.
    int DeviceFrequency() const;
    int DeviceChannels() const;
    std::size_t ConvertedClips() const;

private:
    struct Impl;
    explicit SdlAudioBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
