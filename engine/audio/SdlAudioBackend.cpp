#include "engine/audio/SdlAudioBackend.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/Mixer.hpp"

namespace engine {

namespace {

/// A stored clip as mono 16-bit: an average of its channels, float samples clamped and rounded.
std::vector<std::int16_t> ToMono16(const AudioClip& clip) {
    std::vector<std::int16_t> out(clip.Frames());
    const int channels = clip.Channels();
    for (std::size_t f = 0; f < out.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += clip.Sample(f, c);
        out[f] = ToPcm16(sum / static_cast<float>(channels));
    }
    return out;
}

/// Holds the device's lock for a scope: the callback is not running, and does not start, meanwhile.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

struct SdlAudioBackend::Impl {
    /// A stored clip ready for the mixer. Holding the clip keeps its address (the map key) from being reused.
    struct Ready {
        AudioClipPtr clip;
        std::vector<std::int16_t> converted;  // empty when the clip is mono 16-bit and plays in place
        std::span<const std::int16_t> samples;
    };
    /// What a channel plays, kept alive on the game thread until the channel is halted or has ended.
    struct Voice {
        VoiceId id = 0;
        AudioClipPtr clip;
        const Ready* ready = nullptr;
        std::unique_ptr<ClipStream> stream;
    };

    explicit Impl(int channels) : mixer(channels), voices(static_cast<std::size_t>(mixer.Channels())) {}
    ~Impl() {
        // Closing waits for a running callback and stops it: only then may what it reads go.
        if (device != 0) SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static void Callback(void* user, Uint8* bytes, int length) {
        auto* self = static_cast<Impl*>(user);
        self->mixer.Mix(std::span(reinterpret_cast<std::int16_t*>(bytes),
                                  static_cast<std::size_t>(length) / sizeof(std::int16_t)));
    }

    const Ready* Prepare(const AudioClipPtr& clip) {
        if (auto it = ready.find(clip.get()); it != ready.end()) return it->second.get();
        auto r = std::make_unique<Ready>();
        r->clip = clip;
        if (clip->Format() == SampleFormat::Int16 && clip->Channels() == 1) {
            // The mixer only reads the samples, so the clip's own buffer serves.
            r->samples = std::span(static_cast<const std::int16_t*>(clip->Data()), clip->Frames());
        } else {
            r->converted = ToMono16(*clip);
            r->samples = r->converted;
        }
        const Ready* result = r.get();
        ready.emplace(clip.get(), std::move(r));
        return result;
    }

    int ChannelOf(VoiceId voice) const {
        if (voice == 0) return -1;
        for (std::size_t i = 0; i < voices.size(); ++i)
            if (voices[i].id == voice) return static_cast<int>(i);
        return -1;
    }

    SDL_AudioDeviceID device = 0;
    Mixer mixer;  // read and written by the callback; by the game thread only under the device's lock
    std::vector<Voice> voices;  // one per channel, game thread only
    std::vector<char> ended;    // Update's scratch: which channels ended, read under one lock
    std::unordered_map<const AudioClip*, std::unique_ptr<Ready>> ready;
    VoiceIds ids;
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error, int channels) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("SDL audio: ") + SDL_GetError());
    auto impl = std::make_unique<Impl>(channels > 0 ? channels : DEFAULT_CHANNELS);
    impl->ended.resize(impl->voices.size());
    // Mono, as every clip the synthesiser makes: such a clip plays from its own samples. SDL spreads the mono
    // stream over the speakers and converts to whatever the device wants (no changes allowed), so the mixer
    // always works at AUDIO_FREQUENCY in 16 bits.
    SDL_AudioSpec want{};
    want.freq = AUDIO_FREQUENCY;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = DEVICE_SAMPLES;
    want.callback = &Impl::Callback;
    want.userdata = impl.get();
    SDL_AudioSpec have{};
    impl->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (impl->device == 0) {
        std::string why = std::string("SDL audio: ") + SDL_GetError();
        return fail(std::move(why));  // the Impl quits the subsystem again
    }
    SDL_PauseAudioDevice(impl->device, 0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(impl)));
}

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defaulted here, where Impl is complete, because unique_ptr needs its full type to delete it.
SdlAudioBackend::~SdlAudioBackend() = default;

VoiceId SdlAudioBackend::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip || clip->IsEmpty()) return 0;
    Impl::Voice voice;
    if (clip->IsStreamed()) {
        voice.stream = clip->OpenStream();
        if (!voice.stream) return 0;
    } else {
        voice.ready = impl_->Prepare(clip);
    }
    int channel = -1;
    {
        DeviceLock lock(impl_->device);
        channel = impl_->mixer.FreeChannel();
        if (channel < 0) return 0;
        const std::span<const std::int16_t> samples =
            voice.ready ? voice.ready->samples : std::span<const std::int16_t>{};
        impl_->mixer.Start(channel, samples, voice.stream.get(), volume, loop);
    }
    voice.id = impl_->ids.Next();
    voice.clip = clip;
    // What the channel played before (it ended) goes here, after the lock: the mixer no longer reads it.
    std::swap(impl_->voices[static_cast<std::size_t>(channel)], voice);
    return impl_->voices[static_cast<std::size_t>(channel)].id;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    const int channel = impl_->ChannelOf(voice);
    if (channel < 0) return;
    {
        DeviceLock lock(impl_->device);
        impl_->mixer.Halt(channel);
    }
    impl_->voices[static_cast<std::size_t>(channel)] = {};
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
    const int channel = impl_->ChannelOf(voice);
    if (channel < 0) return;
    DeviceLock lock(impl_->device);
    impl_->mixer.SetPaused(channel, paused);
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    const int channel = impl_->ChannelOf(voice);
    if (channel < 0) return;
    DeviceLock lock(impl_->device);
    impl_->mixer.SetVolume(channel, volume);
}

bool SdlAudioBackend::IsActive(VoiceId voice) const {
    const int channel = impl_->ChannelOf(voice);
    if (channel < 0) return false;
    DeviceLock lock(impl_->device);
    return impl_->mixer.IsPlaying(channel);
}

void SdlAudioBackend::Update(float /*unscaledDeltaTime*/) {
    {
        DeviceLock lock(impl_->device);
        for (std::size_t i = 0; i < impl_->voices.size(); ++i)
            impl_->ended[i] = impl_->voices[i].id != 0 && !impl_->mixer.IsPlaying(static_cast<int>(i));
    }
    for (std::size_t i = 0; i < impl_->voices.size(); ++i)
        if (impl_->ended[i]) impl_->voices[i] = {};
    // A stored clip goes once only this cache holds it and no channel plays it.
    for (auto it = impl_->ready.begin(); it != impl_->ready.end();) {
        const Impl::Ready* r = it->second.get();
        bool inUse = r->clip.use_count() > 1;
        for (const Impl::Voice& v : impl_->voices) inUse = inUse || v.ready == r;
        if (inUse) {
            ++it;
            continue;
        }
        it = impl_->ready.erase(it);
    }
}

int SdlAudioBackend::DeviceFrequency() const {
    return AUDIO_FREQUENCY;
}
int SdlAudioBackend::DeviceChannels() const {
    return 1;
}
std::size_t SdlAudioBackend::ConvertedClips() const {
    return impl_->ready.size();
}

}  // namespace engine
