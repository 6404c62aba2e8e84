#pragma once
// AudioSystem: the backend, the clip library and the sources that sound, kept in step once per frame.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/ClipLibrary.hpp"

namespace engine {

class AudioSource;
class Engine;
class Resources;

/// The audio of one engine. Create it after the engine and let it go before (declare it after the engine): it
/// hooks into the engine's frame after LateUpdate, where it moves the sources' clocks on and lets ended
/// voices go. While it lives it is the current one, as the engine is, so that sources and LoadClip find it.
class AudioSystem {
public:
    AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The system of this run, or null: without one every source is silent.
    static AudioSystem* Current();

    AudioBackend& Backend() { return *backend_; }
    bool IsSilent() const { return backend_->IsSilent(); }
    ClipLibrary& Clips() { return clips_; }
    /// The frame step: the backend first, then every source that has something sounding.
    void Update(float unscaledDeltaTime);
    /// Sources with a voice sounding or paused.
    std::size_t SoundingSources() const { return sources_.size(); }

private:
    friend class AudioSource;
    void Track(AudioSource& source);
    void Untrack(AudioSource& source);

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    ClipLibrary clips_;
    std::vector<AudioSource*> sources_;  // a source leaves before it dies (OnDisable, destructor)
    int hook_ = 0;
    AudioSystem* previous_ = nullptr;
};

/// The clip of a sound recipe from the current system's library ("Sounds/punch"); null without a system.
AudioClipPtr LoadClip(std::string_view name);

/// Makes "AudioSource" a component type for templates: {"type": "AudioSource", "clip": "Sounds/Music/home_0",
/// "volume": 0.5, "loop": true}. The AudioSystem registers it on its engine; games may call it earlier.
void RegisterAudioComponents(Resources& resources);

}  // namespace engine
