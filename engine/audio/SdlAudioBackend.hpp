#pragma once
// SdlAudioBackend: plays clips on SDL's audio device through our own mixer, every sound (music too) on a
// channel of its own.

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.hpp"

namespace engine {

/// SDL audio output: one device, mono 16-bit at AUDIO_FREQUENCY (SDL converts for a device that wants
/// another format), mixed by our Mixer in the device's callback. Clips that are not mono 16-bit get a
/// converted copy on their first play, freed when nobody holds them any more; a clip's samples (or its copy,
/// or its stream) stay alive while a channel plays them. Streamed clips (music) are made as they play.
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int DEFAULT_CHANNELS = 16;
    /// Samples per device callback: 23 ms at 44100 Hz.
    static constexpr int DEVICE_SAMPLES = 1024;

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
    /// Lets go of the voices that ended, and of the converted copies nobody holds any more.
    void Update(float unscaledDeltaTime) override;

    /// The stream as we mix it: sample rate and channels (SDL converts for the device).
    int DeviceFrequency() const;
    int DeviceChannels() const;
    /// How many stored clips the backend holds ready (converted or played in place).
    std::size_t ConvertedClips() const;

private:
    struct Impl;
    explicit SdlAudioBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
