#pragma once
// ImageScroller: an endlessly scrolling, repeating background picture.

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/render/RenderTypes.hpp"

namespace engine {
class UIImage;
}

namespace game {

/// Moves the texture rectangle of `image` (the image on this object unless set) by `scrollSpeed` texture
/// units a second of game time. The picture repeats, so the rectangle is kept within one repeat: a
/// background left scrolling for hours stays as smooth as in its first second.
class ImageScroller : public engine::Component {
public:
    engine::Ref<engine::UIImage> image;
    engine::Vec2 scrollSpeed{0.05f, 0};
    /// The texture rectangle shown, taken from the image when it starts.
    engine::Rect rect{0, 0, 1, 1};

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
