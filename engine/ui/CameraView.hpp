#pragma once
// CameraView: a rectangle of the UI that shows what a camera sees (the minimap).

#include "engine/object/Ref.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

class Camera;

/// Draws `camera` into the box the rectangle covers on the screen, when the UI draws through a render
/// system. The camera is then drawn only here (its `manualRender` is set): the view follows the rectangle
/// when it moves or grows. The camera's viewport is derived from the rectangle each frame.
class CameraView : public Graphic {
public:
    void SetCamera(Camera* camera);
    Camera* GetCamera() const;

    void Draw(UIDrawContext& context) override;

private:
    Ref<Camera> camera_;
};

}  // namespace engine
