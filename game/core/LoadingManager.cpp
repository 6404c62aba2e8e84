/*
 * Runs the loading screen as a meeting of two signals, a timer and the end of the boot. The timer
 * is a tween from 0 to 1 that also drives the bar and the label. Whichever signal comes second
 * requests the home scene: the timer's end checks the boot object's state, and the boot's event
 * checks the flag left by the timer.
 */
#include "game/core/LoadingManager.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "engine/Engine.hpp"
#include "engine/object/FindObject.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/platform/Log.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/core/TextTable.hpp"

namespace game {

namespace {

void RequestHome() {
    if (SceneManagerLoad* loader = SceneManagerLoad::Instance())
        loader->LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
}

}  // namespace

void LoadingManager::OnAwake() {
    // An authored reference wins; the path is only looked up when none is set.
    if (!imgProgress && !progressPath.empty())
        if (engine::Transform* t = transform().Find(progressPath))
            imgProgress = t->gameObject().GetComponent<engine::UIImage>();
    if (!txtProgress && !progressTextPath.empty())
        if (engine::Transform* t = transform().Find(progressTextPath))
            txtProgress = t->gameObject().GetComponent<engine::Text>();
}

void LoadingManager::OnEnable() {
    EventDispatcher::AddListener<EventKey::LoadFinal, LoadingManager>(this, &LoadingManager::OnLoadFinal);
}

void LoadingManager::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::LoadFinal, LoadingManager>(this, &LoadingManager::OnLoadFinal);
    tween.Kill();
}

void LoadingManager::Start() {
    LoadFinal = false;
    ShowProgress(0);
    engine::Ref<LoadingManager> self(this);
    // Shared by the getter and the setter, so the value lives as long as the tween's callbacks and
    // not just for this call.
    auto progress = std::make_shared<float>(0.0f);
    tween = engine::Engine::Current()
                .Tweens()
                .To<float>([progress] { return *progress; },
                           [self, progress](float value) {
                               *progress = value;
                               if (self) self->ShowProgress(value);
                           },
                           1.0f, time)
                .SetEase(engine::Ease::Linear)
                .SetUpdate(true)
                .SetTarget(engine::Ref<engine::Object>(this))
                .OnComplete([self] {
                    if (self) self->OnTimerEnd();
                });
}

void LoadingManager::OnTimerEnd() {
    // Set before the boot is checked: if the boot is still running, OnLoadFinal finds the flag and
    // makes the request. With 7 seconds, a boot done at 3 goes home from here at 7; one done at 9
    // goes home from the event.
    LoadFinal = true;
    // Asked without the accessor's error line: a first scene without a boot object has simply not started.
    GameManager* boot = GameManager::Find();
    if (boot && boot->State() == GameManager::States::Started) {
        RequestHome();
    } else {
        engine::Log::Info("Load too long");
    }
}

void LoadingManager::OnLoadFinal(const EventKey::LoadFinal&) {
    if (LoadFinal) RequestHome();
}

void LoadingManager::ShowProgress(float progress) {
    // NaN counts as 0: the percentage below is converted to an int.
    const float shown = progress > 0 ? (progress < 1 ? progress : 1) : 0;
    // Updated before the early return below, so the bar moves smoothly between whole percents.
    if (engine::UIImage* bar = imgProgress.Get()) bar->fillAmount = shown;
    // The label changes a hundred times at most, so the loading screen does not format a text every frame.
    const int percent = static_cast<int>(std::floor(shown * 100.0f));
    if (percent == shownPercent) return;
    // Starts at -1, so the first call with 0 still writes the label.
    shownPercent = percent;
    if (engine::Text* label = txtProgress.Get())
        label->text = TextTable::Format("loading.progress", {std::to_string(percent)});
}

}  // namespace game
