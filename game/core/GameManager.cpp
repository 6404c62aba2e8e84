#include "game/core/GameManager.hpp"

#include "engine/Engine.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/time/Time.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"

namespace game {

namespace {

// Resumes in a later frame than the one it is awaited in. The engine's NextFrame, awaited before the frame's
// coroutine pass (in Start, say), resumes in that same pass; the boot's frame counts must not depend on where
// in the frame a wait begins.
engine::Routine WaitOneFrame() {
    const int frame = engine::Time::FrameCount();
    auto later = [frame] { return engine::Time::FrameCount() > frame; };
    co_await engine::WaitUntil(later);
}

}  // namespace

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
    co_await WaitOneFrame();
    for (const auto& source : managers) {
        // The manager's creation step runs inside Instantiate, so it registers as its singleton at once.
        if (const engine::Template* tpl = source.Get()) tpl->Instantiate(&transform());
        co_await WaitOneFrame();
    }
    co_await WaitOneFrame();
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
