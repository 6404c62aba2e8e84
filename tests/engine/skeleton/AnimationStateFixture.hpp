#pragma once
// A one-bone skeleton with an animation state, stepped by hand, and a log of what the state reported.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "tests/engine/skeleton/SkeletonTestData.hpp"

namespace skeletontest {

// "loop1" lasts 1 s with events at its start, middle and end; "pose0" (x 2, 30 degrees) and "pose10" (x 10,
// 90 degrees, another attachment) hold the bone away from its setup pose; "short" lasts a quarter second.
inline constexpr const char* STATE_SKELETON = R"({
  "bones": [{"name": "b"}],
  "slots": [{"name": "s", "bone": "b", "attachment": "a"}],
  "skins": {"default": {"s": {"a": {"type": "circle", "radius": 1}, "c": {"type": "circle", "radius": 2}}}},
  "events": {"e0": {}, "mid": {"int": 7, "string": "x"}, "end": {}},
  "animations": {
    "loop1": {"duration": 1, "events": [{"time": 0, "name": "e0"}, {"time": 0.5, "name": "mid", "float": 0.5},
                                        {"time": 1, "name": "end"}]},
    "pose0": {"duration": 1, "bones": {"b": {"rotate": [{"time": 0, "angle": 30}],
                                             "translate": [{"time": 0, "x": 2}]}}},
    "pose10": {"duration": 1, "bones": {"b": {"rotate": [{"time": 0, "angle": 90}],
                                              "translate": [{"time": 0, "x": 10}]}},
               "slots": {"s": {"attachment": [{"time": 0, "name": "c"}]}}},
    "short": {"duration": 0.25}
  }
})";

class SkeletonStateTest : public ::testing::Test {
protected:
    SkeletonStateTest() {
        state.Complete().Add(
            [this](engine::TrackEntry& e) { log.push_back("complete " + e.AnimationName()); });
        state.End().Add([this](engine::TrackEntry& e) { log.push_back("end " + e.AnimationName()); });
        state.Event().Add(
            [this](engine::TrackEntry&, const engine::SkeletonEvent& ev) { log.push_back(ev.name); });
    }
    /// One frame of `dt` seconds: update, then apply (which delivers the callbacks).
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            state.Update(dt);
            state.Apply(skeleton);
        }
    }
    const engine::BonePose& Pose() const { return skeleton.Bones()[0].pose; }
    size_t Count(const std::string& line) const {
        size_t n = 0;
        for (const auto& l : log) n += l == line;
        return n;
    }

    engine::SkeletonDataPtr data = Parse(STATE_SKELETON);
    engine::Skeleton skeleton{data};
    engine::AnimationState state{data};
    std::vector<std::string> log;
};

}  // namespace skeletontest
