#pragma once
// FrameBase: the base of every full-screen panel and popup, shown and hidden with its authored animations.

#include <functional>
#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"

namespace engine {
class AuthoredValues;
}

namespace game {

class FrameManager;
class UIAnimation;

/// A frame is created once from its template by the frame manager and reused: hiding deactivates it, showing
/// reactivates it as it was left. Showing snaps a half-played hide back to its start, and hiding a
/// half-played show, so that every animation replays from its authored start state.
class FrameBase : public engine::Component {
public:
    // Authored; either may be none.
    engine::Ref<UIAnimation> showAnimation;
    engine::Ref<UIAnimation> hideAnimation;
    /// Names of the objects below the frame that carry the animations, resolved when the frame wakes.
    std::string showAnimationName;
    std::string hideAnimationName;

    /// The manager that created the frame.
    engine::Ref<FrameManager> uiManager;

    /// Called once by the frame's component reader, before the frame wakes: the animation names, then the
    /// frame's own fields (`ReadFields`).
    void ReadAuthored(const engine::AuthoredValues& values);
    void Init(FrameManager& manager);
    /// Activates the frame and shows it; `onCompleted` is called at once, not after the show animation.
    void Show(std::function<void()> onCompleted = {});
    /// Frames override it to fill their content, calling this base version: activates the object, resets the
    /// hide animation, plays the show animation (unless `instant`) and then calls `onCompleted`.
    virtual void OnShow(std::function<void()> onCompleted, bool instant);
    /// Resets the show animation, plays the hide animation (unless `instant`) and, when it completes,
    /// deactivates the frame and calls `onCompleted`.
    virtual void Hide(std::function<void()> onCompleted = {}, bool instant = false);

protected:
    void Awake() override;
    /// A frame class with authored fields of its own reads them here (the base's are read already).
    virtual void ReadFields(const engine::AuthoredValues& /*values*/) {}
};

}  // namespace game
