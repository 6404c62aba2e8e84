/*
 * Lays out a vertical list whose row tops are running sums of the row heights, so the rows in view
 * can be found by binary search. ReloadData fills the sums from the source; Layout then clamps the
 * offset, moves the content, frees rows that left the view and binds those that entered. Scrolling
 * by code, drag or wheel goes through SetScrollOffset. While a layout runs, reloads and scrolls
 * only set a flag, which Layout acts on at its end.
 */
#include "engine/ui/ScrollList.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/object/GameObject.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void ScrollList::Awake() {
    if (!GetComponent<RectMask>()) gameObject().AddComponent<RectMask>();
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    Content();
}

RectTransform& ScrollList::Content() {
    if (RectTransform* c = content_.Get(); c && !c->IsDestroyRequested()) return *c;
    GameObject& go = GameObject::Create("Content", &transform());
    auto& rect = go.AddComponent<RectTransform>();
    // Stretched across the list's width and hung from its top edge by a top pivot, so with y up a
    // positive anchored y equal to the offset moves the rows up.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, ContentHeight()});
    rect.SetAnchoredPosition({0, offset_});
    content_ = Ref<RectTransform>(&rect);
    return rect;
}

void ScrollList::SetSource(ScrollListSource* source, Ref<Object> lifetime) {
    source_ = source;
    hasLifetime_ = static_cast<bool>(lifetime);
    lifetime_ = std::move(lifetime);
}

ScrollListSource* ScrollList::Source() {
    // The flag tells a source given without a lifetime object from one whose object is gone; the
    // reference is empty in both cases.
    if (hasLifetime_ && !lifetime_) source_ = nullptr;
    return source_;
}

void ScrollList::ReloadData() {
    if (layingOut_) {
        // From inside BindRow: the pass running now still walks the old rows; reload when it is done.
        reloadPending_ = true;
        return;
    }
    ScrollListSource* source = Source();
    count_ = source ? std::max(0, source->Count()) : 0;
    // One entry more than rows, so each height is the difference of two neighbours: heights 40, 60
    // and 50 give tops 0, 40, 100 and 150.
    tops_.resize(static_cast<size_t>(count_) + 1);
    tops_[0] = 0;
    for (int i = 0; i < count_; ++i) {
        // A negative or non-finite height counts as 0, because the binary searches in Layout need
        // tops that never decrease.
        const float h = source->RowHeight(i);
        tops_[static_cast<size_t>(i) + 1] =
            tops_[static_cast<size_t>(i)] + (std::isfinite(h) && h > 0 ? h : 0.0f);
    }
    Layout(true);
}

float ScrollList::ViewHeight() {
    auto* rect = GetComponent<RectTransform>();
    return rect ? std::max(0.0f, rect->GetRect().size.y) : 0.0f;
}

float ScrollList::MaxScrollOffset() const {
    const auto* rect = GetComponent<RectTransform>();
    const float view = rect ? std::max(0.0f, rect->GetRect().size.y) : 0.0f;
    return std::max(0.0f, ContentHeight() - view);
}

void ScrollList::SetScrollOffset(float offset) {
    // The clamp in Layout would let a NaN through, so it is caught here; the range itself is left
    // to Layout.
    offset_ = std::isfinite(offset) ? offset : 0.0f;
    if (layingOut_)
        relayoutPending_ = true;
    else
        Layout(false);
}

GameObject* ScrollList::RowFor(int index) const {
    for (const Row& r : live_)
        if (r.index == index) return r.object.Get();
    return nullptr;
}

void ScrollList::Place(GameObject& row, int index) {
    auto* rect = row.GetComponent<RectTransform>();
    if (!rect) rect = &row.AddComponent<RectTransform>();
    const auto i = static_cast<size_t>(index);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, tops_[i + 1] - tops_[i]});
    rect->SetAnchoredPosition({0, -tops_[i]});
}

void ScrollList::Layout(bool rebindAll) {
    if (layingOut_) return;
    layingOut_ = true;
    const float view = ViewHeight();
    laidOutHeight_ = view;
    offset_ = std::clamp(offset_, 0.0f, std::max(0.0f, ContentHeight() - view));
    RectTransform& content = Content();
    content.SetSizeDelta({0, ContentHeight()});
    content.SetAnchoredPosition({0, offset_});

    // Rows whose span meets [offset, offset + view), and one more below for a smooth scroll.
    int first = 0, last = -1;
    if (count_ > 0) {
        const auto begin = tops_.begin(), end = tops_.begin() + count_;
        // With tops 0, 40 and 100, offset 10 and view 50, the first row is 0 and the last that
        // starts above 60 is 1; the extra row makes it 2.
        first =
            std::clamp(static_cast<int>(std::upper_bound(begin, end, offset_) - begin) - 1, 0, count_ - 1);
        last = static_cast<int>(std::lower_bound(begin, end, offset_ + view) - begin) - 1;
        last = std::clamp(last, first, count_ - 1);
        last = std::min(last + 1, count_ - 1);
    }

    // Runs before binding so that rows leaving the view can serve the ones entering it in the same
    // pass. Destroyed rows are dropped instead of being kept for reuse.
    std::erase_if(live_, [&](Row& r) {
        GameObject* go = r.object.Get();
        if (go && r.index >= first && r.index <= last && !go->IsDestroyRequested()) return false;
        if (go && !go->IsDestroyRequested()) {
            go->SetActive(false);
            free_.push_back(r.object);
        }
        return true;
    });
    ScrollListSource* source = Source();
    for (int i = first; i <= last && source; ++i) {
        GameObject* row = RowFor(i);
        if (row && !rebindAll) continue;
        if (!row) {
            while (!free_.empty() && !row) {
                GameObject* candidate = free_.back().Get();
                free_.pop_back();
                if (candidate && !candidate->IsDestroyRequested()) row = candidate;
            }
            if (!row) {
                row = &source->CreateRow();
                row->transform().SetParent(&content.transform(), false);
                ++created_;
            }
            // Entered before BindRow runs, so RowFor already finds the row from inside that call.
            live_.push_back({i, Ref<GameObject>(row)});
        }
        Place(*row, i);
        row->SetActive(true);
        source->BindRow(*row, i);
    }
    // Cleared before the pending work, or ReloadData would only set its flag again. A reload lays
    // everything out, so it also covers a pending scroll.
    layingOut_ = false;
    if (std::exchange(reloadPending_, false)) {
        relayoutPending_ = false;
        ReloadData();
    } else if (std::exchange(relayoutPending_, false)) {
        Layout(false);
    }
}

void ScrollList::LateUpdate() {
    // The rectangle can change with the screen or an animation; the rows in view change with it.
    if (ViewHeight() != laidOutHeight_) Layout(false);
}

float ScrollList::LocalY(Vec2 screen) const {
    UIMatrix inverse;
    if (!UIMatrix::FromAffine(transform().LocalToWorld()).Invert(inverse)) return 0;
    return inverse.Apply(screen).y;
}

void ScrollList::OnBeginDrag(const PointerEventData& e) {
    dragStartOffset_ = offset_;
    // Measured in the list's own space, which stays put while the content scrolls.
    dragStartY_ = LocalY(e.pressPosition);
}

void ScrollList::OnDrag(const PointerEventData& e) {
    // The content follows the finger: moving it up (local y grows) scrolls further down the list.
    SetScrollOffset(dragStartOffset_ + (LocalY(e.position) - dragStartY_));
}

void ScrollList::OnScroll(const PointerEventData& e) {
    SetScrollOffset(offset_ - e.scrollDelta * wheelStep);
}

}  // namespace engine
