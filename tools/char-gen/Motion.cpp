/*
 * Builds poses bone by bone, collects them on a timeline with slot, tint and event keys, and turns
 * the result into one animation of a skeleton document. Nothing reaches the document until Write
 * runs. Bone and slot names are checked there, so the skeleton's bones and slots must exist by
 * then. The key poses, the extra timelines and the flashes share the bone channels, and Write
 * throws when an extra or a flash would replace a channel that is already filled.
 */
#include "tools/char-gen/Motion.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace chargen {

Pose& Pose::R(std::string_view bone, float degrees) {
    offsets_[std::string(bone)].rotate = degrees;
    return *this;
}

// A bone not yet in the pose starts at 0, so the first AddR on it acts like R.
Pose& Pose::AddR(std::string_view bone, float degrees) {
    offsets_[std::string(bone)].rotate += degrees;
    return *this;
}

Pose& Pose::T(std::string_view bone, float x, float y) {
    Offset& o = offsets_[std::string(bone)];
    o.x = x;
    o.y = y;
    return *this;
}

Pose& Pose::AddT(std::string_view bone, float x, float y) {
    Offset& o = offsets_[std::string(bone)];
    o.x += x;
    o.y += y;
    return *this;
}

Pose& Pose::S(std::string_view bone, float sx, float sy) {
    Offset& o = offsets_[std::string(bone)];
    o.sx = sx;
    o.sy = sy;
    return *this;
}

// A bone missing here starts from the neutral offset and so takes the other pose's values
// unchanged. Where both have it, rotations of 10 and 5 give 15, and scales of 1.2 and 0.5 give
// 0.6.
Pose& Pose::Add(const Pose& other) {
    for (const auto& [bone, o] : other.offsets_) {
        Offset& mine = offsets_[bone];
        mine.rotate += o.rotate;
        mine.x += o.x;
        mine.y += o.y;
        mine.sx *= o.sx;
        mine.sy *= o.sy;
    }
    return *this;
}

Pose Pose::Without(std::string_view bone) const {
    Pose p = *this;
    if (auto it = p.offsets_.find(bone); it != p.offsets_.end()) p.offsets_.erase(it);
    return p;
}

// An absent bone reads as no rotation, no shift and scale 1. Write relies on this to key bones
// that a pose leaves out.
Pose::Offset Pose::Get(std::string_view bone) const {
    auto it = offsets_.find(bone);
    return it == offsets_.end() ? Offset{} : it->second;
}

Motion& Motion::Key(float time, const Pose& pose, Ease ease) {
    // Equal times pass. Write copies the key poses in this order without sorting them.
    if (!keys_.empty() && time < keys_.back().time) throw std::logic_error("key poses out of order");
    keys_.push_back({time, pose, ease});
    return *this;
}

Motion& Motion::Event(float time, std::string name) {
    events_.emplace_back(time, std::move(name));
    return *this;
}

Motion& Motion::Show(float time, std::string slot, std::string attachment) {
    shows_[slot].push_back({time, std::move(attachment)});
    return *this;
}

// Tint keys are written in the order they were added, so add them by rising time.
Motion& Motion::Tint(float time, std::string slot, std::string color, Ease ease) {
    tints_[slot].push_back({time, std::move(color), ease});
    return *this;
}

Motion& Motion::Extra(std::string bone, char channel, std::vector<chargen::Key> keys) {
    extras_.emplace_back(std::move(bone), channel, std::move(keys));
    return *this;
}

Motion& Motion::Flash(float time, std::string bone, float x, float y, std::string slot,
                      std::string attachment, float length) {
    auto& keys = flashes_[bone];
    // Two flashes of one bone at the same time share a single position key, and the first one's x
    // and y win. The later call still adds its slot keys.
    const bool known =
        std::any_of(keys.begin(), keys.end(), [&](const chargen::Key& k) { return k.time == time; });
    if (!known) keys.push_back({time, x, y, Ease::Stepped});
    Show(time, slot, std::move(attachment));
    // The end is capped at the animation's length: in a 1 s motion, a flash at 0.95 lasting 0.1 is
    // hidden at 1.0.
    Show(std::min(time + length, duration_), std::move(slot), "");
    return *this;
}

