/*
 * Carries one icon through a chain of steps: Move sets it at its start point and grows it, a
 * delayed call holds it there, Fly takes it to the counter, and Arrive returns it to the pool and
 * runs the callback. The stored callback doubles as the in-flight mark, so whichever of Arrive and
 * OnDisable takes it first leaves nothing for the other. Each step puts its tween in the same
 * field, so one kill stops whichever step is running.
 */
#include "game/ui/CollectionItem.hpp"

#include <utility>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/core/Extentions.hpp"
#include "game/core/SoundManager.hpp"
#include "game/ui/CollectionController.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/widgets/ItemIcon.hpp"

namespace game {

void CollectionItem::Awake() {
    if (!img) img = FindNamed<engine::UIImage>(gameObject(), "img");
    if (!img) img = engine::Ref<engine::UIImage>(GetComponent<engine::UIImage>());
}

void CollectionItem::OnDisable() {
    Extentions::CheckKillTween(tween, false);
    if (!arrival || gameObject().IsDestroyRequested()) return;
    // The flight's account first, the pool second: the callback may start a flight, which must not pick
    // this icon up while it is being deactivated.
    Callback done = std::exchange(arrival, nullptr);
    done();
    if (CollectionController* owner = controller.Get()) owner->Enqueue(*this);
}

void CollectionItem::Init(CollectionController& owner) {
    controller = engine::Ref<CollectionController>(&owner);
}

void CollectionItem::Show(std::string_view sprite) {
    if (engine::UIImage* image = img.Get()) ItemIcon::Show(*image, sprite);
}

void CollectionItem::Move(engine::Vec3 /*rootPosition*/, engine::Vec3 startPosition,
                          engine::Ref<engine::RectTransform> packItem, float timeDelay, Callback callback,
                          float scale) {
    Extentions::CheckKillTween(tween, false);
    target = std::move(packItem);
    // An empty callback becomes one that does nothing, because InFlight and OnDisable read a set
    // `arrival` as "in flight"; left empty, an icon cut short would not go back to the pool.
    arrival = callback ? std::move(callback) : Callback([] {});
    transform().SetPosition(startPosition);
    transform().SetLocalScale(engine::Vec3{});
    engine::Ref<CollectionItem> self(this);
    tween = engine::DOScale(transform(), engine::Vec3(scale, scale, scale), POP_SECONDS)
                .SetEase(engine::Ease::Linear)
                .SetDelay(timeDelay)
                .SetUpdate(true)
                .OnComplete([self, timeDelay] {
                    if (!self) return;
                    if (SoundManager* sound = SoundManager::Find(); sound && self->audioClip)
                        sound->PlaySound(self->audioClip, 1);
                    // The delay is waited a second time here. With a delay of 0.1 and the default
                    // flight time, the icon pops from 0.1 to 0.3, leaves at 0.4 and lands at 1.0
                    // seconds.
                    self->tween = engine::DelayedCall(
                                      timeDelay,
                                      [self] {
                                          if (self) self->Fly();
                                      },
                                      true)
                                      .SetTarget(engine::Ref<engine::Object>(self.Get()));
                });
}

void CollectionItem::Fly() {
    const engine::Vec3 from = transform().Position();
    engine::Ref<CollectionItem> self(this);
    // Towards wherever the counter is at each step: a counter still sliding in is met where it arrives.
    auto place = [self, from](float t) {
        if (!self) return;
        const engine::RectTransform* counter = self->target.Get();
        const engine::Vec3 to = counter ? counter->transform().Position() : from;
        // The in-back ease first takes t below 0, so the icon backs away before it flies: from x
        // 100 to x 300, t = -0.1 gives 80. With no counter, `to` equals `from` and the icon stays
        // put but still arrives.
        self->transform().SetPosition(from + (to - from) * t);
    };
    tween = engine::Engine::Current()
                .Tweens()
                .To<float>([] { return 0.0f; }, place, 1.0f, timeTarget)
                .SetEase(engine::Ease::InBack)
                .SetUpdate(true)
                .SetTarget(engine::Ref<engine::Object>(this))
                .OnComplete([self] {
                    if (self) self->Arrive();
                });
}

void CollectionItem::Arrive() {
    // Emptied before the deactivation below, whose OnDisable would otherwise run the callback and
    // queue the icon a second time.
    Callback done = std::exchange(arrival, nullptr);
    gameObject().SetActive(false);
    if (CollectionController* owner = controller.Get()) owner->Enqueue(*this);
    if (done) done();
}

}  // namespace game
