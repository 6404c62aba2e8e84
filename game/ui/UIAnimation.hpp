#pragma once
// UIAnimation: a set of transitions that play together; it completes when its longest transition does.

#include <functional>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "game/ui/UITransition.hpp"

namespace game {

/// The show or hide effect of a frame. `transitions` is kept longest total duration first, so the first one
/// carries the completion. Built from a template, the animation gathers the transitions on its own object
/// when it wakes and sorts them then, once: that is the authoring step. Nothing sorts them during play.
class UIAnimation : public engine::Component {
public:
    std::vector<engine::Ref<UITransition>> transitions;
    static constexpr UITransitionComparer comparer{};

    /// Authoring: sorts `transitions` with `comparer` (equal totals keep their order).
    void Initialize();
    void Play() { Play(nullptr); }
    /// Stops, then starts every transition in the same frame; the first that has a target gets
    /// `onCompleted`, which is called at once when none has.
    void Play(std::function<void()> onCompleted);
    /// Kills every running tween, leaving the targets where they are.
    void Stop();
    /// Kills every tween and puts every target in its start state.
    void ResetState();

protected:
    void Awake() override;
};

}  // namespace game