void Motion::Write(SkeletonDoc& doc, const std::string& name) const {
    if (doc.HasAnim(name)) throw std::logic_error(doc.Name() + ": animation " + name + " twice");
    AnimDoc& a = doc.Anim(name);
    a.duration = duration_;
    // Which channels the key poses drive, per bone.
    std::set<std::string> rotated, moved, scaled;
    // The first pass finds which channels ever leave neutral, so untouched ones get no timeline.
    // The second pass keys those at every key time: a bone turned 20 degrees only in the middle
    // one of three poses gets 0, 20, 0.
    for (const Keyed& k : keys_) {
        for (const auto& [bone, o] : k.pose.Offsets()) {
            if (!doc.HasBone(bone))
                throw std::logic_error(doc.Name() + ": " + name + " poses unknown bone " + bone);
            if (o.rotate != 0) rotated.insert(bone);
            if (o.x != 0 || o.y != 0) moved.insert(bone);
            if (o.sx != 1 || o.sy != 1) scaled.insert(bone);
        }
    }
    for (const Keyed& k : keys_) {
        for (const std::string& bone : rotated)
            a.rotate[bone].push_back({k.time, k.pose.Get(bone).rotate, 0, k.ease});
        for (const std::string& bone : moved) {
            const Pose::Offset o = k.pose.Get(bone);
            a.translate[bone].push_back({k.time, o.x, o.y, k.ease});
        }
        for (const std::string& bone : scaled) {
            const Pose::Offset o = k.pose.Get(bone);
            a.scale[bone].push_back({k.time, o.sx, o.sy, k.ease});
        }
    }
    for (const auto& [bone, channel, keys] : extras_) {
        if (!doc.HasBone(bone))
            throw std::logic_error(doc.Name() + ": " + name + " moves unknown bone " + bone);
        // Any letter other than 'r' or 't' selects scale.
        auto& target = channel == 'r' ? a.rotate : channel == 't' ? a.translate : a.scale;
        if (target.count(bone))
            throw std::logic_error(doc.Name() + ": " + name + ": " + bone + " keyed twice");
        target[bone] = keys;
    }
    for (const auto& [bone, keys] : flashes_) {
        if (!doc.HasBone(bone))
            throw std::logic_error(doc.Name() + ": " + name + " flashes unknown bone " + bone);
        // This runs after the key poses and extras are written, so it catches a translation from
        // either.
        if (a.translate.count(bone))
            throw std::logic_error(doc.Name() + ": " + name + ": " + bone + " keyed twice");
        auto sorted = keys;
        std::sort(sorted.begin(), sorted.end(), [](const auto& l, const auto& r) { return l.time < r.time; });
        // Without a key at 0 the bone would have no position of its own before the first flash. A
        // first flash at 0.3 to (1, 0.5) also puts (1, 0.5) at 0.
        if (sorted.front().time > 0)
            sorted.insert(sorted.begin(), {0, sorted.front().a, sorted.front().b, Ease::Stepped});
        a.translate[bone] = sorted;
    }
    for (const auto& [slot, keys] : shows_) {
        if (!doc.HasSlot(slot))
            throw std::logic_error(doc.Name() + ": " + name + " shows unknown slot " + slot);
        auto sorted = keys;
        // Stable, because keys at equal times must stay in call order. A flash at 0.25 lasting
        // 0.25 hides its slot at 0.5, and a next flash added for 0.5 must come after that to be
        // seen.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& l, const auto& r) { return l.time < r.time; });
        a.attachment[slot] = sorted;
    }
    for (const auto& [slot, keys] : tints_) {
        if (!doc.HasSlot(slot))
            throw std::logic_error(doc.Name() + ": " + name + " tints unknown slot " + slot);
        a.color[slot] = keys;
    }
    for (const auto& [time, event] : events_) {
        // An event exactly at the end is accepted.
        if (time > duration_) throw std::logic_error(doc.Name() + ": " + name + ": event after the end");
        doc.Event(event);
        a.events.emplace_back(time, event);
    }
}

}  // namespace chargen
