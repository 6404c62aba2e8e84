/*
 * Simulates playback by adding frame time to a position per voice and dropping a voice once its
 * position reaches the clip's end. Play adds both a live voice and a record; the record stays
 * after the voice is gone. Time moves in Update alone, so voices end there or through Stop, not
 * between frames.
 */
#include "engine/audio/NullAudioBackend.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

VoiceId NullAudioBackend::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip || clip->IsEmpty()) return 0;
    const VoiceId id = ids_.Next();
    voices_.push_back(Voice{id, clip, ClampVolume(volume), loop, false, 0});
    plays_.push_back(PlayRecord{id, clip->Name(), ClampVolume(volume), loop, now_});
    if (plays_.size() > MAX_RECORDS) plays_.pop_front();
    return id;
}

void NullAudioBackend::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = FindMutable(voice)) v->paused = paused;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = FindMutable(voice)) v->volume = ClampVolume(volume);
}

void NullAudioBackend::Update(float unscaledDeltaTime) {
    // A negative step counts as 0, so now_ and the positions do not run backwards.
    const double dt = unscaledDeltaTime > 0 ? unscaledDeltaTime : 0;
    now_ += dt;
    for (Voice& v : voices_) {
        if (v.paused) continue;
        v.position += dt;
        // The remainder also handles steps longer than the clip: a 0.5 s loop at 0.4 s with a 1.2
        // s step reaches 1.6 and lands at 0.1.
        if (v.loop)
            v.position = std::fmod(v.position, static_cast<double>(v.clip->Frames()) / AUDIO_FREQUENCY);
    }
    std::erase_if(voices_, [](const Voice& v) {
        return !v.loop && v.position * AUDIO_FREQUENCY >= static_cast<double>(v.clip->Frames());
    });
}

// The pointer leads into voices_, so it is valid just until the next Play, Stop or Update.
const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    if (voice == 0) return nullptr;
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

NullAudioBackend::Voice* NullAudioBackend::FindMutable(VoiceId voice) {
    return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

std::size_t NullAudioBackend::CountPlaying(const std::string& clipName) const {
    return static_cast<std::size_t>(std::count_if(
        voices_.begin(), voices_.end(), [&](const Voice& v) { return v.clip->Name() == clipName; }));
}

}  // namespace engine
