/*
 * Flattens the UI hierarchies of two scenes into one sorted list of graphics, then answers point
 * queries against that list. The walk goes from each canvas down through its children, handing
 * every node a copy of its parent's context (rectangle, matrices, clip, canvas order), so a change
 * made for one branch never reaches its siblings. The list is appended to during the walk and
 * sorted once at the end. Raycasts therefore see the layout of the last rebuild, not later
 * changes.
 */
#include "engine/ui/UIDrawList.hpp"

#include <algorithm>
#include <tuple>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

namespace {
bool Live(const GameObject& go) {
    return go.ActiveInHierarchy() && !go.IsDestroyRequested();
}
// A component or object marked for destruction still sits in the hierarchy, so the mark is tested
// apart from the active state.
bool Live(const Component& c) {
    return c.IsActiveAndEnabled() && !c.IsDestroyRequested();
}

// The box encloses all four mapped corners, so a rotated rectangle gets its upright bounding box:
// a 100 by 100 square turned 45 degrees gives a box about 141 wide.
RectI ScreenBox(const UIMatrix& m, const UIRect& r) {
    const Vec2 corners[4] = {m.Apply(r.min), m.Apply({r.Max().x, r.min.y}), m.Apply(r.Max()),
                             m.Apply({r.min.x, r.Max().y})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (Vec2 c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return RectI::Enclosing({minX, minY, maxX - minX, maxY - minY});
}

// The left and top edges are inside, the right and bottom ones outside: with x 10 and w 20, 10
// hits and 30 does not. An empty clip contains no point.
bool InClip(const RectI& clip, Vec2 p) {
    return p.x >= static_cast<float>(clip.x) && p.y >= static_cast<float>(clip.y) &&
           p.x < static_cast<float>(clip.x) + static_cast<float>(clip.w) &&
           p.y < static_cast<float>(clip.y) + static_cast<float>(clip.h);
}

Affine Scaled(const Affine& m, float s) {
    Affine r = m;
    for (auto& row : r.m)
        for (float& v : row) v *= s;
    return r;
}
}  // namespace

void UIDrawList::Rebuild(SceneManager& scenes) {
    items_.clear();
    batches_ = 0;
    // The persistent scene is walked second, so its canvases get higher batch numbers and land
    // above the active scene's at equal sorting order.
    Scene* const order[2] = {&scenes.GetActiveScene(), &scenes.PersistentScene()};
    for (Scene* scene : order)
        for (const auto& root : scene->Roots()) VisitScene(*root);
    // Batch comes before sequence to keep one canvas's graphics together. If graphics 0 and 2
    // belong to batch 0 and graphic 1 to a nested canvas in batch 1 of equal order, the result is
    // 0, 2, 1. Sequence numbers are unique, so no two items tie and the unstable sort is enough.
    std::sort(items_.begin(), items_.end(), [](const UIDrawItem& a, const UIDrawItem& b) {
        return std::tie(a.batchOrder, a.batch, a.sequence) < std::tie(b.batchOrder, b.batch, b.sequence);
    });
}

void UIDrawList::VisitScene(GameObject& go) {
    if (!Live(go)) return;
    for (const auto& c : go.Components())
        if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && !canvas->IsDestroyRequested()) {
            // An enabled canvas is a UI root; a disabled one hides its whole UI.
            if (Live(*canvas)) VisitCanvas(go, *canvas);
            // The search ends at this canvas; canvases deeper down are met by VisitNode as nested
            // ones.
            return;
        }
    for (const auto& child : go.Children()) VisitScene(*child);
}

void UIDrawList::VisitCanvas(GameObject& go, Canvas& canvas) {
    if (screen_) canvas.SetScreenSize(*screen_);
    canvas.ApplyScreen();
    auto* rect = go.GetComponent<RectTransform>();
    if (!rect) return;
    Context context;
    context.rect = rect->GetRect();
    context.world = context.draw = go.transform().LocalToWorld();
    context.batchOrder = canvas.sortingOrder;
    context.batch = batches_++;
    // Added before the children, so the canvas's own graphics lie beneath them.
    AddGraphics(go, context);
    for (const auto& child : go.Children()) VisitNode(*child, context);
}

void UIDrawList::VisitNode(GameObject& go, const Context& parent) {
    if (!Live(go)) return;
    auto* rect = go.GetComponent<RectTransform>();
    if (!rect) return;  // not part of the layout, nor is anything below it
    Context context = parent;
    // The rectangle is synced before the local transform is read below, because the placement
    // feeds that transform.
    context.rect = rect->Sync(parent.rect);
    // The pressed look may scale the object; it must be known before the drawing matrix is.
    for (const auto& c : go.Components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && Live(*s)) s->ApplyLook();
    const Transform& t = go.transform();
    const Affine local = Affine::FromTRS(t.LocalPosition(), t.LocalEulerAngles(), t.LocalScale());
    context.world = parent.world * local;
    context.draw = parent.draw * local;
    // Only the drawing matrix takes the visual scale, so at 0.92 a button 100 wide draws 92 wide
    // but still hits across 100. Children inherit it through the parent's drawing matrix.
    if (rect->VisualScale() != 1) context.draw = parent.draw * Scaled(local, rect->VisualScale());
    bool masks = false;
    for (const auto& c : go.Components()) {
        if (!Live(*c)) continue;
        if (auto* nested = dynamic_cast<Canvas*>(c.get()); nested && nested->overrideSorting) {
            context.batchOrder = nested->sortingOrder;
            // A fresh batch lifts this object and its descendants out of the parent's batch, while
            // the clip of the masks above stays in force.
            context.batch = batches_++;
        } else if (dynamic_cast<RectMask*>(c.get())) {
            masks = true;
        }
    }
    // Runs before the mask is applied, so a mask clips its descendants but not graphics on its own
    // object.
    AddGraphics(go, context);
    if (masks) {
        const RectI box = ScreenBox(UIMatrix::FromAffine(context.draw), context.rect);
        // Nested masks can only narrow the clip: 0 to 100 crossed with 50 to 150 leaves 50 to 100.
        context.clip = context.clipped ? RectI::Intersect(context.clip, box) : box;
        context.clipped = true;
    }
    for (const auto& child : go.Children()) VisitNode(*child, context);
}

void UIDrawList::AddGraphics(GameObject& go, const Context& context) {
    for (const auto& c : go.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !Live(*g)) continue;
        UIDrawItem item;
        item.graphic = g;
        item.world = UIMatrix::FromAffine(context.world);
        item.draw = UIMatrix::FromAffine(context.draw);
        item.rect = context.rect;
        item.clip = context.clip;
        item.clipped = context.clipped;
        item.batchOrder = context.batchOrder;
        item.batch = context.batch;
        // The list is still unsorted here, so its size serves as the running number.
        item.sequence = static_cast<int>(items_.size());
        items_.push_back(item);
    }
}

bool UIDrawList::Hits(const UIDrawItem& item, Vec2 screen) {
    if (item.clipped && !InClip(item.clip, screen)) return false;
    UIMatrix inverse;
    // A matrix without an inverse, such as one scaled to zero, covers no area and cannot be hit.
    if (!item.world.Invert(inverse)) return false;
    return item.graphic->HitTest(inverse.Apply(screen), item.rect);
}

// Walks from the last drawn to the first, so the first match is the topmost. The pointer leads
// into the list and must not be kept across a rebuild.
const UIDrawItem* UIDrawList::Raycast(Vec2 screen) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->graphic->raycastTarget && Hits(*it, screen)) return &*it;
    return nullptr;
}

}  // namespace engine
