#pragma once
// FrameManager: the frame stack of a scene: the frame templates it may open and the frames it has made.

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/object/Ref.hpp"
#include "engine/object/Template.hpp"
#include "game/core/Singleton.hpp"
#include "game/ui/FrameBase.hpp"

namespace game {

class FrameRegistry;

/// One per scene. Frames are created on first use as its children and are never destroyed by it: at most one
/// frame of each class lives in a scene. The children's order is the drawing order, and a pushed frame moves
/// to the end of it, so the frame pushed last is on top. Opening a frame does not close another; each frame
/// closes itself.
class FrameManager : public Singleton<FrameManager> {
public:
    // Authored.
    /// Created and shown as soon as the manager exists (the scene's main screen); may be none.
    engine::Ref<const engine::Template> firstFrame;
    /// The frames that can be opened in this scene.
    std::vector<engine::Ref<const engine::Template>> lstFrameCollectes;
    /// What each template builds; shared by the managers of one engine.
    std::shared_ptr<const FrameRegistry> frameRegistry;

    /// Live frames in creation order (the drawing order is the order of the manager's children).
    const std::vector<engine::Ref<FrameBase>>& LstFrameReleases() const { return lstFrameReleases; }

    /// The live frame of class F (a subclass counts), created from the first template that builds one when
    /// there is none yet; not shown. Null when no template builds an F.
    template <class F>
    F* GetFrame() {
        FrameBase* frame = GetFrame(typeid(F), [](const FrameBase& f) {
            if constexpr (std::is_base_of_v<F, FrameBase>) {
                return true;  // every frame is one
            } else {
                return dynamic_cast<const F*>(&f) != nullptr;
            }
        });
        return static_cast<F*>(frame);
    }

    /// GetFrame, then `pushOption(frame)` (when given) to configure it, then the frame goes on top of the
    /// others and Show(onCompleted). Null, showing nothing, when no template builds an F.
    template <class F>
    F* Push(std::function<void(F&)> pushOption = {}, std::function<void()> onCompleted = {}) {
        F* frame = GetFrame<F>();
        if (!frame) return nullptr;
        if (pushOption) pushOption(*frame);
        BringToFront(*frame);
        frame->Show(std::move(onCompleted));
        return frame;
    }

protected:
    void OnAwake() override;

private:
    FrameBase* GetFrame(std::type_index wanted, bool (*isA)(const FrameBase&));
    /// Moves the frame after every other child of the manager: it draws above them and takes presses first.
    static void BringToFront(FrameBase& frame);
    /// An instance of the template as the manager's child, initialised and listed; null when it has no frame.
    FrameBase* Create(const engine::Template& tpl);

    std::vector<engine::Ref<FrameBase>> lstFrameReleases;
};

}  // namespace game
