#pragma once
// AudioSource: a component that plays one clip (music, a loop) and any number of overlapping one-shots.

#include <cstddef>
#include <vector>

#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/object/Component.hpp"

namespace engine {

class AudioSystem;

/// Plays through the current AudioSystem. Volume changes reach sounding voices at once; the loop flag is
/// taken at the next Play. Without an AudioSystem, or while the component is not active and enabled, nothing
/// plays. Disabling or destroying the source stops everything it plays.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return clip_; }
    /// A different clip stops the clip playing now (one-shots go on).
    void SetClip(AudioClipPtr clip);
    float Volume() const { return volume_; }
    /// Clamped to 0..1. One-shots sound at this volume times their own scale.
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    /// Starts the clip from its beginning (a clip already playing restarts).
    void Play();
    /// Stops the clip and every one-shot of this source.
    void Stop();
    /// Holds the clip and the one-shots where they are; UnPause goes on from there, Play restarts.
    void Pause();
    void UnPause();
    /// True while the clip sounds: after Play, until it ends (never, when looping) or is stopped; false when
    /// paused.
    bool IsPlaying() const { return voice_ != 0 && !paused_; }
    bool IsPaused() const { return voice_ != 0 && paused_; }
    /// Plays `clip` once over whatever else sounds, at Volume() x `volumeScale`; not affected by SetClip or
    /// Play.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    /// How many one-shots of this source still sound.
    std::size_t OneShotCount() const { return oneShots_.size(); }
    /// Seconds into the clip, in unscaled time (wraps when looping); 0 when stopped.
    float time() const { return static_cast<float>(time_); }

protected:
    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;
    struct OneShot {
        VoiceId voice;
        float scale;
    };

    /// The system to start voices on: the one already tracking us, else the current one; null means silence.
    AudioSystem* System() const;
    void Track(AudioSystem& system);
    /// Called by the system once a frame: ended voices are let go, the clock moves on. False when nothing
    /// sounds.
    bool Advance(AudioBackend& backend, float unscaledDeltaTime);
    /// The system is going away: forget its voices without calling it.
    void Detach();

    AudioClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool paused_ = false;
    VoiceId voice_ = 0;
    bool voiceLoops_ = false;  // the loop flag the voice started with
    double time_ = 0;
    std::vector<OneShot> oneShots_;  // grows to the most that overlapped, then reused
    AudioSystem* system_ = nullptr;  // set while the system tracks us; it clears this before it goes
};

}  // namespace engine
