#pragma once
// Reading the value types of UI assets: vectors, colours, easing, clips.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/Math.hpp"
#include "engine/tween/AnimationCurve.hpp"
#include "engine/tween/Ease.hpp"

namespace game {

/// [x, y]; missing or malformed parts keep `def`'s.
engine::Vec2 ReadVec2(const engine::AuthoredValues& values, std::string_view key, engine::Vec2 def);
/// [x, y, z], or [x, y] with z = 1 (scales).
engine::Vec3 ReadVec3(const engine::AuthoredValues& values, std::string_view key, engine::Vec3 def);
/// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with channels 0..1.
engine::Color ReadColor(const engine::AuthoredValues& values, std::string_view key, engine::Color def);
/// An easing name as the engine spells it ("Linear", "OutBack", "InOutQuad", ...).
engine::Ease ReadEase(const engine::AuthoredValues& values, std::string_view key, engine::Ease def);
/// [[time, value, inTangent, outTangent], ...]; none when absent or without keys.
std::optional<engine::AnimationCurve> ReadCurve(const engine::AuthoredValues& values, std::string_view key);
/// Clips of the sound recipes named in a list ("Sounds/Music/home_0"); those that cannot be had are left out.
std::vector<engine::AudioClipPtr> ReadClips(const engine::AuthoredValues& values, std::string_view key);

}  // namespace game
