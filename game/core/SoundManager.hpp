#pragma once
// SoundManager: the one place that plays music and sound effects, and the keeper of the player's sound
// settings (the "SETTING" record of the key-value settings).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Ref.hpp"
#include "engine/time/Coroutine.hpp"
#include "game/core/SettingSave.hpp"
#include "game/core/Singleton.hpp"

namespace engine {
class AudioSource;
}

namespace game {

/// Long-lived manager (created by the boot, survives scene changes). Music plays on `musicAudioSource` and
/// changes tracks through volume fades, at most one fade at a time; effects overlap on `soundAudioSource`.
/// Settings change in memory and are written when the app is paused, loses focus or quits.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr std::string_view SETTING_SAVE = "SETTING";

    // Authored.
    engine::Ref<engine::AudioSource> musicAudioSource;
    engine::Ref<engine::AudioSource> soundAudioSource;
    /// The click of buttons.
    engine::AudioClipPtr soundButton;
    /// Names of the child objects that carry the two sources, resolved when the manager wakes (a template
    /// builds children after the components of their parent).
    std::string musicSourceName = "Music";
    std::string soundSourceName = "Sound";

    // Settings: every accessor loads the record first if none is loaded.
    const SettingSave& SettingS();
    bool MusicEnabled();
    /// A change starts the current clip (scale 0.5, looping, 0.5 s fade) or stops the music (1 s fade).
    void SetMusicEnabled(bool value);
    bool SoundEnabled();
    void SetSoundEnabled(bool value);
    bool VibrateEnabled();
    void SetVibrateEnabled(bool value);
    /// Reads clamp the stored value to 0..1; writes clamp (NaN counts as 0), store and set the source's
    /// volume.
    float MusicVolume();
    void SetMusicVolume(float value);
    float VolumeSound();
    void SetVolumeSound(float value);

    /// Switches the background music. With music on and a fade: the source fades from MusicVolume to 0, then
    /// the clip starts and fades in to MusicVolume x volumeScale over 1 s. Without a fade the clip starts at
    /// once at that volume. With music off only the clip is exchanged, so switching music on plays it.
    void PlayMusic(const engine::AudioClipPtr& audioClip, float volumeScale, bool loop, float fadeDuration);
    /// Fades the music from 1 to 0 and stops it, then calls `onComplete` (also without a music source).
    void StopMusic(float fadeDuration, std::function<void()> onComplete = {});
    /// One effect at `volumeScale` times the effects volume, if effects are on.
    void PlaySound(const engine::AudioClipPtr& audioClip, float volumeScale = 1);
    /// The button click.
    void SoundButton();
    /// The device's short vibration, if vibration is on. A desktop has no vibration motor: it is counted.
    void Vibrate();
    /// Unsigned, so the count is defined at any length of play (it would wrap after 2^64 calls).
    std::uint64_t VibrationCount() const { return vibrations; }

    /// Writes the record (loading the defaults first if none is loaded) under SETTING_SAVE and flushes the
    /// settings file.
    void Save();

protected:
    void OnAwake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    SettingSave& Loaded();
    /// Replaces the running fade (whose completion then never runs) with a new one.
    void Fade(engine::Ref<engine::AudioSource> source, float from, float to, float duration,
              std::function<void()> onCompleted);
    engine::Routine IEFade(engine::Ref<engine::AudioSource> source, float from, float to, float duration,
                           std::function<void()> onCompleted);

    engine::CoroutineHandle fadeHandle;
    std::optional<SettingSave> settingS;
    std::uint64_t vibrations = 0;
};

}  // namespace game
