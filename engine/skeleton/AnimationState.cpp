#include "engine/skeleton/AnimationState.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Log.hpp"
#include "engine/skeleton/Skeleton.hpp"

namespace engine {

namespace {
// A speed that moves time forward or not at all.
double Rate(float scale) {
    return scale > 0 && std::isfinite(scale) ? scale : 0;
}
}  // namespace

AnimationState::AnimationState(SkeletonDataPtr data)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()) {
    notices_.reserve(16);
}

AnimationState::~AnimationState() {
    // Listeners may hold handles to their own entries; clearing them breaks such cycles without calling
    // anyone.
    for (EntryPtr& current : tracks_)
        for (TrackEntry* e = current.get(); e; e = e->next_.get()) {
            for (TrackEntry* f = e->from_.get(); f; f = f->from_.get()) {
                f->complete_.Clear();
                f->end_.Clear();
                f->event_.Clear();
            }
            e->complete_.Clear();
            e->end_.Clear();
            e->event_.Clear();
        }
    for (Notice& n : notices_) {
        n.entry->complete_.Clear();
        n.entry->end_.Clear();
        n.entry->event_.Clear();
    }
}

void AnimationState::SetTimeScale(float timeScale) {
    timeScale_ = static_cast<float>(Rate(timeScale));
}

bool AnimationState::CheckTrack(int track) const {
    if (track >= 0 && track < MAX_TRACKS) return true;
    Log::Error("[Skeleton] " + data_->Name() + ": track " + std::to_string(track) + " is out of range 0.." +
               std::to_string(MAX_TRACKS - 1));
    return false;
}

const Animation& AnimationState::FindOrEmpty(std::string_view name) const {
    if (const Animation* a = data_->FindAnimation(name)) return *a;
    Log::Error("[Skeleton] " + data_->Name() + ": unknown animation \"" + std::string(name) + "\"");
    return Animation::Empty();
}

AnimationState::EntryPtr AnimationState::NewEntry(int track, const Animation& animation, bool loop) {
    return std::make_shared<TrackEntry>(TrackEntry::Key{}, animation, track, loop);
}

TrackEntry& AnimationState::Detached(bool loop) {
    // One stand-in, reused: it is never played, so nothing it is told ever happens.
    if (!detached_) detached_ = NewEntry(-1, Animation::Empty(), loop);
    detached_->loop = loop;
    detached_->complete_.Clear();
    detached_->end_.Clear();
    detached_->event_.Clear();
    return *detached_;
}

TrackEntry& AnimationState::Returned(EntryPtr entry) {
    // A callback delivered before we return may end the new entry; the caller still gets a live object.
    returned_ = std::move(entry);
    return *returned_;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size()
               ? tracks_[static_cast<size_t>(track)].get()
               : nullptr;
}

TrackEntry& AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    if (!CheckTrack(track)) return Detached(loop);
    EntryPtr entry = NewEntry(track, FindOrEmpty(animationName), loop);
    Replace(track, entry);
    Deliver();
    return Returned(std::move(entry));
}

TrackEntry& AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (!CheckTrack(track)) return Detached(false);
    EntryPtr entry = NewEntry(track, Animation::Empty(), false);
    entry->mixDuration = mixDuration;
    Replace(track, entry);
    Deliver();
    return Returned(std::move(entry));
}

TrackEntry& AnimationState::AddAnimation(int track, std::string_view animationName, bool loop, float delay) {
    if (!CheckTrack(track)) return Detached(loop);
    EntryPtr entry = NewEntry(track, FindOrEmpty(animationName), loop);
    entry->delay_ = delay;
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
    EntryPtr& current = tracks_[static_cast<size_t>(track)];
    if (!current) {
        entry->delayLeft_ = std::max(0.0f, delay);
        current = entry;
        return *entry;
    }
    TrackEntry* last = current.get();
    while (last->next_) last = last->next_.get();
    const double d = last->Duration();
    double end = d;
    if (last->loop && d > 0) end = (std::floor(std::max(0.0, last->trackTime) / d) + 1) * d;
    entry->startAt_ = std::max(0.0, end + delay);
    last->next_ = entry;
    return *entry;
}

void AnimationState::Replace(int track, EntryPtr entry) {
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
    EntryPtr old = std::move(tracks_[static_cast<size_t>(track)]);
    if (old) {
        old->next_.reset();  // queued entries never started: dropped without a word
        if (old->applied_) {
            // One level of cross-fade: what the old entry was still fading from stops now.
            if (old->from_) EndEntry(std::exchange(old->from_, nullptr));
            entry->from_ = old;
        } else {
            // Never shown, so nothing to fade from; what it was fading from carries over.
            entry->from_ = std::exchange(old->from_, nullptr);
            EndEntry(old);
        }
    }
    tracks_[static_cast<size_t>(track)] = std::move(entry);
}

void AnimationState::EndEntry(const EntryPtr& entry) {
    if (entry->ended_) return;
    if (entry->from_) EndEntry(std::exchange(entry->from_, nullptr));
    entry->next_.reset();
    entry->ended_ = true;
    Notify(NoticeKind::End, *entry);
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    if (EntryPtr current = std::move(tracks_[static_cast<size_t>(track)])) EndEntry(current);
    Deliver();
}

void AnimationState::ClearTracks() {
    for (EntryPtr& current : tracks_)
        if (current) EndEntry(std::exchange(current, nullptr));
    Deliver();
}

void AnimationState::Update(float delta) {
    const double dt = delta > 0 && std::isfinite(delta) ? static_cast<double>(delta) * timeScale_ : 0;
    for (EntryPtr& current : tracks_)
        if (current) UpdateTrack(current, dt);
}

