/*
 * Turns sound recipes into clips on first request and answers later requests from a map, which
 * Preload fills ahead of time through Get.
 */
#include "engine/audio/ClipLibrary.hpp"

#include "engine/audio/Synthesizer.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"

namespace engine {

AudioClipPtr ClipLibrary::Get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    AudioClipPtr clip;
    if (const Asset* asset = resources_.Load(name)) {
        // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
        const std::string clipName(name.substr(name.rfind('/') + 1));
        clip = std::make_shared<const AudioClip>(Synthesize(asset->values, clipName));
    } else {
        Log::Error("[Audio] no sound recipe " + std::string(name));
    }
    // Null is stored too, so a missing recipe is not looked up again before Clear.
    clips_.emplace(std::string(name), clip);
    return clip;
}

std::size_t ClipLibrary::Preload(std::string_view folder) {
    std::size_t count = 0;
    for (const Asset* asset : resources_.LoadAll(folder))
        if (Get(asset->name)) ++count;
    return count;
}

}  // namespace engine
