#include "game/ui/FrameManager.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "game/ui/FrameRegistry.hpp"

namespace game {

void FrameManager::OnAwake() {
    lstFrameReleases.clear();
    if (const engine::Template* tpl = firstFrame.Get())
        if (FrameBase* frame = Create(*tpl)) frame->Show();
}

FrameBase* FrameManager::GetFrame(std::type_index wanted, bool (*isA)(const FrameBase&)) {
    for (const auto& frame : lstFrameReleases)
        if (frame && isA(*frame)) return frame.Get();
    const FrameRegistry* registry = frameRegistry.get();
    if (!registry) return nullptr;
    for (const auto& source : lstFrameCollectes) {
        const engine::Template* tpl = source.Get();
        if (!tpl || !registry->IsA(registry->TypeOf(*tpl), wanted)) continue;
        // The cast in GetFrame<F> relies on this: a reader that adds another class than it is listed under
        // must not hand out a frame of the wrong class.
        FrameBase* frame = Create(*tpl);
        return frame && isA(*frame) ? frame : nullptr;
    }
    return nullptr;
}

void FrameManager::BringToFront(FrameBase& frame) {
    frame.transform().SetAsLastSibling();
}

FrameBase* FrameManager::Create(const engine::Template& tpl) {
    engine::GameObject& go = tpl.Instantiate(&transform());
    FrameBase* frame = go.GetComponent<FrameBase>();
    if (!frame) {
        engine::Log::Error("[FrameManager] the template " + tpl.Name() + " builds no frame");
        engine::Object::Destroy(&go);
        return nullptr;
    }
    lstFrameReleases.emplace_back(frame);
    frame->Init(*this);
    return frame;
}

}  // namespace game
