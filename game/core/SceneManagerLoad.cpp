/*
 * Switches scenes in stages: a request runs a colour tween on the fade image as a timer, its
 * completion shows the cover and starts the load, and a coroutine then waits for the new scene
 * before hiding both objects. Without a fade image the first stage is skipped. The fade and
 * background references are shared by all stages and tested for null at each use.
 */
#include "game/core/SceneManagerLoad.hpp"

#include <utility>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/object/Transform.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UITweens.hpp"

namespace game {

void SceneManagerLoad::OnAwake() {
    if (!fade && !fadePath.empty())
        if (engine::Transform* t = transform().Find(fadePath))
            fade = t->gameObject().GetComponent<engine::UIImage>();
    if (!background && !backgroundPath.empty())
        if (engine::Transform* t = transform().Find(backgroundPath)) background = &t->gameObject();
    if (engine::UIImage* image = fade.Get()) image->SetEnabled(false);
    if (engine::GameObject* cover = background.Get()) cover->SetActive(true);
}

void SceneManagerLoad::LoadSceneAsyn(std::string_view sceneName, std::function<void()> /*onFadeIn*/,
                                     std::function<void()> /*onFadeOut*/) {
    engine::Log::Info("[LoadSceneAsyn] start load scene");
    // The name is copied because the view may no longer be valid when the tween completes.
    std::string name(sceneName);
    engine::UIImage* image = fade.Get();
    if (!image) {
        // Without an authored overlay there is nothing to time the cover with: switch at once.
        BeginLoad(name);
        return;
    }
    image->gameObject().SetActive(true);
    // The completion runs later, so it holds a checked reference and does nothing if this manager
    // is gone by then.
    engine::Ref<SceneManagerLoad> self(this);
    engine::DOColor(*image, engine::Color::Black(), FADE_DURATION).OnComplete([self, name] {
        if (self) self->BeginLoad(name);
    });
}

void SceneManagerLoad::BeginLoad(const std::string& sceneName) {
    if (engine::GameObject* cover = background.Get()) cover->SetActive(true);
    engine::Engine::Current().Scenes().LoadSceneAsync(sceneName);
    StartCoroutine(IEWaitLoad(sceneName));
}

engine::Routine SceneManagerLoad::IEWaitLoad(std::string sceneName) {
    // The delay is a minimum for the cover: a load finished after 0.1 s still shows it for the
    // full `timeDelay`, 0.5 s by default.
    co_await engine::WaitForSeconds(timeDelay);
    // Capturing by reference works because `sceneName` is a by-value parameter, which lives in the
    // coroutine's frame across both waits.
    auto loaded = [&sceneName] {
        return engine::Engine::Current().Scenes().GetActiveScene().Name() == sceneName;
    };
    co_await engine::WaitUntil(loaded);
    if (engine::UIImage* image = fade.Get()) {
        image->gameObject().SetActive(false);
        image->color = engine::Color::Clear();
    }
    if (engine::GameObject* cover = background.Get()) cover->SetActive(false);
    engine::Log::Info("[LoadSceneAsyn] finish load scene");
}

}  // namespace game
