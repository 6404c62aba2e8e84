#include "engine/skeleton/TrackEntry.hpp"

#include <cmath>

namespace engine {

TrackEntry* TrackEntryHandle::Get() const {
    // The state keeps the entry alive until its End is delivered, so the pointer outlives this lock.
    TrackEntry* entry = entry_.lock().get();
    return entry && !entry->HasEnded() ? entry : nullptr;
}

TrackEntry::TrackEntry(Key, const Animation& animation, int trackIndex, bool loop_)
    : loop(loop_), animation_(&animation), trackIndex_(trackIndex) {}

float TrackEntry::AnimationTime() const {
    const double d = animation_->Duration();
    if (d <= 0) return 0;
    if (!loop) return static_cast<float>(trackTime < d ? trackTime : d);
    return static_cast<float>(std::fmod(trackTime, d));
}

}  // namespace engine
