/*
 * Builds tweens on the current engine's TweenManager. The transform shortcuts differ only in the
 * accessors they pass to Bound, which ties the tween to the game object. DOVirtual and DelayedCall
 * set no target, so no object's destruction ends them.
 */
#include "engine/tween/TransformTweens.hpp"

#include <memory>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {

namespace {
// Getters and setters go through a Ref, so a tween outliving its object for a frame never touches freed
// memory.
template <class Get, class Set>
Tween Bound(Transform& t, Vec3 to, float duration, Get get, Set set) {
    Ref<GameObject> target(&t.gameObject());
    // Called when the tween starts, after its delay, so the motion sets out from where the object
    // is then, not from where it was at creation.
    auto getter = [target, get]() -> Vec3 { return target ? get(target->transform()) : Vec3{}; };
    auto setter = [target, set](Vec3 v) {
        if (target) set(target->transform(), v);
    };
    // The target is the game object, not the transform: TweenManager::Kill must be given the same
    // object to find this tween.
    return Engine::Current().Tweens().To(getter, setter, to, duration).SetTarget(Ref<Object>(target.Get()));
}
}  // namespace

Tween DOMove(Transform& t, Vec3 to, float duration) {
    return Bound(
        t, to, duration, [](Transform& x) { return x.Position(); },
        [](Transform& x, Vec3 v) { x.SetPosition(v); });
}

Tween DOLocalMove(Transform& t, Vec3 to, float duration) {
    return Bound(
        t, to, duration, [](Transform& x) { return x.LocalPosition(); },
        [](Transform& x, Vec3 v) { x.SetLocalPosition(v); });
}

Tween DOScale(Transform& t, Vec3 to, float duration) {
    return Bound(
        t, to, duration, [](Transform& x) { return x.LocalScale(); },
        [](Transform& x, Vec3 v) { x.SetLocalScale(v); });
}

Tween DOScale(Transform& t, float to, float duration) {
    return DOScale(t, Vec3{to, to, to}, duration);
}

Tween DOLocalRotate(Transform& t, Vec3 to, float duration) {
    // No shortest way is sought: from a reading of 350 to 10 the angle runs back through 340
    // degrees.
    return Bound(
        t, to, duration, [](Transform& x) { return x.LocalEulerAngles(); },
        [](Transform& x, Vec3 v) { x.SetLocalEulerAngles(v); });
}

Tween DOVirtual(float from, float to, float duration, std::function<void(float)> setter) {
    // Shared because getter and setter are separate closures that must see one value; the getter
    // supplies `from` at the start.
    auto value = std::make_shared<float>(from);
    return Engine::Current().Tweens().To([value] { return *value; },
                                         [value, setter = std::move(setter)](float v) {
                                             *value = v;
                                             if (setter) setter(v);
                                         },
                                         to, duration);
}

Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // The delay becomes the duration of a tween without a value, and the callback its completion.
    // Kill() therefore drops the call, while Kill(true) makes it at once.
    return Engine::Current().Tweens().DelayedCall(delay, std::move(callback), ignoreTimeScale);
}

}  // namespace engine
