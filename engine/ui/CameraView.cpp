/*
 * Fits a camera into the screen box of a UI rectangle and renders it from inside the UI's own
 * drawing. The rectangle's corners go through the context's matrix to pixels, then become
 * fractions of the output size.
 */
#include "engine/ui/CameraView.hpp"

#include <algorithm>

#include "engine/render/Camera.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/UIDrawContext.hpp"

namespace engine {

void CameraView::SetCamera(Camera* camera) {
    camera_ = Ref<Camera>(camera);
    if (camera) camera->manualRender = true;
}

Camera* CameraView::GetCamera() const {
    return camera_.Get();
}

void CameraView::Draw(UIDrawContext& context) {
    Camera* camera = camera_.Get();
    RenderSystem* render = context.Render();
    if (!camera || !render || !camera->IsActiveAndEnabled()) return;
    const Vec2 screen = context.Device().OutputSize();
    // Written as negated comparisons so that NaN is rejected too, ahead of the divisions below.
    if (!(screen.x > 0) || !(screen.y > 0)) return;
    const UIRect& r = context.LocalRect();
    const UIMatrix& m = context.Matrix();
    // All four corners are needed: under a flip or rotation, `min` and `Max()` alone need not span
    // the box.
    const Vec2 corners[4] = {m.Apply(r.min), m.Apply({r.Max().x, r.min.y}), m.Apply(r.Max()),
                             m.Apply({r.min.x, r.Max().y})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (Vec2 c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    if (!(maxX > minX) || !(maxY > minY)) return;
    // The viewport is the only thing the camera takes from us; the world it shows is its own.
    camera->SetScreenSize(screen);
    // On a 720 × 1280 screen, a box from (180, 0) to (540, 320) gives {0.25, 0, 0.5, 0.25}.
    camera->viewport = {minX / screen.x, minY / screen.y, (maxX - minX) / screen.x, (maxY - minY) / screen.y};
    render->DrawCamera(*camera);
}

}  // namespace engine
