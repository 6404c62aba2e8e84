/*
 * Queues pointer, key and wheel events and hands them to handlers once per Dispatch, pointers
 * first, then keys, then wheel. The same pass updates the state that the getters report, which
 * then holds until the next Dispatch. All handler kinds share one list and one id counter, and a
 * handler's filled function tells its kind.
 */
#include "engine/input/Input.hpp"

#include <algorithm>

namespace engine {

int Input::AddPointerHandler(int priority, PointerHandler handler) {
    Handler h{nextId_++, priority, std::move(handler), {}, {}};
    // Stable: among equal priorities the first added is asked first.
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [&](const Handler& o) { return o.priority < priority; });
    handlers_.insert(it, std::move(h));
    // The counter has already moved on, so the id just given is one less.
    return nextId_ - 1;
}

// Key and wheel handlers cannot consume an event: each one gets it, in the order they were added.
int Input::AddKeyHandler(std::function<void(const KeyEvent&)> handler) {
    handlers_.push_back(Handler{nextId_++, 0, {}, std::move(handler), {}});
    return nextId_ - 1;
}

int Input::AddWheelHandler(std::function<void(const WheelEvent&)> handler) {
    handlers_.push_back(Handler{nextId_++, 0, {}, {}, std::move(handler)});
    return nextId_ - 1;
}

// An unknown id removes nothing, and since ids only count up, a stale one does not hit a newer
// handler.
void Input::RemoveHandler(int id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

// True for a key pressed in this frame's events, not for one merely still held from earlier.
bool Input::GetKeyDown(const std::string& key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

void Input::Deliver(const PointerEvent& e) {
    // Handlers may add or remove handlers; ask a copy of the ids in order (a member, so dragging allocates
    // nothing).
    deliverIds_.clear();
    for (const auto& h : handlers_)
        if (h.pointer) deliverIds_.push_back(h.id);
    for (int id : deliverIds_) {
        // Looked up afresh for each id, so a handler removed by an earlier one is skipped, and one
        // just added waits for the next event. Handlers must not call Dispatch, which would refill
        // deliverIds_ during this loop.
        auto it =
            std::find_if(handlers_.begin(), handlers_.end(), [id](const Handler& h) { return h.id == id; });
        if (it == handlers_.end()) continue;
        PointerHandler fn =
            it->pointer;  // a copy: the handler may remove itself (small captures do not allocate)
        if (fn(e)) return;
    }
}

void Input::TrackSecondary(const PointerEvent& e) {
    if (e.phase == PointerPhase::Down) {
        secondaryHeld_ = true;
    } else if (secondaryHeld_) {
        // The movement of the final Up still counts. A press at x = 100 followed by moves to 110
        // and 125 gives a delta of 25 in one frame.
        secondaryDelta_ += e.screen - secondaryPosition_;
        if (e.phase == PointerPhase::Up) secondaryHeld_ = false;
    }
    secondaryPosition_ = e.screen;
}

void Input::Dispatch() {
    pressedThisFrame_ = releasedThisFrame_ = false;
    keysDown_.clear();
    for (auto& t : touches_) t.deltaPosition = {};
    secondaryDelta_ = {};
    // Events queued by a handler go into the other vector and arrive next frame, so the loops
    // below never walk a growing list.
    pointerWork_.swap(pointerQueue_);
    keyWork_.swap(keyQueue_);
    wheelWork_.swap(wheelQueue_);
    for (const auto& e : pointerWork_) {
        if (e.secondary) {
            TrackSecondary(e);
            continue;
        }
        auto touch = std::find_if(touches_.begin(), touches_.end(),
                                  [&](const Touch& t) { return t.pointerId == e.pointerId; });
        switch (e.phase) {
            case PointerPhase::Down:
                // A repeated Down for a known pointer does not add a second touch.
                if (touch == touches_.end()) touches_.push_back(Touch{e.pointerId, e.screen, {}});
                if (e.pointerId == 0) pressed_ = pressedThisFrame_ = true;
                break;
            case PointerPhase::Move:
                if (touch != touches_.end()) {
                    touch->deltaPosition += e.screen - touch->position;
                    touch->position = e.screen;
                }
                break;
            case PointerPhase::Up:
                if (touch != touches_.end()) touches_.erase(touch);
                if (e.pointerId == 0) {
                    pressed_ = false;
                    // A press and release within one frame leave both frame flags set and pressed_
                    // false, so a quick click is still seen.
                    releasedThisFrame_ = true;
                }
                break;
        }
        if (e.pointerId == 0) position_ = e.screen;
        // Delivered after the state is updated, so a handler that asks for the position gets this
        // event's.
        Deliver(e);
    }
    for (const auto& k : keyWork_) {
        if (k.down) keysDown_.push_back(k.key);
        // Copied so that handlers may change the list. Unlike in Deliver, one removed midway still
        // gets this event.
        std::vector<std::function<void(const KeyEvent&)>> fns;
        for (const auto& h : handlers_)
            if (h.key) fns.push_back(h.key);
        for (auto& fn : fns) fn(k);
    }
    for (const auto& w : wheelWork_) {
        std::vector<std::function<void(const WheelEvent&)>> fns;
        for (const auto& h : handlers_)
            if (h.wheel) fns.push_back(h.wheel);
        for (auto& fn : fns) fn(w);
    }
    // The work vectors must be empty before the next swap, or old events would return to the
    // queues.
    pointerWork_.clear();
    keyWork_.clear();
    wheelWork_.clear();
}

}  // namespace engine
