#pragma once
// Timelines: the keyframes of one animated property (a bone's translate, rotate or scale, a slot's colour or
// attachment), and how they are read at a time.

#include <vector>

#include "engine/object/Math.hpp"
#include "engine/skeleton/KeyCurve.hpp"

namespace engine {

/// The index of the last key at or before `time`, or -1 when `time` is before the first key.
int KeyAt(const std::vector<float>& times, float time);

/// Keys of one bone property. Values are offsets from the setup pose: translate adds (x, y), rotate adds
/// degrees, scale multiplies (x, y). `curves[i]` shapes the way from key i to key i + 1.
struct BoneTimeline {
    enum class Kind { Translate = 0, Rotate = 1, Scale = 2 };

    int bone = 0;
    Kind kind = Kind::Translate;
    std::vector<float> times;
    std::vector<float> values;  // two per key (x, y), one for rotate
    std::vector<KeyCurve> curves;

    int Width() const { return kind == Kind::Rotate ? 1 : 2; }
    /// The value at `time` into out[0] (and out[1]); false before the first key, where the timeline has no
    /// say.
    bool Sample(float time, float out[2]) const;
};

/// Keys of a slot's colour (absolute colours, not offsets).
struct ColorTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<Color> colors;
    std::vector<KeyCurve> curves;

    bool Sample(float time, Color& out) const;
};

/// Keys that switch a slot's attachment by name; a name of -1 shows nothing.
struct AttachmentTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<int> names;  // attachment name ids of the data

    bool Sample(float time, int& out) const;
};

}  // namespace engine
