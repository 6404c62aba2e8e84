#include "game/GameState.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/object/FindObject.hpp"
#include "engine/object/GameObject.hpp"
#include "game/core/SoundManager.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/FrameRegistry.hpp"

namespace game {

namespace {

// A frame class that was never registered (a test's) still gets a readable name: its plain class name.
std::string PlainClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

std::vector<std::string> ActiveFrameNames() {
    std::vector<std::string> names;
    FrameManager* manager = FrameManager::Find();
    if (!manager) return names;
    // The manager's children in order are the drawing order (the frame pushed last is last).
    for (const auto& child : manager->gameObject().Children()) {
        FrameBase* frame = child->GetComponent<FrameBase>();
        if (!frame || !child->ActiveInHierarchy() || child->IsDestroyRequested()) continue;
        const std::string_view registered =
            manager->frameRegistry ? manager->frameRegistry->NameOf(typeid(*frame)) : std::string_view();
        names.push_back(registered.empty() ? PlainClassName(typeid(*frame)) : std::string(registered));
    }
    return names;
}

std::optional<std::string> PlayingMusicName() {
    SoundManager* sound = SoundManager::Find();
    if (!sound) return std::nullopt;
    const engine::AudioSource* music = sound->musicAudioSource.Get();
    if (!music || !music->IsPlaying() || !music->Clip()) return std::nullopt;
    return music->Clip()->Name();
}

}  // namespace game
