#pragma once
// ScrollList: a vertical list that keeps only the rows in view alive and reuses them as it scrolls.

#include <concepts>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "engine/ui/ScrollListSource.hpp"
#include "engine/ui/UIPointerHandler.hpp"

namespace engine {

class GameObject;
class RectTransform;

/// Rows of the source stacked from the top of the list's rectangle, in a "Content" child that moves up by the
/// scroll offset (canvas units, 0 at the top, clamped so the last row can come up to the bottom edge and no
/// further). Only the rows in view and one more below are live objects; a row that leaves the view is
/// deactivated and kept, and the next row that comes into view reuses it (CreateRow is called only when none
/// is free). Dragging and the wheel scroll the list; drawing and presses are clipped to its rectangle.
/// Heights and the count are read again only by ReloadData. A source may reload or scroll the list from
/// BindRow; that happens once the rows being bound are done.
class ScrollList : public Component, public UIPointerHandler {
public:
    float wheelStep = 80;  // canvas units per wheel notch

    /// A source that is an engine object: the list stops asking it once it is destroyed.
    template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, ScrollListSource>
    void SetSource(T& source) { SetSource(&source, Ref<Object>(&source)); }
    /// `lifetime` (optional) is the object whose destruction ends the source.
    void SetSource(ScrollListSource* source, Ref<Object> lifetime = {});
    /// Reads the count and the heights again and binds every live row anew; the offset is kept where it can
    /// be.
    void ReloadData();
    void ScrollToTop() { SetScrollOffset(0); }

    float ScrollOffset() const { return offset_; }
    void SetScrollOffset(float offset);
    float MaxScrollOffset() const;
    float ContentHeight() const { return tops_.empty() ? 0 : tops_.back(); }
    int RowCount() const { return count_; }
    /// The live row that shows `index`, or null.
    GameObject* RowFor(int index) const;
    int LiveRowCount() const { return static_cast<int>(live_.size()); }
    /// Row objects made so far, live or waiting for reuse.
    int CreatedRowCount() const { return created_; }
    RectTransform& Content();

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    bool HandlesScroll() const override { return true; }
    void OnScroll(const PointerEventData& e) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Row {
        int index;
        Ref<GameObject> object;
    };
    ScrollListSource* Source();
    /// Positions the content, recycles rows that left the view and binds those that came in.
    void Layout(bool rebindAll);
    void Place(GameObject& row, int index);
    float ViewHeight();
    float LocalY(Vec2 screen) const;

    ScrollListSource* source_ = nullptr;
    Ref<Object> lifetime_;
    bool hasLifetime_ = false;
    Ref<RectTransform> content_;
    std::vector<float> tops_;  // tops_[i]: distance of row i from the top; tops_[count]: the content's height
    std::vector<Row> live_;
    std::vector<Ref<GameObject>> free_;
    int count_ = 0;
    int created_ = 0;
    float offset_ = 0;
    float laidOutHeight_ = -1;
    float dragStartOffset_ = 0;
    float dragStartY_ = 0;
    bool layingOut_ = false;
    bool reloadPending_ = false;    // ReloadData from inside BindRow
    bool relayoutPending_ = false;  // SetScrollOffset from inside BindRow
};

}  // namespace engine
