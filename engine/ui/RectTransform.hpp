#pragma once
// RectTransform: where a UI object sits inside its parent's rectangle (anchors, pivot, size, anchored
// position).

#include <array>

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/UIMatrix.hpp"

namespace engine {

class Canvas;

enum class RectAxis { Horizontal, Vertical };

/// The layout of a UI object, in canvas units with y up. The anchors are fractions of the parent's rectangle
/// (the parent's RectTransform; a parent without one counts as an empty rectangle at its origin); with both
/// anchors on one point the size is `SizeDelta`, with stretched anchors the size grows with the parent by
/// `SizeDelta`. The pivot (fractions of the own rectangle) is the local origin: it sits at the pivot-weighted
/// point of the anchors plus `AnchoredPosition`, and scaling and rotation turn around it.
///
/// The object's Transform is kept in line: its local position is the pivot's place in the parent's space, so
/// `Transform::Position()` of a UI object is its place on the screen. Moving the transform directly (a tween
/// of the local position, `SetPosition`) moves the anchored position with it, as if it had been set. Children
/// follow a change of their parent's size at the next layout pass (before input and before drawing, every
/// frame) or at `ForceUpdate`.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    /// Setters keep the anchored position (the object moves with its anchors or pivot).
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);
    /// The lower-left corner relative to the lower-left anchor, and the upper-right corner relative to the
    /// upper-right anchor: the margins of a stretched rectangle (right and top margins are negative).
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    /// Makes the rectangle `size` long along `axis` whatever the parent's size, keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    /// The own rectangle in the own space (origin at the pivot), for the parents as they are now.
    UIRect GetRect() const;
    /// The corners in world space (on an overlay canvas: screen pixels, y down) in the order bottom-left,
    /// top-left, top-right, bottom-right of the rectangle. Brings this object's layout up to date first.
    void GetWorldCorners(std::array<Vec3, 4>& out);
    /// The screen pixels the rectangle covers (the box around its corners).
    Rect ScreenRect();
    /// The parent's rect transform, or null.
    RectTransform* ParentRect() const;
    /// Brings the layout of this object and of its parents up to date now.
    void ForceUpdate();

    /// Called by the layout pass: places the transform for the parent's rectangle and returns the own one.
    UIRect Sync(const UIRect& parentRect);
    /// A scale that only drawing sees (a pressed button's look); layout and hit tests ignore it.
    float VisualScale() const { return visualScale_; }
    void SetVisualScale(float s) { visualScale_ = s; }

private:
    friend class Canvas;
    Vec2 AnchorReference(const UIRect& parentRect) const;
    UIRect ParentRectNow() const;
    UIRect SyncChain();
    /// Writes the transform's local position for the parent's rectangle and the anchored position.
    void Place(const UIRect& parentRect);
    bool MovedOutside() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchored_;
    Vec2 written_;                 // the local position last written to the transform
    bool placed_ = false;          // written_ is meaningful
    bool drivenByCanvas_ = false;  // a root canvas places this transform itself
    float visualScale_ = 1;
};

}  // namespace engine
