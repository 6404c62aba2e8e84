#include "engine/audio/SdlAudioBackend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
int ToMixVolume(float volume) {
    return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME));
}
}  // namespace

struct SdlAudioBackend::Impl {
    /// A clip in the device's format. Holding the clip keeps its address (the map key) from being reused.
    struct Converted {
        AudioClipPtr clip;
        std::vector<Uint8>
            bytes;  // empty when the clip already is in the device format and is played in place
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        VoiceId voice = 0;
        const Converted* data = nullptr;
    };

    int frequency = 0;
    Uint16 format = 0;
    int deviceChannels = 0;
    std::vector<Channel> channels;
    std::unordered_map<const AudioClip*, std::unique_ptr<Converted>> converted;
    VoiceIds ids;

    ~Impl() {
        Mix_HaltChannel(-1);
        for (auto& [key, c] : converted) Mix_FreeChunk(c->chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const Converted* Convert(const AudioClipPtr& clip) {
        if (auto it = converted.find(clip.get()); it != converted.end()) return it->second.get();
        auto c = std::make_unique<Converted>();
        c->clip = clip;
        const Uint16 source = clip->Format() == SampleFormat::Int16 ? AUDIO_S16SYS : AUDIO_F32SYS;
        SDL_AudioCVT cvt;
        const int need =
            SDL_BuildAudioCVT(&cvt, source, static_cast<Uint8>(clip->Channels()), AUDIO_FREQUENCY, format,
                              static_cast<Uint8>(deviceChannels), frequency);
        if (need < 0 || clip->ByteSize() > INT32_MAX / static_cast<std::size_t>(std::max(cvt.len_mult, 1)))
            return nullptr;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        if (need == 0) {
            // Same format: the mixer only reads the bytes, so the clip's own buffer serves.
            samples = static_cast<Uint8*>(const_cast<void*>(clip->Data()));
            length = static_cast<Uint32>(clip->ByteSize());
        } else {
            c->bytes.resize(clip->ByteSize() * static_cast<std::size_t>(cvt.len_mult));
            std::memcpy(c->bytes.data(), clip->Data(), clip->ByteSize());
            cvt.buf = c->bytes.data();
            cvt.len = static_cast<int>(clip->ByteSize());
            if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
            c->bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
            c->bytes.shrink_to_fit();
            samples = c->bytes.data();
            length = static_cast<Uint32>(c->bytes.size());
        }
        c->chunk = Mix_QuickLoad_RAW(samples, length);
        if (!c->chunk) return nullptr;
        const Converted* result = c.get();
        converted.emplace(clip.get(), std::move(c));
        return result;
    }

    int ChannelOf(VoiceId voice) const {
        if (voice == 0) return -1;
        for (size_t i = 0; i < channels.size(); ++i)
            if (channels[i].voice == voice) return static_cast<int>(i);
        return -1;
    }
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error, int channels) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    int frequency = 0;
    Uint16 format = 0;
    int deviceChannels = 0;
    if (Mix_QuerySpec(&frequency, &format, &deviceChannels) != 0) return fail("the mixer is already open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("SDL audio: ") + SDL_GetError());
    // Mono, as every clip the synthesiser makes: such a clip is played from its own samples, where a stereo
    // device would want a converted copy twice its size (8 MB for the play scene's sounds). SDL spreads the
    // mono stream over the speakers itself; a device that insists on stereo gets converted copies as before.
    if (Mix_OpenAudio(AUDIO_FREQUENCY, AUDIO_S16SYS, 1, 1024) != 0) {
        std::string why = std::string("SDL_mixer: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(std::move(why));
    }
    auto impl = std::make_unique<Impl>();
    Mix_QuerySpec(&impl->frequency, &impl->format, &impl->deviceChannels);
    impl->channels.resize(
        static_cast<size_t>(Mix_AllocateChannels(channels > 0 ? channels : DEFAULT_CHANNELS)));
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(impl)));
}

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlAudioBackend::~SdlAudioBackend() = default;

VoiceId SdlAudioBackend::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip || clip->IsEmpty()) return 0;
    const Impl::Converted* data = impl_->Convert(clip);
    if (!data) return 0;
    for (size_t i = 0; i < impl_->channels.size(); ++i) {
        const int channel = static_cast<int>(i);
        if (Mix_Playing(channel)) continue;
        // The volume goes first, so the first mixed buffer already has it.
        Mix_Volume(channel, ToMixVolume(volume));
        if (Mix_PlayChannel(channel, data->chunk, loop ? -1 : 0) < 0) return 0;
        const VoiceId id = impl_->ids.Next();
        impl_->channels[i] = Impl::Channel{id, data};
        return id;
    }
    return 0;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    const int channel = impl_->ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    impl_->channels[static_cast<size_t>(channel)] = {};
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
    const int channel = impl_->ChannelOf(voice);
    if (channel < 0) return;
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    const int channel = impl_->ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

bool SdlAudioBackend::IsActive(VoiceId voice) const {
    const int channel = impl_->ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::Update(float /*unscaledDeltaTime*/) {
    for (size_t i = 0; i < impl_->channels.size(); ++i)
        if (impl_->channels[i].voice != 0 && !Mix_Playing(static_cast<int>(i))) impl_->channels[i] = {};
    // A converted clip goes once only this cache holds the clip and no channel plays it.
    for (auto it = impl_->converted.begin(); it != impl_->converted.end();) {
        const Impl::Converted* c = it->second.get();
        bool inUse = c->clip.use_count() > 1;
        for (const Impl::Channel& ch : impl_->channels) inUse = inUse || ch.data == c;
        if (inUse) {
            ++it;
            continue;
        }
        Mix_FreeChunk(it->second->chunk);
        it = impl_->converted.erase(it);
    }
}

int SdlAudioBackend::DeviceFrequency() const {
    return impl_->frequency;
}
int SdlAudioBackend::DeviceChannels() const {
    return impl_->deviceChannels;
}
std::size_t SdlAudioBackend::ConvertedClips() const {
    return impl_->converted.size();
}

}  // namespace engine
