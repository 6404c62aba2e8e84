#pragma once
// Pose and Motion: animations authored as key poses (each a set of bone offsets from the setup pose) and
// written out as the per-bone timelines the skeleton format keeps.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/char-gen/SkeletonDoc.hpp"

namespace chargen {

/// Offsets of some bones from their setup pose: rotation (degrees, added), translation (added) and scale
/// (multiplied). A bone a pose does not name stands in its setup pose at that key.
class Pose {
public:
    struct Offset {
        float rotate = 0;
        float x = 0, y = 0;
        float sx = 1, sy = 1;
    };

    /// Sets (replaces) the rotation offset.
    Pose& R(std::string_view bone, float degrees);
    /// Adds to the rotation offset.
    Pose& AddR(std::string_view bone, float degrees);
    Pose& T(std::string_view bone, float x, float y);
    Pose& AddT(std::string_view bone, float x, float y);
    Pose& S(std::string_view bone, float sx, float sy);
    /// `other` on top: its rotations and translations add, its scales multiply.
    Pose& Add(const Pose& other);
    /// The same pose with the bone's offsets removed.
    Pose Without(std::string_view bone) const;

    const std::map<std::string, Offset, std::less<>>& Offsets() const { return offsets_; }
    Offset Get(std::string_view bone) const;

private:
    std::map<std::string, Offset, std::less<>> offsets_;
};

/// Key poses over time, plus slot keys and events; Write turns them into the timelines of one animation.
/// Every bone any key poses gets a key at every key time, so a bone a pose leaves out returns to setup.
class Motion {
public:
    explicit Motion(float duration) : duration_(duration) {}

    /// A key pose at `time`; `ease` shapes the way to the next key.
    Motion& Key(float time, const Pose& pose, Ease ease = Ease::Smooth);
    Motion& Event(float time, std::string name);
    /// The slot shows `attachment` from `time` (empty: nothing).
    Motion& Show(float time, std::string slot, std::string attachment);
    Motion& Tint(float time, std::string slot, std::string color, Ease ease = Ease::Linear);
    /// A separate timeline for one bone channel, for motion that does not follow the key poses (a cape
    /// flapping on its own beat). The bone must not be posed by the key poses in that channel.
    Motion& Extra(std::string bone, char channel, std::vector<chargen::Key> keys);

    /// A flash: `bone` jumps to (x, y) at `time` and `slot` shows `attachment` for `length` seconds. Flashes
    /// own their bone's translation.
    Motion& Flash(float time, std::string bone, float x, float y, std::string slot, std::string attachment,
                  float length);

    float Duration() const { return duration_; }
    /// Writes the animation `name` into `doc`, declaring its events.
    void Write(SkeletonDoc& doc, const std::string& name) const;

private:
    struct Keyed {
        float time;
        Pose pose;
        Ease ease;
    };
    float duration_;
    std::vector<Keyed> keys_;
    std::vector<std::pair<float, std::string>> events_;
    std::map<std::string, std::vector<ShowKey>, std::less<>> shows_;
    std::map<std::string, std::vector<ColorKey>, std::less<>> tints_;
    std::vector<std::tuple<std::string, char, std::vector<chargen::Key>>> extras_;
    std::map<std::string, std::vector<chargen::Key>, std::less<>> flashes_;
};

}  // namespace chargen
