/*
 * Shifts an image's texture rectangle on each update, by speed times elapsed time.
 */
#include "game/ui/widgets/ImageScroller.hpp"

#include <cmath>

#include "engine/time/Time.hpp"
#include "engine/ui/UIImage.hpp"

namespace game {

namespace {

// Keeps the fraction: 1.25 becomes 0.25 and -0.25 becomes 0.75, so both directions work. An
// infinite or NaN value restarts at 0 instead of staying in `rect` for good.
float Wrapped(float v) {
    const float w = v - std::floor(v);
    return std::isfinite(w) ? w : 0.0f;
}

}  // namespace

void ImageScroller::Start() {
    if (!image) image = engine::Ref<engine::UIImage>(GetComponent<engine::UIImage>());
    if (const engine::UIImage* img = image.Get()) rect = img->uvRect;
}

void ImageScroller::Update() {
    engine::UIImage* img = image.Get();
    if (!img) return;
    const float dt = engine::Time::DeltaTime();
    rect.x = Wrapped(rect.x + scrollSpeed.x * dt);
    rect.y = Wrapped(rect.y + scrollSpeed.y * dt);
    img->uvRect = rect;
}

}  // namespace game
