#include "game/ui/UIAnimation.hpp"

#include <algorithm>
#include <utility>

#include "engine/object/GameObject.hpp"

namespace game {

void UIAnimation::Awake() {
    // A list that is already filled keeps its order; only a gathered one is sorted here.
    if (!transitions.empty()) return;
    std::vector<UITransition*> own;
    gameObject().GetComponents(own);
    for (UITransition* t : own) transitions.emplace_back(t);
    Initialize();
}

void UIAnimation::Initialize() {
    std::stable_sort(transitions.begin(), transitions.end(),
                     [](const engine::Ref<UITransition>& x, const engine::Ref<UITransition>& y) {
                         // True only for a live x against a gone y, so two gone entries compare as
                         // equal and the sort gets a consistent order.
                         if (!x || !y) return static_cast<bool>(x) && !y;  // gone entries last
                         return comparer.Compare(*x, *y) < 0;
                     });
}

void UIAnimation::Play(std::function<void()> onCompleted) {
    Stop();
    // The completion rides on the first (longest) transition that can run; one without a target, or gone,
    // has nothing to wait for.
    bool handedOut = false;
    for (const auto& t : transitions) {
        if (!t || !t->HasTarget()) continue;
        if (!handedOut) {
            handedOut = true;
            t->DoTransition(std::move(onCompleted));
        } else {
            t->DoTransition(nullptr);
        }
    }
    if (!handedOut && onCompleted) onCompleted();
}

void UIAnimation::Stop() {
    for (const auto& t : transitions)
        if (t) t->Stop();
}

void UIAnimation::ResetState() {
    for (const auto& t : transitions)
        if (t) t->ResetState();
}

}  // namespace game
