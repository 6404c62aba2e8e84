#pragma once
// Bell: a decoration that swings back and forth and rings at the end of every swing.

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Component.hpp"
#include "engine/tween/Tween.hpp"

namespace game {

/// From `startAngle` to `finishAngle` (degrees about z, local) in 4 seconds, and back, without end. The
/// swing is bound to the bell's object and dies with it.
class Bell : public engine::Component {
public:
    static constexpr float SWING_SECONDS = 4;

    engine::AudioClipPtr reng;
    float startAngle = -20;
    float finishAngle = 20;
    engine::Tween tween;

protected:
    void Start() override;
};

}  // namespace game
