/*
 * Plays music and effects through two audio sources and keeps the settings record that decides
 * whether and how loudly they play. The record is read from the key-value settings on first
 * access, changed in memory, and written back by Save, which the pause, focus-loss and quit events
 * call. Music changes run through a single fade coroutine: PlayMusic and StopMusic pass it the
 * work to do at silence as a completion callback. Starting another fade drops the pending
 * callback, so the latest request wins.
 */
#include "game/core/SoundManager.hpp"

#include <algorithm>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/time/Time.hpp"

namespace game {

namespace {

constexpr float MUSIC_ON_VOLUME_SCALE = 0.5f;
constexpr float MUSIC_ON_FADE = 0.5f;
constexpr float MUSIC_OFF_FADE = 1.0f;
constexpr float MUSIC_FADE_IN = 1.0f;

// NaN is 0, so that a volume always has a place in the stored JSON.
float Clamp01(float value) {
    // Examples: -0.2 gives 0, 0.7 stays 0.7 and 1.5 gives 1. NaN fails the first comparison and so
    // takes the 0 branch.
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

engine::KeyValueSettings& Settings() {
    return engine::Engine::Current().GetPlatform().Settings();
}

engine::Ref<engine::AudioSource> SourceOn(engine::GameObject& root, const std::string& childName) {
    if (childName.empty()) return nullptr;
    engine::Transform* child = root.transform().Find(childName);
    return child ? child->gameObject().GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

void SoundManager::OnAwake() {
    // A source that is already assigned is kept; the child is looked up by name only for an empty
    // reference.
    if (!musicAudioSource) musicAudioSource = SourceOn(gameObject(), musicSourceName);
    if (!soundAudioSource) soundAudioSource = SourceOn(gameObject(), soundSourceName);
}

// ---- settings ----

SettingSave& SoundManager::Loaded() {
    if (settingS) return *settingS;
    const std::string stored = Settings().GetString(SETTING_SAVE);
    if (!stored.empty()) {
        // Text that cannot be read leaves `settingS` empty, so the fallback below fills in the
        // defaults. From then on the stored text is not read again.
        settingS = SettingSave::FromJson(stored);
        if (!settingS)
            engine::Log::Warning("[SoundManager] the stored SETTING is not a settings record: defaults");
    }
    if (!settingS) settingS = SettingSave{};
    return *settingS;
}

const SettingSave& SoundManager::SettingS() {
    return Loaded();
}

bool SoundManager::MusicEnabled() {
    return Loaded().MusicEnabled;
}

void SoundManager::SetMusicEnabled(bool value) {
    // Setting the current value again must not restart the clip or begin another fade.
    if (Loaded().MusicEnabled == value) return;
    // The flag has to change before PlayMusic runs: PlayMusic reads it, and with the old value it
    // would only exchange the clip and stay silent.
    Loaded().MusicEnabled = value;
    if (value) {
        PlayMusic(musicAudioSource ? musicAudioSource->Clip() : nullptr, MUSIC_ON_VOLUME_SCALE, true,
                  MUSIC_ON_FADE);
    } else {
        StopMusic(MUSIC_OFF_FADE);
    }
}

bool SoundManager::SoundEnabled() {
    return Loaded().SoundEnabled;
}
void SoundManager::SetSoundEnabled(bool value) {
    Loaded().SoundEnabled = value;
}
bool SoundManager::VibrateEnabled() {
    return Loaded().VibrateEnabled;
}
void SoundManager::SetVibrateEnabled(bool value) {
    Loaded().VibrateEnabled = value;
}

float SoundManager::MusicVolume() {
    return Clamp01(Loaded().MusicVolume);
}

void SoundManager::SetMusicVolume(float value) {
    Loaded().MusicVolume = Clamp01(value);
    // This sets the plain volume, without the scale of the current track; a running fade
    // overwrites it on its next step.
    if (musicAudioSource) musicAudioSource->SetVolume(Loaded().MusicVolume);
}

float SoundManager::VolumeSound() {
    return Clamp01(Loaded().SoundVolume);
}

void SoundManager::SetVolumeSound(float value) {
    Loaded().SoundVolume = Clamp01(value);
    if (soundAudioSource) soundAudioSource->SetVolume(Loaded().SoundVolume);
}

void SoundManager::Save() {
    engine::KeyValueSettings& settings = Settings();
    settings.SetString(SETTING_SAVE, Loaded().ToJson());
    // The app may be killed while in the background: what the pause saved must be on disk by then.
    settings.Save();
}

void SoundManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void SoundManager::OnApplicationFocus(bool focused) {
    if (!focused) Save();
}

void SoundManager::OnApplicationQuit() {
    Save();
}

// ---- playback ----

void SoundManager::PlayMusic(const engine::AudioClipPtr& audioClip, float volumeScale, bool loop,
                             float fadeDuration) {
    engine::AudioSource* source = musicAudioSource.Get();
    if (!source || !audioClip) return;
    if (!MusicEnabled()) {
        // The clip is remembered on the source, where SetMusicEnabled(true) picks it up.
        source->SetClip(audioClip);
        return;
    }
    // A music volume of 0.8 with a scale of 0.5 gives a target of 0.4.
    const float target = MusicVolume() * volumeScale;
    if (fadeDuration > 0) {
        engine::Ref<engine::AudioSource> music = musicAudioSource;
        // Runs once the old track is silent. It captures the clip by value, because the caller's
        // reference may be gone by then, and starts the fade-in as a second fade.
        auto startClip = [this, music, audioClip, loop, target] {
            if (!music) return;
            music->SetClip(audioClip);
            music->SetLoop(loop);
            music->Play();
            Fade(music, 0, target, MUSIC_FADE_IN, nullptr);
        };
        Fade(musicAudioSource, MusicVolume(), 0, fadeDuration, std::move(startClip));
        return;
    }
    // Every caller fades; without a fade the clip starts at once, since a PlayMusic that stays silent while
    // music is on would surprise the next caller.
    source->SetClip(audioClip);
    source->SetLoop(loop);
    source->SetVolume(target);
    source->Play();
}

void SoundManager::StopMusic(float fadeDuration, std::function<void()> onComplete) {
    if (!musicAudioSource) {
        // Callers may rely on the callback even when there is nothing to stop; here it runs before
        // StopMusic returns.
        if (onComplete) onComplete();
        return;
    }
    if (fadeDuration > 0) {
        engine::Ref<engine::AudioSource> music = musicAudioSource;
        // The callback is moved into the closure, so it outlives this call. It still runs if the
        // source was destroyed during the fade.
        auto stop = [music, onComplete = std::move(onComplete)] {
            if (music) music->Stop();
            if (onComplete) onComplete();
        };
        Fade(musicAudioSource, 1, 0, fadeDuration, std::move(stop));
        return;
    }
    musicAudioSource->Stop();
    if (onComplete) onComplete();
}

void SoundManager::PlaySound(const engine::AudioClipPtr& audioClip, float volumeScale) {
    if (audioClip && audioClip->Name() == "Walk") engine::Log::Error("Check Sound Walk");
    if (!soundAudioSource || !audioClip || !SoundEnabled()) return;
    soundAudioSource->PlayOneShot(audioClip, volumeScale);
}

void SoundManager::SoundButton() {
    PlaySound(soundButton, 1);
}

void SoundManager::Vibrate() {
    if (VibrateEnabled()) ++vibrations;
}

// ---- fades ----

void SoundManager::Fade(engine::Ref<engine::AudioSource> source, float from, float to, float duration,
                        std::function<void()> onCompleted) {
    // Two fades at once would both write the source's volume each frame, so the old one is stopped
    // before the new one starts.
    if (fadeHandle) StopCoroutine(fadeHandle);
    fadeHandle = StartCoroutine(IEFade(std::move(source), from, to, duration, std::move(onCompleted)));
}

// The parameters are taken by value so that the coroutine owns them while it is suspended between
// frames.
engine::Routine SoundManager::IEFade(engine::Ref<engine::AudioSource> source, float from, float to,
                                     float duration, std::function<void()> onCompleted) {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::DeltaTime();
        // Linear step: from 0.8 to 0 over 0.5 s, after 0.1 s the fraction is 0.2 and the volume
        // 0.64. The clamp keeps a long last frame from overshooting.
        if (source) source->SetVolume(from + std::clamp(elapsed / duration, 0.0f, 1.0f) * (to - from));
        co_await engine::NextFrame();
    }
    // Sets the exact end volume, also for a duration of 0, where the loop and its division are
    // skipped.
    if (source) source->SetVolume(to);
    // The completion comes last, since it may start the next fade and replace `fadeHandle`.
    if (onCompleted) onCompleted();
}

}  // namespace game
