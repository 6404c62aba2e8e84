/*
 * Keeps started coroutines in a list of entries and resumes each one once its wait is over. Start
 * runs a routine up to its first wait at once; as it suspends, the wait calls SetWait, which notes
 * on the current entry what to wait for, and Update tests that through Ready on each pass. Ending
 * a routine only marks its entry dead. Collect erases it when passDepth_ is back at 0, so the list
 * never shrinks under a running loop or routine.
 */
#include "engine/time/Scheduler.hpp"

#include <algorithm>

#include "engine/object/Component.hpp"
#include "engine/time/Time.hpp"

namespace engine {

namespace {
// Fixed steps add up to slightly less than a whole number of seconds; a wait must not slip a frame for that.
constexpr double TIME_EPSILON = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
    for (auto& e : entries_) e->dead = true;
    entries_.clear();
}

CoroutineHandle Scheduler::Start(Component* owner, Routine routine) {
    // An empty or finished routine gets the zero handle, which tests false.
    if (routine.Done()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = Ref<Component>(owner);
    // Kept apart from the Ref, which is empty both for a routine without owner and for one whose
    // owner has been destroyed.
    entry->hasOwner = owner != nullptr;
    entry->leaf = routine.GetHandle();
    entry->root = std::move(routine);
    // The reference survives growth of entries_ when the routine starts others, because the vector
    // holds pointers.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    Resume(e);
    // Copied before Collect, which frees the entry if the routine has already ended.
    const CoroutineHandle handle{e.id};
    if (passDepth_ == 0) Collect();
    return handle;
}

// Ids start at 1, so a default handle matches nothing. A routine that stops itself still runs on
// to its next suspension.
void Scheduler::Stop(CoroutineHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id) e->dead = true;
    if (passDepth_ == 0) Collect();
}

void Scheduler::StopAll(const Component* owner) {
    // Entries whose owner is already destroyed end here too, whichever owner was passed.
    for (auto& e : entries_)
        if (e->hasOwner && (!e->owner || e->owner.Get() == owner)) e->dead = true;
    if (passDepth_ == 0) Collect();
}

bool Scheduler::Ready(const Entry& e) const {
    switch (e.kind) {
        case WaitKind::Frames:
            return time_.frameCount >= e.untilFrame;
        case WaitKind::GameSeconds:
            return time_.gameTime + TIME_EPSILON >= e.until;
        case WaitKind::RealSeconds:
            return time_.realtime + TIME_EPSILON >= e.until;
        case WaitKind::Condition:
            // An empty condition counts as met.
            return !e.condition || e.condition();
    }
    return true;
}

void Scheduler::Resume(Entry& e) {
    // A routine may start another while it runs, so calls nest; SetWait must find the outer entry
    // again afterwards.
    Entry* previous = current_;
    current_ = &e;
    e.running = true;
    ++passDepth_;
    e.leaf.resume();
    --passDepth_;
    e.running = false;
    current_ = previous;
    // The root decides, since the leaf may be a routine it awaits.
    if (e.root.Done()) e.dead = true;
}

void Scheduler::SetWait(std::coroutine_handle<> leaf, WaitKind kind, double amount,
                        std::function<bool()> condition) {
    if (!current_) return;
    Entry& e = *current_;
    e.leaf = leaf;
    e.kind = kind;
    e.condition = std::move(condition);
    switch (kind) {
        // During frame 5, a wait of 1 gives 6. After EndFrame has moved frameCount on to 6, the
        // same wait gives 6 - 1 + 1 = 6, so the coming tick resumes it.
        case WaitKind::Frames:
            // Counted from the frame in progress; between frames that is the last one that ran.
            e.untilFrame =
                (time_.ticking ? time_.frameCount : time_.frameCount - 1) + static_cast<int>(amount);
            break;
        case WaitKind::GameSeconds:
            e.until = time_.gameTime + amount;
            break;
        case WaitKind::RealSeconds:
            e.until = time_.realtime + amount;
            break;
        case WaitKind::Condition:
            break;
    }
}

void Scheduler::Update() {
    ++passDepth_;
    // Taken before the loop, so routines started during the pass, appended behind it, are left for
    // the next one.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.dead) continue;
        // An inactive owner ends the routine for good; activating the object again does not bring
        // it back.
        if (e.hasOwner && (!e.owner || !e.owner->gameObject().ActiveInHierarchy())) {
            e.dead = true;
            continue;
        }
        if (Ready(e)) Resume(e);
    }
    --passDepth_;
    if (passDepth_ == 0) Collect();
}

void Scheduler::Collect() {
    // Frames are destroyed only here, never while one of them is running.
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead && !e->running; });
}

int Scheduler::RunningCount() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }));
}

bool Scheduler::IsRunning(CoroutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == handle.id && !e->dead; });
}

}  // namespace engine
