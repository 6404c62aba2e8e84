/*
 * Chooses the audio backend and falls back to the null one when SDL cannot open, so the caller
 * always gets a usable object.
 */
#include "engine/audio/AudioBackend.hpp"

#include <string>

#include "engine/audio/NullAudioBackend.hpp"
#include "engine/audio/SdlAudioBackend.hpp"
#include "engine/platform/Log.hpp"

namespace engine {

std::unique_ptr<AudioBackend> CreateAudioBackend(bool mute) {
    // Tested first, so a muted run never tries to open a device.
    if (mute) return std::make_unique<NullAudioBackend>();
    std::string error;
    if (auto sdl = SdlAudioBackend::Open(&error)) return sdl;
    Log::Warning("[Audio] no audio device, playing silently: " + error);
    return std::make_unique<NullAudioBackend>();
}

}  // namespace engine
