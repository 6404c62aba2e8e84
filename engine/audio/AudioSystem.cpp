/*
 * Keeps a list of the sources that have voices and steps them once per frame after the backend, so
 * that each one checks its voices against fresh state. A source enters the list through Track when
 * a voice starts, and leaves through Untrack when stopped or in Update when nothing sounds. The
 * list does not own the sources, and whoever removes one also clears its system_.
 */
#include "engine/audio/AudioSystem.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"

namespace engine {

namespace {
// The system of this run; set for the system's lifetime only, like the engine's own slot.
AudioSystem*& CurrentSlot() {
    static AudioSystem* current = nullptr;
    return current;
}
}  // namespace

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(std::move(backend)), clips_(engine.Assets()) {
    previous_ = CurrentSlot();
    // The earlier system is remembered, so that letting go of a nested one makes the outer one
    // current again.
    CurrentSlot() = this;
    RegisterAudioComponents(engine.Assets());
    hook_ = engine.AddFrameHook(FramePhase::PostLateUpdate,
                                [this] { Update(engine_.GetTime().unscaledDeltaTime); });
}

AudioSystem::~AudioSystem() {
    for (AudioSource* source : sources_) {
        AudioBackend& backend = *backend_;
        if (source->voice_ != 0) backend.Stop(source->voice_);
        for (const auto& shot : source->oneShots_) backend.Stop(shot.voice);
        // Detach rather than Stop, because Stop calls Untrack, which would erase from sources_
        // during this loop.
        source->Detach();
    }
    sources_.clear();
    // The addresses are compared before engine_ is used, so an engine that is no longer current is
    // not called.
    if (Engine::HasCurrent() && &Engine::Current() == &engine_) engine_.RemoveFrameHook(hook_);
    if (CurrentSlot() == this) CurrentSlot() = previous_;
}

AudioSystem* AudioSystem::Current() {
    return CurrentSlot();
}

void AudioSystem::Update(float unscaledDeltaTime) {
    backend_->Update(unscaledDeltaTime);
    for (size_t i = 0; i < sources_.size();) {
        AudioSource& source = *sources_[i];
        if (source.Advance(*backend_, unscaledDeltaTime)) {
            ++i;
            continue;
        }
        source.system_ = nullptr;
        // The last source fills the gap and i stays, so the moved source still gets its step this
        // frame.
        sources_[i] = sources_.back();
        sources_.pop_back();
    }
}

void AudioSystem::Track(AudioSource& source) {
    sources_.push_back(&source);
}

void AudioSystem::Untrack(AudioSource& source) {
    std::erase(sources_, &source);
    source.system_ = nullptr;
}

AudioClipPtr LoadClip(std::string_view name) {
    AudioSystem* system = AudioSystem::Current();
    return system ? system->Clips().Get(name) : nullptr;
}

void RegisterAudioComponents(Resources& resources) {
    resources.RegisterComponent("AudioSource", [](GameObject& go, const AuthoredValues& values) {
        auto& source = go.AddComponent<AudioSource>();
        if (values.Has("clip")) source.SetClip(LoadClip(values.String("clip")));
        source.SetVolume(values.Float("volume", 1));
        source.SetLoop(values.Bool("loop", false));
    });
}

}  // namespace engine
