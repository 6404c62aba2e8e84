#pragma once
// NullAudioBackend: plays nothing, but keeps time like a device would and records what was played.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.hpp"

namespace engine {

/// One Play call as the null backend saw it.
struct PlayRecord {
    VoiceId voice = 0;
    std::string clip;  // the clip's name
    float volume = 0;  // at the start
    bool loop = false;
    double time = 0;  // backend time of the start: the unscaled seconds its Updates have added up
};

/// The silent backend: for --mute, a missing device and tests. Voices end when their clip's length has passed
/// in Updates (never, when looping), so what a test sees follows the frames it ticks.
class NullAudioBackend final : public AudioBackend {
public:
    /// A voice that still sounds or is paused.
    struct Voice {
        VoiceId id = 0;
        AudioClipPtr clip;
        float volume = 0;
        bool loop = false;
        bool paused = false;
        double position = 0;  // seconds into the clip
    };

    /// Only the latest plays are kept, so a long muted run does not grow without end.
    static constexpr std::size_t MAX_RECORDS = 1024;

    bool IsSilent() const override { return true; }
    VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsActive(VoiceId voice) const override { return Find(voice) != nullptr; }
    void Update(float unscaledDeltaTime) override;

    /// Every play since the start (or the last ClearPlays), oldest first.
    const std::deque<PlayRecord>& Plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    /// The voices sounding or paused now, oldest first.
    const std::vector<Voice>& Voices() const { return voices_; }
    const Voice* Find(VoiceId voice) const;
    /// How many voices of the clip with that name sound or are paused now.
    std::size_t CountPlaying(const std::string& clipName) const;
    double Now() const { return now_; }

private:
    Voice* FindMutable(VoiceId voice);

    VoiceIds ids_;
    std::vector<Voice> voices_;
    std::deque<PlayRecord> plays_;
    double now_ = 0;
};

}  // namespace engine
