#include "game/GameSetup.hpp"

#include <fmt/format.h>

#include "engine/Engine.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/FindObject.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/MainThreadDispatcher.hpp"
#include "game/core/PoolManager.hpp"

namespace game {

namespace {

// The boot object's template; the managers it creates are listed in it.
constexpr const char* BOOT_TEMPLATE = "Scenes/Logo/GameManager";

void AddGameManager(engine::GameObject& go, const engine::AuthoredValues& values) {
    auto& boot = go.AddComponent<GameManager>();
    boot.targetFrameRate = values.Int("targetFrameRate", boot.targetFrameRate);
    boot.multiTouchEnabled = values.Bool("multiTouchEnabled", boot.multiTouchEnabled);
    boot.scale = values.Int("scale", boot.scale);
    for (const std::string& name : values.StringList("managers")) {
        if (const engine::Template* manager = engine::LoadTemplate(name)) {
            boot.managers.emplace_back(manager);
        } else {
            engine::Log::Error(
                fmt::format("[GameManager] unknown manager template \"{}\" in {}", name, go.name));
        }
    }
}

void RegisterCoreComponents(engine::Resources& resources) {
    resources.RegisterComponent("GameManager", AddGameManager);
    resources.RegisterComponent("MainThreadDispatcher",
                                [](engine::GameObject& go, const engine::AuthoredValues&) {
                                    go.AddComponent<MainThreadDispatcher>();
                                });
    resources.RegisterComponent("PoolManager", [](engine::GameObject& go, const engine::AuthoredValues&) {
        go.AddComponent<PoolManager>();
    });
}

void BuildLogo(engine::Scene&) {
    if (const engine::Template* boot = engine::LoadTemplate(BOOT_TEMPLATE)) {
        boot->Instantiate();
    } else {
        engine::Log::Error(fmt::format("[GameSetup] the boot template {} is missing", BOOT_TEMPLATE));
    }
}

}  // namespace

void RegisterGame(engine::Engine& engine) {
    RegisterCoreComponents(engine.Assets());
    engine.Scenes().RegisterScene(FIRST_SCENE, 0, BuildLogo);
}

const char* BootStateName() {
    if (!engine::Engine::HasCurrent()) return ToString(GameManager::States::None);
    // Asked by the script interface at any time: look without the accessor's error line when there is none.
    const GameManager* boot =
        GameManager::HasInstance() ? GameManager::Instance() : engine::FindObjectOfType<GameManager>();
    return ToString(boot ? boot->State() : GameManager::States::None);
}

}  // namespace game
