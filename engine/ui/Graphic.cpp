/*
 * Finds the object's rect transform on demand and caches it; a cached one already marked for
 * destruction is looked up again. `Awake` ensures it exists early.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

RectTransform& Graphic::rectTransform() {
    if (RectTransform* rect = rect_.Get(); rect && !rect->IsDestroyRequested()) return *rect;
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = &gameObject().AddComponent<RectTransform>();
    rect_ = Ref<RectTransform>(rect);
    return *rect;
}

void Graphic::Awake() {
    rectTransform();
}

}  // namespace engine
