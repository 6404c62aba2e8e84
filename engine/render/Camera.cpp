/*
 * Maps between world units and screen pixels for an orthographic view and picks the camera that
 * counts as the main one. PixelRect turns the viewport fractions into pixels, PixelsPerUnit takes
 * one scale from that rectangle's height, and both point conversions use its centre and that
 * scale, so each undoes the other. All of them follow the stored screen size, which has to be set
 * first for results to fit the real screen.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Engine.hpp"
#include "engine/object/Transform.hpp"
#include "engine/render/SceneWalk.hpp"

namespace engine {

Camera* Camera::Main() {
    if (!Engine::HasCurrent()) return nullptr;
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    ForEachActiveObject(Engine::Current().Scenes(), [&](GameObject& go) {
        for (const auto& c : go.Components()) {
            auto* cam = dynamic_cast<Camera*>(c.get());
            if (!cam || !cam->IsActiveAndEnabled() || cam->IsDestroyRequested()) continue;
            if (!first) first = cam;
            if (go.tag == MAIN_CAMERA_TAG) {
                tagged = cam;
                return true;
            }
        }
        return false;
    });
    return tagged ? tagged : first;
}

namespace {
// Viewports are set from pixel rectangles divided by the screen size; multiplying back leaves float dust
// (500 / 720 * 720 = 499.99997), which would widen the whole-pixel clip by a column. Snap it away.
float SnapToPixel(float v) {
    const float whole = std::round(v);
    return std::fabs(v - whole) < 1e-3f ? whole : v;
}
}  // namespace

Rect Camera::PixelRect() const {
    // The edges are snapped and the size is taken from their difference, so whole-pixel edges also
    // give a whole-pixel size. On a screen 720 wide, x 0.25 and w 0.5 give left 180, right 540 and
    // width 360.
    const float left = SnapToPixel(viewport.x * screenSize_.x);
    const float top = SnapToPixel(viewport.y * screenSize_.y);
    const float right = SnapToPixel((viewport.x + viewport.w) * screenSize_.x);
    const float bottom = SnapToPixel((viewport.y + viewport.h) * screenSize_.y);
    return {left, top, right - left, bottom - top};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.h > 0 && r.w > 0 ? r.w / r.h : 1.0f;
}

float Camera::PixelsPerUnit() const {
    const float size = std::max(orthographicSize, MIN_ORTHOGRAPHIC_SIZE);
    // The floor of one pixel keeps the scale above zero for an empty viewport, because
    // ScreenToWorldPoint divides by it. Size 5 on a height of 1280 gives 1280 / 10 = 128.
    const float height = std::max(PixelRect().h, 1.0f);
    return height / (2.0f * size);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 eye = transform().Position();
    const Vec2 centre = PixelRect().Center();
    const float ppu = PixelsPerUnit();
    // The y term is subtracted because world y points up and screen y down. With the eye at the
    // origin, a full 720 by 1280 view and 128 pixels per unit, world (1, 2) lands on (488, 384).
    return {centre.x + (world.x - eye.x) * ppu, centre.y - (world.y - eye.y) * ppu, world.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 eye = transform().Position();
    const Vec2 centre = PixelRect().Center();
    const float ppu = PixelsPerUnit();
    return {eye.x + (screen.x - centre.x) / ppu, eye.y - (screen.y - centre.y) / ppu, eye.z + screen.z};
}

bool Camera::SeesLayer(int layer) const {
    // Layers outside 0..31 have no bit; they are seen, rather than shifting by more than the width.
    if (layer < 0 || layer > 31) return true;
    return (cullingMask >> layer) & 1u;
}

}  // namespace engine
