#pragma once
// TrackEntry: one animation playing (or queued) on a track of an AnimationState, with its settings and
// callbacks.

#include <memory>
#include <string>

#include "engine/skeleton/Animation.hpp"
#include "engine/skeleton/AnimationListeners.hpp"

namespace engine {

class AnimationState;
class TrackEntry;

/// A handle to an entry that reads null once the entry has ended, so a caller may keep it ("the entry of the
/// last animation started") without a dangling reference.
class TrackEntryHandle {
public:
    TrackEntryHandle() = default;
    TrackEntry* Get() const;
    TrackEntry* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    friend class TrackEntry;
    explicit TrackEntryHandle(std::weak_ptr<TrackEntry> entry) : entry_(std::move(entry)) {}
    std::weak_ptr<TrackEntry> entry_;
};

/// Made by AnimationState, which owns it until its End has been delivered; a `TrackEntry&` from SetAnimation
/// is valid until then (use Handle() to keep one longer). The public fields may be changed at any time.
class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
public:
    /// Only AnimationState makes entries.
    class Key {
        friend class AnimationState;
        Key() = default;
    };
    TrackEntry(Key, const Animation& animation, int trackIndex, bool loop);

    bool loop = false;
    /// Speed of this entry on top of the state's TimeScale; negative or NaN counts as 0.
    float timeScale = 1;
    /// Seconds over which this entry cross-fades from the entry it replaced (0: at once).
    float mixDuration = 0;
    /// Seconds played (scaled). Writing it seeks: events and completions in between are not reported.
    double trackTime = 0;

    const Animation& GetAnimation() const { return *animation_; }
    const std::string& AnimationName() const { return animation_->Name(); }
    float Duration() const { return animation_->Duration(); }
    /// True for SetEmptyAnimation entries and for the stand-in of an unknown animation name.
    bool IsEmptyAnimation() const { return animation_->IsEmpty(); }
    int TrackIndex() const { return trackIndex_; }
    float Delay() const { return delay_; }
    /// Seconds into the cross-fade from the replaced entry.
    double MixTime() const { return mixTime_; }
    /// The entry this one is fading in from, or null.
    const TrackEntry* MixingFrom() const { return from_.get(); }
    /// The entry queued after this one, or null.
    const TrackEntry* Next() const { return next_.get(); }
    /// Seconds into the animation: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    /// True once a non-looping entry has reached its end.
    bool IsComplete() const { return !loop && trackTime >= animation_->Duration(); }
    bool HasEnded() const { return ended_; }
    TrackEntryHandle Handle() { return TrackEntryHandle(weak_from_this()); }

    /// After every pass through the animation (each loop, or the end of a single play).
    AnimationListeners<TrackEntry&>& Complete() { return complete_; }
    /// Once, when the entry stops for good (replaced and faded out, or its track cleared).
    AnimationListeners<TrackEntry&>& End() { return end_; }
    /// For every animation event the entry's time passes, once per pass.
    AnimationListeners<TrackEntry&, const SkeletonEvent&>& Event() { return event_; }

private:
    friend class AnimationState;

    const Animation* animation_;  // owned by the state's data (or the static empty animation)
    int trackIndex_;
    float delay_ = 0;
    double delayLeft_ = 0;  // an entry queued on an empty track waits this long before it starts
    double startAt_ = 0;    // a queued entry starts when the entry before it reaches this track time
    double mixTime_ = 0;
    double lastTrackTime_ = 0;  // what Update last wrote to trackTime, to tell a seek from play
    bool applied_ = false;      // has posed a skeleton at least once, so there is something to fade from
    bool completedEmpty_ = false;
    bool ended_ = false;
    std::shared_ptr<TrackEntry> from_;
    std::shared_ptr<TrackEntry> next_;
    AnimationListeners<TrackEntry&> complete_;
    AnimationListeners<TrackEntry&> end_;
    AnimationListeners<TrackEntry&, const SkeletonEvent&> event_;
};

}  // namespace engine
