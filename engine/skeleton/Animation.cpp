/*
 * Samples an animation's timelines at a given time and blends the results into a skeleton's bones
 * and slots, and finds which events fall in a span of time. Blending starts from the pose already
 * there, so several animations applied in turn layer over one another and their order matters.
 */
#include "engine/skeleton/Animation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Skeleton.hpp"

namespace engine {

const Animation& Animation::Empty() {
    static const Animation empty = [] {
        Animation a;
        a.name_ = "<empty>";
        return a;
    }();
    return empty;
}

// Returns a half-open index range and needs the events sorted by time. For events at 0, 0.5 and 1,
// the span 0.5 to 1 gives [1, 2), or [1, 3) with includeTo. Leaving out the end lets adjoining
// spans meet without reporting an event twice.
std::pair<size_t, size_t> Animation::EventsBetween(double from, double to, bool includeTo) const {
    auto first = std::lower_bound(events_.begin(), events_.end(), from,
                                  [](const SkeletonEvent& e, double t) { return e.time < t; });
    auto last = includeTo ? std::upper_bound(first, events_.end(), to,
                                             [](double t, const SkeletonEvent& e) { return t < e.time; })
                          : std::lower_bound(first, events_.end(), to,
                                             [](const SkeletonEvent& e, double t) { return e.time < t; });
    return {static_cast<size_t>(first - events_.begin()), static_cast<size_t>(last - events_.begin())};
}

namespace {
// The shorter way round from `from` to `to`, in degrees within [-180, 180).
float AngleDelta(float from, float to) {
    // From 350 to 10: fmod gives -160, adding 360 makes 200, and the result is 20 instead of -340.
    float d = std::fmod(to - from + 180.0f, 360.0f);
    if (d < 0) d += 360.0f;
    return d - 180.0f;
}
float Blend(float current, float target, float w) {
    // Full weight returns the target itself, free of rounding and of the old value.
    return w >= 1 ? target : current + (target - current) * w;
}
}  // namespace

void Animation::Apply(Skeleton& skeleton, float time, float alpha, const Animation* sharedWith,
                      float sharedAlpha) const {
    auto& bones = skeleton.Bones();
    auto& slots = skeleton.Slots();
    const int boneCount = static_cast<int>(bones.size());
    const auto weightOf = [&](int property) {
        // A property that the other animation keys too takes sharedAlpha; the rest take alpha.
        return sharedWith && sharedWith->Keys(property) ? sharedAlpha : alpha;
    };

    float v[2];
    for (const BoneTimeline& tl : bones_) {
        const float w = weightOf(BoneProperty(tl.bone, tl.kind));
        // Without weight or a sampled value the pose stays as it was.
        if (w <= 0 || !tl.Sample(time, v)) continue;
        Bone& bone = bones[static_cast<size_t>(tl.bone)];
        const BonePose& setup = bone.data->setup;
        BonePose& pose = bone.pose;
        switch (tl.kind) {
            case BoneTimeline::Kind::Translate:
                // Keys are relative to the setup pose: offsets here and for rotation, factors for
                // scale. Setup x 10 with key 4 aims at 14; half weight from 10 gives 12.
                pose.x = Blend(pose.x, setup.x + v[0], w);
                pose.y = Blend(pose.y, setup.y + v[1], w);
                break;
            case BoneTimeline::Kind::Rotate: {
                const float target = setup.rotation + v[0];
                pose.rotation = w >= 1 ? target : pose.rotation + AngleDelta(pose.rotation, target) * w;
                break;
            }
            case BoneTimeline::Kind::Scale:
                pose.scaleX = Blend(pose.scaleX, setup.scaleX * v[0], w);
                pose.scaleY = Blend(pose.scaleY, setup.scaleY * v[1], w);
                break;
        }
    }
    Color c;
    for (const ColorTimeline& tl : colors_) {
        const float w = weightOf(SlotProperty(boneCount, tl.slot, true));
        if (w <= 0 || !tl.Sample(time, c)) continue;
        Slot& slot = slots[static_cast<size_t>(tl.slot)];
        slot.color = w >= 1 ? c : Lerp(slot.color, c, w);
    }
    int name = -1;
    for (const AttachmentTimeline& tl : attachments_) {
        const float w = weightOf(SlotProperty(boneCount, tl.slot, false));
        // An attachment cannot be half shown, so it switches only from half weight upwards.
        if (w < 0.5f || !tl.Sample(time, name)) continue;
        skeleton.ShowAttachment(tl.slot, name);
    }
}

}  // namespace engine
