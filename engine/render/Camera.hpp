#pragma once
// Camera: an orthographic view of the world onto a rectangle of the screen.

#include <cstdint>

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "engine/render/RenderTypes.hpp"

namespace engine {

/// Shows 2 × `orthographicSize` world units of height, centred on its transform's position, in its
/// `viewport` of the screen; the width follows the viewport's aspect. World y points up, screen y down
/// (screen pixels, origin top-left, as the engine's pointer events). Rotation of the camera is ignored.
class Camera : public Component {
public:
    /// The projection never divides by a smaller size, so a collapsing zoom cannot produce infinities.
    static constexpr float MIN_ORTHOGRAPHIC_SIZE = 1e-3f;
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    float orthographicSize = 5;
    Rect viewport{0, 0, 1, 1};  // fractions of the screen, origin top-left
    int depth = 0;              // cameras draw in increasing depth
    Color backgroundColor{0.08f, 0.08f, 0.1f, 1};
    bool clearBackground = true;             // fill the viewport with backgroundColor first
    std::uint32_t cullingMask = ALL_LAYERS;  // bit n: draws objects of layer n
    /// Not drawn with the world; an overlay draws it where it belongs (a minimap inside the UI).
    bool manualRender = false;

    /// The first enabled camera of the loaded scenes tagged "MainCamera", else the first enabled camera;
    /// null when there is none.
    static Camera* Main();

    /// The screen the camera draws on, in pixels; the render system keeps it up to date each frame.
    void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }
    Vec2 ScreenSize() const { return screenSize_; }
    /// The viewport in screen pixels.
    Rect PixelRect() const;
    /// Width over height of the viewport.
    float Aspect() const;
    /// Screen pixels per world unit.
    float PixelsPerUnit() const;
    /// World to screen pixels; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Screen pixels to world; `screen.z` is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    bool SeesLayer(int layer) const;

private:
    Vec2 screenSize_{720, 1280};
};

}  // namespace engine
