#pragma once
// Animation: a named set of timelines and events over a duration, applied to a skeleton at a time.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/Timeline.hpp"

namespace engine {

class Skeleton;

/// A named moment of an animation, with the payload its key (or the event's declaration) gives.
struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// Immutable once loaded; shared by every skeleton of its data.
class Animation {
public:
    /// The animation of an empty track entry: no timelines, no events, no time.
    static const Animation& Empty();

    const std::string& Name() const { return name_; }
    float Duration() const { return duration_; }
    bool IsEmpty() const { return this == &Empty(); }
    /// Events in time order.
    const std::vector<SkeletonEvent>& Events() const { return events_; }
    /// The events with a time in [from, to), or in [from, to] when `includeTo`: an index range into Events().
    std::pair<size_t, size_t> EventsBetween(double from, double to, bool includeTo) const;

    /// Whether a timeline of this animation drives the property (see PropertyId).
    bool Keys(int property) const {
        return property >= 0 && static_cast<size_t>(property) < keyed_.size() && keyed_[property] != 0;
    }
    /// Property ids: three per bone (translate, rotate, scale), then two per slot (attachment, colour).
    static int BoneProperty(int bone, BoneTimeline::Kind kind) { return bone * 3 + static_cast<int>(kind); }
    static int SlotProperty(int boneCount, int slot, bool color) {
        return boneCount * 3 + slot * 2 + (color ? 1 : 0);
    }

    /// Poses `skeleton` at `time`, moving each keyed value from its current one towards this animation's by
    /// `alpha` (1: replace). Properties that `sharedWith` keys too use `sharedAlpha` instead: an entry fading
    /// out holds those fully so that the entry fading in blends from them. Attachments switch when the weight
    /// is at least one half. Before a timeline's first key the timeline leaves its property alone.
    void Apply(Skeleton& skeleton, float time, float alpha, const Animation* sharedWith = nullptr,
               float sharedAlpha = 1) const;

private:
    friend class SkeletonJson;

    std::string name_;
    float duration_ = 0;
    std::vector<BoneTimeline> bones_;
    std::vector<ColorTimeline> colors_;
    std::vector<AttachmentTimeline> attachments_;
    std::vector<SkeletonEvent> events_;
    std::vector<std::uint8_t> keyed_;  // by property id
};

}  // namespace engine
