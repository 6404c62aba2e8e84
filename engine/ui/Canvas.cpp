/*
 * Derives a canvas's scale and size from the outermost canvas above it, and writes them into the
 * transform only on that root. `ScaleFactor` and `Size` are computed afresh on each call, whereas
 * the transform changes only in `ApplyScreen`, so after editing the reference resolution or match
 * settings it has to be called again.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/object/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
bool HasArea(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && v.x > 0 && v.y > 0;
}
}  // namespace

float Canvas::ScaleFactorFor(Vec2 screen, Vec2 reference, ScreenMatchMode mode, float match) {
    if (!HasArea(reference)) return 1;
    if (!HasArea(screen)) screen = reference;  // a minimised window: nothing shows, keep the numbers sane
    const float wide = screen.x / reference.x;
    const float high = screen.y / reference.y;
    // A 1920 × 1080 screen with a 720 × 1280 reference has ratios 2.67 and 0.84; taking 0.84 keeps
    // the full height visible.
    if (mode == ScreenMatchMode::Expand) return std::min(wide, high);
    const float weight = std::isnan(match) ? 0.0f : std::clamp(match, 0.0f, 1.0f);
    // In log space opposite ratios cancel: 2 and 0.5 at weight 0.5 give 1, where a plain average
    // would give 1.25.
    return std::exp2(std::lerp(std::log2(wide), std::log2(high), weight));
}

void Canvas::SetScreenSize(Vec2 pixels) {
    if (screenSize_ == pixels) return;
    screenSize_ = pixels;
    if (IsRootCanvas()) ApplyScreen();
}

Vec2 Canvas::ScreenSize() const {
    return RootCanvas().screenSize_;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    return ScaleFactorFor(root.screenSize_, root.referenceResolution, root.screenMatchMode,
                          root.matchWidthOrHeight);
}

Vec2 Canvas::Size() const {
    const Canvas& root = RootCanvas();
    const Vec2 screen = HasArea(root.screenSize_) ? root.screenSize_ : root.referenceResolution;
    return screen / ScaleFactor();
}

bool Canvas::IsRootCanvas() const {
    return &RootCanvas() == this;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    // The walk goes on past the first canvas found, so the last match is the outermost.
    for (const GameObject* g = gameObject().Parent(); g; g = g->Parent())
        if (const Canvas* c = g->GetComponent<Canvas>()) root = c;
    return *root;
}

Canvas& Canvas::RootCanvas() {
    return const_cast<Canvas&>(std::as_const(*this).RootCanvas());
}

void Canvas::ApplyScreen() {
    auto* rect = GetComponent<RectTransform>();
    if (!IsRootCanvas()) {
        if (rect)
            rect->drivenByCanvas_ = false;  // it was a root once, before it was moved under another canvas
        return;
    }
    if (!rect) rect = &gameObject().AddComponent<RectTransform>();
    rect->drivenByCanvas_ = true;
    rect->anchorMin_ = rect->anchorMax_ = rect->pivot_ = {0.5f, 0.5f};
    rect->sizeDelta_ = Size();
    const float s = ScaleFactor();
    const Vec2 screen = HasArea(screenSize_) ? screenSize_ : referenceResolution;
    Transform& t = transform();
    t.SetLocalEulerAngles({});
    t.SetLocalScale({s, -s, 1});
    // The negative y scale puts the canvas top at pixel row 0: with s = 1 and a height of 1280, y
    // = 640 maps to 640 - 640 = 0.
    t.SetPosition(Vec3{screen.x * 0.5f, screen.y * 0.5f, 0});
}

void Canvas::Awake() {
    ApplyScreen();
}

void Canvas::OnDestroy() {
    if (auto* rect = GetComponent<RectTransform>()) rect->drivenByCanvas_ = false;
}

}  // namespace engine
