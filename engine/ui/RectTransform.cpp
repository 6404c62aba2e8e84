/*
 * Computes a UI object's rectangle from its anchors, pivot and size delta, and keeps its
 * transform's local position at the anchor reference plus the anchored position. Place writes that
 * position and remembers it, so a later difference is read as a move from outside and folded into
 * the anchored position. Layout runs from the top down: Sync takes the parent's rectangle and
 * returns the own one, and SyncChain climbs to the root before it places anything.
 */
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

#include "engine/object/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

namespace {
constexpr Vec2 Scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vec2 ONE{1, 1};
}  // namespace

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = gameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

UIRect RectTransform::ParentRectNow() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->GetRect() : UIRect{};
}

// Asks the parents recursively without writing a transform. In a parent 400 wide, anchors 0 to 1,
// size delta -20 and pivot 0.5 give a width of 380 and a left edge at -190.
UIRect RectTransform::GetRect() const {
    const Vec2 parentSize = drivenByCanvas_ ? Vec2{} : ParentRectNow().size;
    const Vec2 size = Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return {Vec2{} - Scale(pivot_, size), size};
}

Vec2 RectTransform::AnchorReference(const UIRect& parentRect) const {
    // Anchors 0.2 and 0.6 with pivot 0.5 give 0.4; in a parent that starts at -200 and is 400
    // wide, the reference is -40.
    const Vec2 anchor = anchorMin_ + Scale(anchorMax_ - anchorMin_, pivot_);
    return parentRect.min + Scale(parentRect.size, anchor);
}

bool RectTransform::MovedOutside() const {
    // Before the first Place there is nothing to compare with, so that call replaces whatever x
    // and y the transform had. A change of z never counts as a move.
    if (!placed_ || drivenByCanvas_) return false;
    const Vec3 local = transform().LocalPosition();
    return local.x != written_.x || local.y != written_.y;
}

Vec2 RectTransform::AnchoredPosition() const {
    if (MovedOutside()) return transform().LocalPosition().xy() - AnchorReference(ParentRectNow());
    return anchored_;
}

void RectTransform::Place(const UIRect& parentRect) {
    if (drivenByCanvas_) return;
    const Vec2 reference = AnchorReference(parentRect);
    const Vec3 local = transform().LocalPosition();
    // Someone moved the transform since we last placed it: that move is the new anchored position.
    if (MovedOutside()) anchored_ = local.xy() - reference;
    const Vec2 target = reference + anchored_;
    if (local.x != target.x || local.y != target.y)
        transform().SetLocalPosition({target.x, target.y, local.z});
    written_ = target;
    placed_ = true;
}

UIRect RectTransform::Sync(const UIRect& parentRect) {
    Place(parentRect);
    const Vec2 size = Scale(parentRect.size, anchorMax_ - anchorMin_) + sizeDelta_;
    return {Vec2{} - Scale(pivot_, size), size};
}

UIRect RectTransform::SyncChain() {
    if (drivenByCanvas_) {
        if (Canvas* canvas = GetComponent<Canvas>()) canvas->ApplyScreen();
        return GetRect();
    }
    RectTransform* parent = ParentRect();
    return Sync(parent ? parent->SyncChain() : UIRect{});
}

void RectTransform::ForceUpdate() {
    SyncChain();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    const UIRect parentRect = ParentRectNow();
    Place(parentRect);  // folds an outside move in first, so that it does not override `v` later
    anchored_ = v;
    Place(parentRect);
}

void RectTransform::SetAnchorMin(Vec2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vec2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    const UIRect parentRect = ParentRectNow();
    // The outside move must be folded in while the old anchors still hold; afterwards it would be
    // measured from the wrong reference. The second Place then moves the object with its new
    // anchors.
    Place(parentRect);
    anchorMin_ = min;
    anchorMax_ = max;
    Place(parentRect);
}

void RectTransform::SetPivot(Vec2 v) {
    const UIRect parentRect = ParentRectNow();
    Place(parentRect);
    pivot_ = v;
    Place(parentRect);
}

void RectTransform::SetSizeDelta(Vec2 v) {
    // Needs no Place: the pivot's position does not depend on the own size.
    sizeDelta_ = v;
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Scale(sizeDelta_, pivot_);
}
Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Scale(sizeDelta_, ONE - pivot_);
}

// Keeps the upper-right corner still. With size 100, pivot 0.5 and position 0, moving the lower
// offset from -50 to -30 gives size 80 and position 10, so the upper offset stays 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 anchored = AnchoredPosition();
    const Vec2 change = v - (anchored - Scale(sizeDelta_, pivot_));
    sizeDelta_ -= change;
    SetAnchoredPosition(anchored + Scale(change, ONE - pivot_));
}

// The mirror case: the size grows by the change and the position by its pivot share, which leaves
// the lower-left corner in place.
void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 anchored = AnchoredPosition();
    const Vec2 change = v - (anchored + Scale(sizeDelta_, ONE - pivot_));
    sizeDelta_ += change;
    SetAnchoredPosition(anchored + Scale(change, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const Vec2 parentSize = drivenByCanvas_ ? Vec2{} : ParentRectNow().size;
    if (axis == RectAxis::Horizontal)
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
}

void RectTransform::GetWorldCorners(std::array<Vec3, 4>& out) {
    const UIRect r = SyncChain();
    const Affine world = transform().LocalToWorld();
    const Vec2 max = r.Max();
    out[0] = world.Apply(Vec3{r.min.x, r.min.y, 0});
    out[1] = world.Apply(Vec3{r.min.x, max.y, 0});
    out[2] = world.Apply(Vec3{max.x, max.y, 0});
    out[3] = world.Apply(Vec3{max.x, r.min.y, 0});
}

Rect RectTransform::ScreenRect() {
    std::array<Vec3, 4> corners;
    GetWorldCorners(corners);
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
