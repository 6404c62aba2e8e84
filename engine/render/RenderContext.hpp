#pragma once
// RenderContext: what a renderer draws with: the device, one camera's world-to-screen mapping, textures.

#include <string_view>
#include <vector>

#include "engine/object/Math.hpp"
#include "engine/render/Fingerprint.hpp"
#include "engine/render/RenderTypes.hpp"

namespace engine {

class Camera;
class RenderDevice;
class TextureLibrary;

/// Valid for one camera's pass of one frame.
class RenderContext {
public:
    RenderContext(RenderDevice& device, const Camera& camera, TextureLibrary& textures,
                  std::vector<Vec2>& scratch);

    RenderDevice& Device() const { return device_; }
    const Camera& GetCamera() const { return camera_; }
    /// World point to screen pixels (the camera's mapping, precomputed for the pass).
    Vec2 ToScreen(Vec3 world) const {
        return {centre_.x + (world.x - eye_.x) * ppu_, centre_.y - (world.y - eye_.y) * ppu_};
    }
    float PixelsPerUnit() const { return ppu_; }
    /// Adds what ToScreen depends on: two passes that add the same map every point alike.
    void AddMapping(Fingerprint& f) const {
        f.Add(eye_);
        f.Add(centre_);
        f.Add(ppu_);
    }
    TextureId Texture(std::string_view name);
    /// A point buffer shared by the pass, emptied here; it keeps its capacity from frame to frame.
    std::vector<Vec2>& Points() {
        scratch_.clear();
        return scratch_;
    }

private:
    RenderDevice& device_;
    const Camera& camera_;
    TextureLibrary& textures_;
    std::vector<Vec2>& scratch_;
    Vec2 eye_;
    Vec2 centre_;
    float ppu_ = 1;
};

}  // namespace engine
