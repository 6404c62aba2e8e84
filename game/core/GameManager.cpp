/*
 * Boots the game in two stages: waking applies the authored engine settings and keeps the object
 * across scene loads, then a coroutine begun in Start instantiates the authored managers, yielding
 * a frame between them. The state field advances with that coroutine, and the event at its end
 * announces the same moment that Started records.
 */
#include "game/core/GameManager.hpp"

#include "engine/Engine.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/time/Coroutine.hpp"
#include "engine/time/Time.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"

namespace game {

void GameManager::OnAwake() {
    engine::Engine& engine = engine::Engine::Current();
    engine.Scenes().DontDestroyOnLoad(gameObject());
    engine.SetTargetFrameRate(targetFrameRate);
    engine.SetMultiTouchEnabled(multiTouchEnabled);
}

void GameManager::Start() {
    StartCoroutine(IElaunch());
}

engine::Routine GameManager::IElaunch() {
    state = States::Loaded;
    co_await engine::NextFrame();
    for (const auto& source : managers) {
        // The manager's creation step runs inside Instantiate, so it registers as its singleton at once.
        if (const engine::Template* tpl = source.Get()) tpl->Instantiate(&transform());
        // Outside the `if`, so an entry whose template is gone still costs a frame: three entries,
        // one of them empty, give 1 + 3 + 1 = 5 waits.
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    // Set before the dispatch, so a listener that reads State() while handling the event already
    // sees Started.
    state = States::Started;
    EventDispatcher::Dispatch(EventKey::LoadFinal{});
}

void GameManager::Update() {
    engine::Time::SetTimeScale(static_cast<float>(scale));
}

void GameManager::OnApplicationQuit() {
    engine::Engine::Current().RequestQuit();
}

const char* ToString(GameManager::States state) {
    switch (state) {
        case GameManager::States::None:
            return "None";
        case GameManager::States::Loaded:
            return "Loaded";
        case GameManager::States::Started:
            return "Started";
        case GameManager::States::Quiting:
            return "Quiting";
    }
    return "None";
}

}  // namespace game
