#include "game/input/InputZoom.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/Camera.hpp"
#include "game/input/CameraMain.hpp"
#include "game/input/PlayFieldCover.hpp"

namespace game {
namespace {

constexpr engine::Vec2 DEFAULT_SCREEN{720, 1280};

engine::Vec2 ScreenSize() {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ScreenSize() : DEFAULT_SCREEN;
}

std::string Text(engine::Vec2 v) {
    return fmt::format("({:.2f}, {:.2f})", v.x, v.y);
}

}  // namespace

// Doubles the change, limits it and flips the sign. Fingers that spread by a tenth of the diagonal
// (a = 0.1) give -0.2; a = -0.7 doubles to -1.4, which is below -1, and gives 1.
float InputZoom::PinchValue(float a) {
    const float twice = 2.0f * a;
    if (twice < -1.0f) return 1.0f;
    return -std::min(twice, 1.0f);
}

float InputZoom::WheelValue(float delta) {
    // One notch away from the user gives -0.1, and ten or more reach the limit of -1.
    return std::clamp(-delta * WHEEL_ZOOM_STEP, -1.0f, 1.0f);
}

void InputZoom::Awake() {
    const engine::Vec2 screen = ScreenSize();
    // The floor of 1 keeps the pinch from dividing by zero. The default 720 by 1280 screen gives
    // about 1469.
    diagonalScreen = std::max(1.0f, screen.Length());
}

void InputZoom::OnEnable() {
    // With both ids forgotten, a finger already down when zoom mode starts counts as new, and its
    // old stored position is not used.
    fingerID_One = fingerID_Two = -1;
    engine::Ref<InputZoom> self(this);
    wheelHandler = engine::Engine::Current().GetInput().AddWheelHandler([self](const engine::WheelEvent& e) {
        if (InputZoom* zoom = self.Get()) zoom->OnWheel(e);
    });
}

void InputZoom::OnDisable() {
    if (engine::Engine::HasCurrent()) engine::Engine::Current().GetInput().RemoveHandler(wheelHandler);
    wheelHandler = 0;
}

CameraMain* InputZoom::MainCamera() const {
    if (CameraMain* camera = cameraMain.Get()) return camera;
    return CameraMain::Find();
}

float InputZoom::ScreenHeight() const {
    // The height the camera draws in (the play area between the HUD's bars), so the castle keeps up with
    // the finger exactly.
    const engine::Camera* camera = engine::Camera::Main();
    return std::max(1.0f, camera ? camera->PixelRect().h : DEFAULT_SCREEN.y);
}

void InputZoom::OnWheel(const engine::WheelEvent& e) {
    if (PlayFieldCovered()) return;
    if (CameraMain* camera = MainCamera()) camera->Zoom(WheelValue(e.delta));
}

void InputZoom::Update() {
    if (PlayFieldCovered()) {
        // The fingers on an ad are not the view's; once it has gone, each starts again from where it is.
        fingerID_One = fingerID_Two = -1;
        return;
    }
    const engine::Input& input = engine::Engine::Current().GetInput();
    const int count = input.TouchCount();
    const int one = count > 0 ? input.GetTouch(0).pointerId : -1;
    const int two = count > 1 ? input.GetTouch(1).pointerId : -1;
    // A finger that is new in its place starts from where it is, so it moves nothing this frame.
    if (one != fingerID_One && one != -1) prePositionOneTourch = input.GetTouch(0).position;
    if (two != fingerID_Two && two != -1) prePositionTwoTourch = input.GetTouch(1).position;
    fingerID_One = one;
    fingerID_Two = two;
    if (one == -1) {
        // On a desktop a held right button pans as one finger would.
        if (input.SecondaryDelta() != engine::Vec2{}) Pan(input.SecondaryDelta());
        return;
    }
    if (two == -1) {
        Update_MoveRoomInOut_OneTourch();
    } else {
        Update_MoveRoomInOut_TwoTourch();
    }
}

void InputZoom::Update_MoveRoomInOut_OneTourch() {
    const engine::Input& input = engine::Engine::Current().GetInput();
    if (input.TouchCount() < 1) return;
    curPositionOneTourch = input.GetTouch(0).position;
    Pan(curPositionOneTourch - prePositionOneTourch);
    prePositionOneTourch = curPositionOneTourch;
}

void InputZoom::Pan(engine::Vec2 delta) {
    CameraMain* camera = MainCamera();
    const engine::Camera* view = camera ? camera->GameCamera() : nullptr;
    if (!view) return;
    engine::Log::Debug("[InputManager] OneTourch pre direction:" + Text(delta));
    // Screen y grows downwards and world y upwards: the castle follows the finger on both axes.
    const float perPixel = view->orthographicSize / ScreenHeight() * 2.0f;
    // The view is twice orthographicSize high. With a size of 5 and a height of 1280 a pixel is
    // 0.0078125 units, so a move of 128 pixels right and 64 down becomes (1, -0.5).
    const engine::Vec2 world{delta.x * perPixel, -delta.y * perPixel};
    engine::Log::Debug("[InputManager] OneTourch aft direction:" + Text(world));
    camera->AddMoveCamera(world);
}

void InputZoom::Update_MoveRoomInOut_TwoTourch() {
    const engine::Input& input = engine::Engine::Current().GetInput();
    CameraMain* camera = MainCamera();
    if (input.TouchCount() < 2 || !camera) return;
    curPositionOneTourch = input.GetTouch(0).position;
    curPositionTwoTourch = input.GetTouch(1).position;
    const float before = (prePositionOneTourch - prePositionTwoTourch).Length();
    const float now = (curPositionOneTourch - curPositionTwoTourch).Length();
    // On a diagonal of 1469 pixels, fingers going from 300 to 447 pixels apart change by about
    // 0.1, which zooms by -0.2.
    camera->Zoom(PinchValue((now - before) / diagonalScreen));
    prePositionOneTourch = curPositionOneTourch;
    prePositionTwoTourch = curPositionTwoTourch;
}

}  // namespace game
