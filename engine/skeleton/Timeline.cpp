/*
 * Samples keyframes: KeyAt finds the key in force, then bone and colour values blend toward the
 * next key by Progress, while attachments switch at once. Before the first key the samplers return
 * false and leave the output untouched; from the last key on, its value holds. Times must be in
 * ascending order for the binary search.
 */
#include "engine/skeleton/Timeline.hpp"

#include <algorithm>

namespace engine {

int KeyAt(const std::vector<float>& times, float time) {
    // Keys may share a time (an instant jump); the last of them wins.
    auto it = std::upper_bound(times.begin(), times.end(), time);
    // Times {0, 1, 1, 2} at 1: upper_bound stops at index 3, giving key 2.
    return static_cast<int>(it - times.begin()) - 1;
}

namespace {
// Progress from key i to key i + 1 at `time`, shaped by the key's curve.
float Progress(const std::vector<float>& times, const std::vector<KeyCurve>& curves, int i, float time) {
    const float span = times[i + 1] - times[i];
    // Keys sharing a time leave no span to divide by, so the later key applies in full.
    if (span <= 0) return 1;
    return curves[i].Apply((time - times[i]) / span);
}
}  // namespace

bool BoneTimeline::Sample(float time, float out[2]) const {
    const int i = KeyAt(times, time);
    if (i < 0) return false;
    const int w = Width();
    // Keys are packed: at width 2, key 3 starts at values[6].
    const float* from = &values[static_cast<size_t>(i * w)];
    if (i + 1 >= static_cast<int>(times.size())) {
        for (int k = 0; k < w; ++k) out[k] = from[k];
        return true;
    }
    const float* to = from + w;
    const float p = Progress(times, curves, i, time);
    for (int k = 0; k < w; ++k) out[k] = from[k] + (to[k] - from[k]) * p;
    return true;
}

bool ColorTimeline::Sample(float time, Color& out) const {
    const int i = KeyAt(times, time);
    if (i < 0) return false;
    if (i + 1 >= static_cast<int>(times.size())) {
        out = colors[static_cast<size_t>(i)];
        return true;
    }
    out = Lerp(colors[static_cast<size_t>(i)], colors[static_cast<size_t>(i) + 1],
               Progress(times, curves, i, time));
    return true;
}

bool AttachmentTimeline::Sample(float time, int& out) const {
    const int i = KeyAt(times, time);
    if (i < 0) return false;
    out = names[static_cast<size_t>(i)];
    return true;
}

}  // namespace engine
