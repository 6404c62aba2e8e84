/*
 * Starts voices on the audio backend for one clip and its one-shots, and keeps their ids so that
 * later volume, pause and stop calls reach them. The first voice that starts puts the source on
 * the system's list; from then on Advance runs each frame, drops ended voices and moves the clock,
 * and answers false once the source can leave the list. A set system_ means the source is listed,
 * so the methods test it before they touch the backend.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.hpp"
#include "engine/object/GameObject.hpp"

namespace engine {

AudioSource::~AudioSource() {
    // The system keeps a raw pointer to a tracked source, so the source must leave the list before
    // its memory goes.
    if (system_) Stop();
}

AudioSystem* AudioSource::System() const {
    return system_ ? system_ : AudioSystem::Current();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    if (voice_ != 0 && system_) system_->Backend().Stop(voice_);
    voice_ = 0;
    time_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    if (!system_) return;
    AudioBackend& backend = system_->Backend();
    if (voice_ != 0) backend.SetVolume(voice_, volume_);
    for (const OneShot& shot : oneShots_) backend.SetVolume(shot.voice, volume_ * shot.scale);
}

void AudioSource::Play() {
    if (voice_ != 0 && system_) system_->Backend().Stop(voice_);
    voice_ = 0;
    time_ = 0;
    // voice_ is already 0 here, so this resumes just the held one-shots; they share the pause flag
    // with the clip.
    UnPause();
    if (!clip_ || !Enabled() || !gameObject().ActiveInHierarchy()) return;
    AudioSystem* system = System();
    if (!system) return;
    voice_ = system->Backend().Play(clip_, volume_, loop_);
    voiceLoops_ = loop_;
    if (voice_ != 0) Track(*system);
}

void AudioSource::Stop() {
    if (system_) {
        AudioBackend& backend = system_->Backend();
        if (voice_ != 0) backend.Stop(voice_);
        for (const OneShot& shot : oneShots_) backend.Stop(shot.voice);
        system_->Untrack(*this);
    }
    Detach();
}

void AudioSource::Pause() {
    if (!system_ || paused_) return;
    paused_ = true;
    AudioBackend& backend = system_->Backend();
    if (voice_ != 0) backend.SetPaused(voice_, true);
    for (const OneShot& shot : oneShots_) backend.SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
    if (!system_ || !paused_) return;
    paused_ = false;
    AudioBackend& backend = system_->Backend();
    if (voice_ != 0) backend.SetPaused(voice_, false);
    for (const OneShot& shot : oneShots_) backend.SetPaused(shot.voice, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !Enabled() || !gameObject().ActiveInHierarchy()) return;
    AudioSystem* system = System();
    if (!system) return;
    const float scale = volumeScale > 0 ? volumeScale : 0;
    const VoiceId voice = system->Backend().Play(clip, volume_ * scale, false);
    if (voice == 0) return;
    oneShots_.push_back(OneShot{voice, scale});
    Track(*system);
}

void AudioSource::Track(AudioSystem& system) {
    // However many voices start, the source is listed once, so its clock moves once per frame.
    if (system_ == &system) return;
    system_ = &system;
    system.Track(*this);
}

bool AudioSource::Advance(AudioBackend& backend, float unscaledDeltaTime) {
    if (voice_ != 0) {
        if (!backend.IsActive(voice_)) {
            voice_ = 0;
            time_ = 0;
        } else if (!paused_) {
            const double length = clip_ ? static_cast<double>(clip_->Frames()) / AUDIO_FREQUENCY : 0;
            time_ += unscaledDeltaTime > 0 ? unscaledDeltaTime : 0;
            // With a 2 s clip at 1.9 s and a 0.3 s step, a loop wraps to 0.2 s, while a single
            // play stays at 2 s until the backend ends the voice. A zero length avoids fmod, which
            // would give NaN.
            time_ = voiceLoops_ && length > 0 ? std::fmod(time_, length) : std::min(time_, length);
        }
    }
    std::erase_if(oneShots_, [&backend](const OneShot& shot) { return !backend.IsActive(shot.voice); });
    const bool sounding = voice_ != 0 || !oneShots_.empty();
    // UnPause does nothing on an untracked source, so a flag left set here would make the next
    // Play look paused while it sounds.
    if (!sounding) paused_ = false;
    return sounding;
}

void AudioSource::Detach() {
    voice_ = 0;
    time_ = 0;
    paused_ = false;
    oneShots_.clear();
    system_ = nullptr;
}

}  // namespace engine
