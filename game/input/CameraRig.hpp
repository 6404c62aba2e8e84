#pragma once
// CameraRig: the free view of zoom mode: instant moves of the view centre and zooms, kept inside boundaries.

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
class Camera;
}

namespace game {

/// The four limits of the view, in world units (top above bottom, right of left).
struct CameraRigBound {
    bool enabled = false;
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
};

/// Sits on the game camera's object. Only while enabled does it move and zoom the camera; every change keeps
/// the whole view inside the boundaries (a view larger than them is centred on them) and the orthographic
/// size at least MIN_SIZE, and no larger than the boundaries hold.
class CameraRig : public engine::Component {
public:
    /// The smallest orthographic size a zoom can reach: a third of a room stays in view, and the projection
    /// never collapses.
    static constexpr float MIN_SIZE = 1.0f;

    CameraRigBound bound;

    /// The camera on the rig's object, or null.
    engine::Camera* GameCamera() const;

    /// Puts the view centre at `centre` at once (z is kept).
    void MoveTo(engine::Vec2 centre);
    /// The orthographic size becomes size + `amount`, over `duration` seconds with in-out easing (at once for
    /// 0 or less); a zoom under way is replaced.
    void Zoom(float amount, float duration);

    /// The orthographic size the rig allows: at least MIN_SIZE, at most what the boundaries hold.
    float ClampSize(float size) const;
    /// The view centre the rig allows for `size`.
    engine::Vec2 ClampCentre(engine::Vec2 centre, float size) const;

protected:
    void OnDisable() override;

private:
    void Apply(engine::Camera& camera, float size);

    engine::Tween zoomTween;
};

}  // namespace game
