#pragma once
// AnimationState: numbered tracks of animations over time (replace, queue, cross-fade) that pose a skeleton
// and report completions, ends and events.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/AnimationListeners.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/TrackEntry.hpp"

namespace engine {

class Skeleton;

/// One frame is Update(delta) then Apply(skeleton): Update moves time on and collects what happened, Apply
/// poses the skeleton (bones from the setup pose, slots from their base, then every track in index order,
/// each over the ones below), updates its world transforms and only then delivers the callbacks, so a
/// callback sees the pose of the moment it reports. Calls made between frames (SetAnimation, ClearTrack, ...)
/// deliver their own callbacks before they return. Each entry's listeners run before the state's. Main thread
/// only.
class AnimationState {
public:
    /// Tracks 0 .. MAX_TRACKS - 1.
    static constexpr int MAX_TRACKS = 16;

    /// Null data gives a state that knows no animations.
    explicit AnimationState(SkeletonDataPtr data);
    /// Drops every entry without calling anything: callbacks may point at objects already gone.
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *data_; }

    /// Plays the animation on the track now, replacing what plays there (it fades out over the new entry's
    /// mixDuration) and dropping what was queued. An unknown name logs one line and plays the empty animation
    /// instead, which completes at the next step, so a chain waiting for the completion goes on. A track out
    /// of range logs one line and answers an entry that never plays.
    TrackEntry& SetAnimation(int track, std::string_view animationName, bool loop);
    /// Queues the animation after the last entry of the track. It starts once that entry has finished its
    /// animation (for a looping one, the loop in progress at this call) plus `delay` seconds of
    /// that entry's time; a negative delay starts it earlier. On an empty track it starts after `delay`
    /// seconds.
    TrackEntry& AddAnimation(int track, std::string_view animationName, bool loop, float delay);
    /// Fades the track out to what lies below it (the tracks under it, or the setup pose) over `mixDuration`.
    TrackEntry& SetEmptyAnimation(int track, float mixDuration);
    /// Stops the track at once: its entries end (End is delivered), queued ones are dropped.
    void ClearTrack(int track);
    void ClearTracks();
    /// What plays on the track, or null.
    TrackEntry* GetCurrent(int track) const;

    /// Speed of the whole state; negative or NaN counts as 0.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float timeScale);

    /// Moves every track on by `delta` seconds times TimeScale. Negative, NaN and infinite deltas count as 0.
    void Update(float delta);
    /// Poses `skeleton` (which must be of this state's data), updates its world transforms, then delivers the
    /// callbacks collected since the last Apply.
    void Apply(Skeleton& skeleton);

    /// Listeners for every entry of the state, after the entry's own.
    AnimationListeners<TrackEntry&>& Complete() { return complete_; }
    AnimationListeners<TrackEntry&>& End() { return end_; }
    AnimationListeners<TrackEntry&, const SkeletonEvent&>& Event() { return event_; }

private:
    using EntryPtr = std::shared_ptr<TrackEntry>;
    enum class NoticeKind { Complete, End, Event };
    struct Notice {
        NoticeKind kind;
        EntryPtr entry;
        const SkeletonEvent* event;  // owned by the data
    };

    bool CheckTrack(int track) const;
    const Animation& FindOrEmpty(std::string_view name) const;
    EntryPtr NewEntry(int track, const Animation& animation, bool loop);
    TrackEntry& Detached(bool loop);
    TrackEntry& Returned(EntryPtr entry);
    void Replace(int track, EntryPtr entry);
    void EndEntry(const EntryPtr& entry);
    void UpdateTrack(EntryPtr& current, double delta);
    void Advance(TrackEntry& entry, double step);
    void QueueEvents(TrackEntry& entry, double from, double to, bool includeTo);
    void Notify(NoticeKind kind, TrackEntry& entry, const SkeletonEvent* event = nullptr);
    void Deliver();

    SkeletonDataPtr data_;
    std::vector<EntryPtr> tracks_;  // grows to the highest track used
    std::vector<Notice> notices_;   // keeps its capacity: steady play allocates nothing
    EntryPtr detached_;
    EntryPtr returned_;  // the entry last handed out, kept alive until the next one
    float timeScale_ = 1;
    bool delivering_ = false;
    bool warnedSkeleton_ = false;
    AnimationListeners<TrackEntry&> complete_;
    AnimationListeners<TrackEntry&> end_;
    AnimationListeners<TrackEntry&, const SkeletonEvent&> event_;
};

}  // namespace engine
