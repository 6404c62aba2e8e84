/*
 * Moves and resizes the camera on its own object and clamps each request to `bound`. Zoom limits
 * its target with ClampSize, and Apply then sets the size and pulls the centre back in, at once or
 * on each step of `zoomTween`. MoveTo clamps only the centre, for the size the camera has.
 */
#include "game/input/CameraRig.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/Extentions.hpp"

namespace game {

engine::Camera* CameraRig::GameCamera() const {
    return GetComponent<engine::Camera>();
}

float CameraRig::ClampSize(float size) const {
    float largest = std::numeric_limits<float>::max();
    if (bound.enabled) {
        const engine::Camera* camera = GameCamera();
        const float aspect = camera ? camera->Aspect() : 1.0f;
        // Half the height, and half the width turned into a size by the aspect; the tighter one
        // rules. Limits of 10 up and down and 4 to each side at aspect 0.5 give min(10, 8) = 8.
        largest = std::min((bound.top - bound.bottom) * 0.5f, (bound.right - bound.left) * 0.5f / aspect);
    }
    // NaN (a broken pinch) falls to the smallest size rather than reaching the projection.
    if (!(size >= MIN_SIZE)) return MIN_SIZE;
    // MIN_SIZE is applied last, so it wins when the boundaries hold less than that.
    return std::max(MIN_SIZE, std::min(size, largest));
}

engine::Vec2 CameraRig::ClampCentre(engine::Vec2 centre, float size) const {
    if (!bound.enabled) return centre;
    const engine::Camera* camera = GameCamera();
    const float halfH = size;
    const float halfW = size * (camera ? camera->Aspect() : 1.0f);
    auto clamp = [](float v, float low, float high) {
        // A view larger than the boundaries sits in their middle.
        return low > high ? (low + high) * 0.5f : std::clamp(v, low, high);
    };
    // The centre stays half a view away from each limit: with left -5, right 5 and halfW 2, x is
    // held between -3 and 3.
    return {clamp(centre.x, bound.left + halfW, bound.right - halfW),
            clamp(centre.y, bound.bottom + halfH, bound.top - halfH)};
}

void CameraRig::Apply(engine::Camera& camera, float size) {
    // The size comes first because the allowed centre depends on it: growing the view near a limit
    // has to push the centre inwards.
    camera.orthographicSize = ClampSize(size);
    const engine::Vec3 at = camera.transform().Position();
    const engine::Vec2 centre = ClampCentre({at.x, at.y}, camera.orthographicSize);
    camera.transform().SetPosition({centre.x, centre.y, at.z});
}

void CameraRig::MoveTo(engine::Vec2 centre) {
    engine::Camera* camera = GameCamera();
    if (!camera || !IsActiveAndEnabled()) return;
    const engine::Vec3 at = camera->transform().Position();
    const engine::Vec2 clamped = ClampCentre(centre, camera->orthographicSize);
    camera->transform().SetPosition({clamped.x, clamped.y, at.z});
}

void CameraRig::Zoom(float amount, float duration) {
    engine::Camera* camera = GameCamera();
    if (!camera || !IsActiveAndEnabled()) return;
    Extentions::CheckKillTween(zoomTween, false);
    // Clamped before the tween starts, so the easing ends at the limit instead of pressing against
    // it for the rest of `duration`.
    const float target = ClampSize(camera->orthographicSize + amount);
    if (duration <= 0) {
        Apply(*camera, target);
        return;
    }
    engine::Ref<engine::Camera> cam(camera);
    engine::Ref<CameraRig> self(this);
    zoomTween = engine::Engine::Current()
                    .Tweens()
                    .To<float>([cam] { return cam ? cam->orthographicSize : 0.0f; },
                               [cam, self](float v) {
                                   if (cam && self) self->Apply(*cam, v);
                               },
                               target, duration)
                    .SetEase(engine::Ease::InOutQuad)
                    .SetTarget(engine::Ref<engine::Object>(this));
}

void CameraRig::OnDisable() {
    Extentions::CheckKillTween(zoomTween, false);
}

}  // namespace game