void AnimationState::UpdateTrack(EntryPtr& current, double delta) {
    double remaining = delta;  // seconds of state time still to play on this track
    while (TrackEntry* e = current.get()) {
        if (e->delayLeft_ > 0) {
            if (remaining < e->delayLeft_) {
                e->delayLeft_ -= remaining;
                return;
            }
            remaining -= e->delayLeft_;
            e->delayLeft_ = 0;
        }
        const double rate = Rate(e->timeScale);
        double play = remaining;  // state seconds this entry plays before handing over
        const TrackEntry* next = e->next_.get();
        const bool handOver = next && (next->startAt_ <= e->trackTime ||
                                       (rate > 0 && (next->startAt_ - e->trackTime) / rate <= remaining));
        if (handOver) play = rate > 0 ? std::max(0.0, next->startAt_ - e->trackTime) / rate : 0;
        Advance(*e, handOver ? std::max(0.0, next->startAt_ - e->trackTime) : play * rate);
        e->mixTime_ += play;
        if (TrackEntry* f = e->from_.get()) {
            f->trackTime += play * Rate(f->timeScale);  // the fading entry keeps moving, silently
            f->lastTrackTime_ = f->trackTime;
        }
        remaining -= play;
        if (e->from_ && (e->mixDuration <= 0 || e->mixTime_ >= e->mixDuration))
            EndEntry(std::exchange(e->from_, nullptr));
        if (!handOver) return;
        Replace(e->trackIndex_, e->next_);  // `current` now holds the next entry
    }
}

void AnimationState::Advance(TrackEntry& e, double step) {
    if (e.trackTime != e.lastTrackTime_)
        e.lastTrackTime_ = e.trackTime;  // someone seeked: play on from there
    const double from = e.trackTime, to = from + step;
    e.trackTime = e.lastTrackTime_ = to;
    if (!(step > 0)) return;
    const double d = e.Duration();
    if (d <= 0) {
        // Nothing to play through: a looping entry completes every step, a single play once.
        if (!e.loop && e.completedEmpty_) return;
        e.completedEmpty_ = true;
        QueueEvents(e, 0, 0, true);
        Notify(NoticeKind::Complete, e);
        return;
    }
    if (!e.loop) {
        if (from >= d) return;
        QueueEvents(e, std::max(0.0, from), std::min(to, d), to >= d);
        if (to >= d) Notify(NoticeKind::Complete, e);
        return;
    }
    // Each pass through the loop reports its events, then its completion; events at the very end belong to
    // the pass that completes, events at 0 to the pass that starts.
    const double first = std::floor(from / d), last = std::floor(to / d);
    for (double k = first; k <= last; ++k) {
        const double lo = k == first ? std::clamp(from - k * d, 0.0, d) : 0;
        if (k < last) {
            QueueEvents(e, lo, d, true);
            Notify(NoticeKind::Complete, e);
        } else {
            const double hi = std::clamp(to - k * d, 0.0, d);
            if (hi > lo) QueueEvents(e, lo, hi, false);
        }
    }
}

void AnimationState::QueueEvents(TrackEntry& e, double from, double to, bool includeTo) {
    const auto& events = e.GetAnimation().Events();
    const auto [first, last] = e.GetAnimation().EventsBetween(from, to, includeTo);
    for (size_t i = first; i < last; ++i) Notify(NoticeKind::Event, e, &events[i]);
}

void AnimationState::Notify(NoticeKind kind, TrackEntry& entry, const SkeletonEvent* event) {
    notices_.push_back(Notice{kind, entry.shared_from_this(), event});
}

void AnimationState::Apply(Skeleton& skeleton) {
    if (&skeleton.Data() != data_.get()) {
        // Timelines index bones and slots of this state's data; posing another skeleton would write out of
        // bounds.
        if (!warnedSkeleton_)
            Log::Error("[Skeleton] " + data_->Name() + ": cannot pose a skeleton of \"" +
                       skeleton.Data().Name() + "\"");
        warnedSkeleton_ = true;
        Deliver();
        return;
    }
    skeleton.ResetToBase();
    for (const EntryPtr& current : tracks_) {
        TrackEntry* e = current.get();
        if (!e || e->delayLeft_ > 0) continue;
        float alpha = 1;
        if (const TrackEntry* f = e->from_.get(); f && e->mixDuration > 0) {
            alpha = static_cast<float>(std::min(1.0, e->mixTime_ / e->mixDuration));
            if (alpha < 1)
                f->GetAnimation().Apply(skeleton, f->AnimationTime(), 1 - alpha, &e->GetAnimation(), 1);
        }
        e->GetAnimation().Apply(skeleton, e->AnimationTime(), alpha);
        e->applied_ = true;
    }
    skeleton.UpdateWorldTransform();
    Deliver();
}

void AnimationState::Deliver() {
    if (delivering_) return;  // a callback's own calls add to the notices being delivered
    delivering_ = true;
    for (size_t i = 0; i < notices_.size(); ++i) {
        const Notice n = notices_[i];  // a copy: callbacks may add notices and move the vector
        TrackEntry& e = *n.entry;
        switch (n.kind) {
            case NoticeKind::Complete:
                e.complete_.Invoke(e);
                complete_.Invoke(e);
                break;
            case NoticeKind::Event:
                e.event_.Invoke(e, *n.event);
                event_.Invoke(e, *n.event);
                break;
            case NoticeKind::End:
                e.end_.Invoke(e);
                end_.Invoke(e);
                e.complete_.Clear();
                e.end_.Clear();
                e.event_.Clear();
                break;
        }
    }
    notices_.clear();
    delivering_ = false;
}

}  // namespace engine
