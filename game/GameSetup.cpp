#include "game/GameSetup.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/Engine.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/FindObject.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"
#include "engine/skeleton/SkeletonComponents.hpp"
#include "engine/ui/UIComponents.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LoadingManager.hpp"
#include "game/core/MainThreadDispatcher.hpp"
#include "game/core/PoolManager.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/core/SoundManager.hpp"
#include "game/core/TextTable.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/ListenerManager.hpp"
#include "game/gameplay/GameplayComponents.hpp"
#include "game/gameplay/PuppetComponents.hpp"
#include "game/input/PlayScene.hpp"
#include "game/services/GameTelemetry.hpp"
#include "game/ui/UIReaders.hpp"

namespace game {

namespace {

// The boot object's template; the managers it creates are listed in it.
constexpr const char* BOOT_TEMPLATE = "Scenes/Logo/GameManager";

// Passes each field's present value as the fallback, so a value missing from the template leaves
// the component's own default in place. The other makers mostly follow the same pattern.
void AddGameManager(engine::GameObject& go, const engine::AuthoredValues& values) {
    auto& boot = go.AddComponent<GameManager>();
    boot.targetFrameRate = values.Int("targetFrameRate", boot.targetFrameRate);
    boot.multiTouchEnabled = values.Bool("multiTouchEnabled", boot.multiTouchEnabled);
    boot.scale = values.Int("scale", boot.scale);
    // Managers keep the order of the authored list. An unknown name is logged and skipped: of
    // three names with a bad second one, the first and third are still added.
    for (const std::string& name : values.StringList("managers")) {
        if (const engine::Template* manager = engine::LoadTemplate(name)) {
            boot.managers.emplace_back(manager);
        } else {
            engine::Log::Error(
                fmt::format("[GameManager] unknown manager template \"{}\" in {}", name, go.name));
        }
    }
}

void AddSoundManager(engine::GameObject& go, const engine::AuthoredValues& values) {
    auto& sound = go.AddComponent<SoundManager>();
    sound.musicSourceName = values.String("musicAudioSource", sound.musicSourceName);
    sound.soundSourceName = values.String("soundAudioSource", sound.soundSourceName);
    // The clip is looked up only when the template names one; otherwise the field is left as the
    // component set it.
    if (values.Has("soundButton")) sound.soundButton = engine::LoadClip(values.String("soundButton"));
}

void AddSceneManagerLoad(engine::GameObject& go, const engine::AuthoredValues& values) {
    auto& loader = go.AddComponent<SceneManagerLoad>();
    // The paths are stored as text and not resolved here, so a wrong one goes unnoticed at this
    // point.
    loader.fadePath = values.String("fade", loader.fadePath);
    loader.backgroundPath = values.String("background", loader.backgroundPath);
    loader.timeDelay = values.Float("timeDelay", loader.timeDelay);
}

void AddLoadingManager(engine::GameObject& go, const engine::AuthoredValues& values) {
    auto& loading = go.AddComponent<LoadingManager>();
    loading.time = values.Float("time", loading.time);
    // Unlike `time`, the two paths are read without a fallback, so whatever the component held is
    // overwritten even when the template leaves them out.
    loading.progressPath = values.String("imgProgress");
    loading.progressTextPath = values.String("txtProgress");
}

// The strings are the names under which components are looked up, so they are tied to the assets:
// renaming one here means renaming it in the templates that use it.
void RegisterCoreComponents(engine::Resources& resources) {
    resources.RegisterComponent("GameManager", AddGameManager);
    resources.RegisterComponent("MainThreadDispatcher",
                                [](engine::GameObject& go, const engine::AuthoredValues&) {
                                    go.AddComponent<MainThreadDispatcher>();
                                });
    resources.RegisterComponent("PoolManager", [](engine::GameObject& go, const engine::AuthoredValues&) {
        go.AddComponent<PoolManager>();
    });
    resources.RegisterComponent("DataManager", [](engine::GameObject& go, const engine::AuthoredValues&) {
        // Player properties ("total_spent") go to the analytics service.
        go.AddComponent<DataManager>().SetPropertySink(&GameTelemetry::SetProperty);
    });
    resources.RegisterComponent("ListenerManager", [](engine::GameObject& go, const engine::AuthoredValues&) {
        go.AddComponent<ListenerManager>();
    });
    resources.RegisterComponent("SoundManager", AddSoundManager);
    resources.RegisterComponent("SceneManagerLoad", AddSceneManagerLoad);
    resources.RegisterComponent("LoadingManager", AddLoadingManager);
}

// The template a scene entry builds: the entry itself, or the shared template it places by name
// ({"template": "Frames/TextNotify"}), so one template can serve several scenes. Null (logged) for neither.
const engine::Template* EntryTemplate(engine::Resources& resources, const engine::Asset& entry) {
    if (!entry.values.Has("template")) {
        const engine::Template* own = resources.LoadTemplate(entry.name);
        if (!own)
            engine::Log::Error(fmt::format(
                "[GameSetup] the scene entry {} has no components and places no template", entry.name));
        return own;
    }
    const std::string placed = entry.values.String("template");
    const engine::Template* tpl = resources.LoadTemplate(placed);
    if (!tpl)
        engine::Log::Error(fmt::format("[GameSetup] the scene entry {} places the unknown template \"{}\"",
                                       entry.name, placed));
    return tpl;
}

// A scene is the entries of its folder (assets/Scenes/NAME), built in asset-name order.
void BuildFromFolder(const engine::Scene& scene) {
    const std::string folder = "Scenes/" + scene.Name();
    engine::Resources& resources = engine::Engine::Current().Assets();
    const auto entries = resources.LoadAll(folder);
    if (entries.empty()) engine::Log::Error(fmt::format("[GameSetup] the scene {} has no templates", folder));
    for (const engine::Asset* entry : entries)
        if (const engine::Template* tpl = EntryTemplate(resources, *entry)) tpl->Instantiate();
}

void BuildLogo(engine::Scene& scene) {
    // This check only adds a clearer error line. The boot object itself is created by
    // BuildFromFolder along with the rest of the folder, and that still runs when the template is
    // missing.
    if (!engine::LoadTemplate(BOOT_TEMPLATE)) {
        engine::Log::Error(fmt::format("[GameSetup] the boot template {} is missing", BOOT_TEMPLATE));
    }
    BuildFromFolder(scene);
}

// The play scene: its frames, notice line and screens from the folder, then the camera, the input and the
// play flow.
void BuildGame(engine::Scene& scene) {
    BuildFromFolder(scene);
    BuildPlayScene();
}

void RegisterScenes(engine::SceneManager& scenes) {
    // Stops the build if the first scene's name and the logo scene's name drift apart. The
    // string_view makes it a comparison of text and not of addresses.
    static_assert(SceneManagerLoad::SCENE_LOGO == std::string_view(FIRST_SCENE));
    // Each scene is registered with both a name and an index from SceneManagerLoad, so the two
    // must be kept paired. Logo and Game have builders of their own; the other two need only their
    // folder.
    scenes.RegisterScene(std::string(SceneManagerLoad::SCENE_LOGO), SceneManagerLoad::INDEX_SCENE_LOGO,
                         BuildLogo);
    scenes.RegisterScene(std::string(SceneManagerLoad::SCENE_HOME), SceneManagerLoad::INDEX_SCENE_HOME,
                         BuildFromFolder);
    scenes.RegisterScene(std::string(SceneManagerLoad::SCENE_GAME), SceneManagerLoad::INDEX_SCENE_GAME,
                         BuildGame);
    scenes.RegisterScene(std::string(SceneManagerLoad::SCENE_CASTLE), SceneManagerLoad::INDEX_SCENE_CASTLE,
                         BuildFromFolder);
}

}  // namespace

bool OpenScene(const std::string& scene) {
    engine::Engine& engine = engine::Engine::Current();
    if (!engine.Scenes().HasScene(scene)) return false;
    if (SceneManagerLoad* loader = SceneManagerLoad::Find()) {
        loader->LoadSceneAsyn(scene);
        return true;
    }
    return engine.Scenes().LoadScene(scene);
}

void RegisterGame(engine::Engine& engine) {
    engine::Resources& resources = engine.Assets();
    // Managers and screens author audio sources and UI; without an audio or a UI system these types must be
    // known all the same (the sources stay silent, nothing is drawn).
    engine::RegisterAudioComponents(resources);
    engine::RegisterUIComponents(resources);
    RegisterUIReaders(resources);
    RegisterCoreComponents(resources);
    // Characters are skeletons: the runtime's component types and the game's puppets share one library of
    // them.
    RegisterPuppetComponents(resources, engine::RegisterSkeletonComponents(resources));
    RegisterGameplayComponents(resources);
    RegisterScenes(engine.Scenes());
    TextTable::ApplyLanguageSetting();
}

const char* BootStateName() {
    if (!engine::Engine::HasCurrent()) return ToString(GameManager::States::None);
    // Asked by the script interface at any time: look without the accessor's error line when there is none.
    const GameManager* boot = GameManager::Find();
    return ToString(boot ? boot->State() : GameManager::States::None);
}

}  // namespace game
