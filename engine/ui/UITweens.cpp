/*
 * Each shortcut hands Bound a getter and a setter for one value, and Bound starts the tween on the
 * current engine's tween manager, so an engine must be current at the call. The returned Tween can
 * be configured further, as DOAnchorPos does with snapping.
 */
#include "engine/ui/UITweens.hpp"

#include "engine/Engine.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"

namespace engine {

namespace {
// Getters and setters read through a Ref: a tween that outlives its component by a frame touches nothing.
template <class T, class V, class Get, class Set>
Tween Bound(T& component, V to, float duration, Get get, Set set) {
    Ref<T> target(&component);
    // V comes from the end value's type. Once the component is gone this yields a default V, which
    // the setter below drops.
    auto getter = [target, get]() -> V { return target ? get(*target) : V{}; };
    auto setter = [target, set](V v) {
        if (target) set(*target, v);
    };
    return Engine::Current().Tweens().To<V>(getter, setter, to, duration).SetTarget(Ref<Object>(&component));
}
}  // namespace

Tween DOAnchorPos(RectTransform& rect, Vec2 to, float duration, bool snapping) {
    return Bound(
               rect, to, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
               [](RectTransform& r, Vec2 v) { r.SetAnchoredPosition(v); })
        .SetSnapping(snapping);
}

Tween DOFade(Graphic& graphic, float alpha, float duration) {
    return Bound(
        graphic, alpha, duration, [](Graphic& g) { return g.color.a; },
        [](Graphic& g, float a) { g.color.a = a; });
}

// Writes the whole colour, alpha included, so a DOFade running on the same graphic competes with
// it for the alpha.
Tween DOColor(Graphic& graphic, Color to, float duration) {
    return Bound(
        graphic, to, duration, [](Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; });
}

Tween DOFillAmount(UIImage& image, float to, float duration) {
    return Bound(
        image, to, duration, [](UIImage& i) { return i.fillAmount; },
        [](UIImage& i, float f) { i.fillAmount = f; });
}

Tween DOSizeDelta(RectTransform& rect, Vec2 to, float duration) {
    return Bound(
        rect, to, duration, [](RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, Vec2 v) { r.SetSizeDelta(v); });
}

}  // namespace engine
