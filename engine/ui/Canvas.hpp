#pragma once
// Canvas: the screen-space root of a UI, scaled from its reference resolution to the screen.

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"

namespace engine {

class RectTransform;

/// How a canvas turns its reference resolution into a scale factor.
enum class ScreenMatchMode {
    Expand,              // the whole reference stays visible: min(width ratio, height ratio)
    MatchWidthOrHeight,  // between the width ratio (0) and the height ratio (1), weighted in log space
};

/// The root of a UI drawn over the world. Its rectangle is the screen in canvas units: the screen size
/// divided by the scale factor, so that a 720 × 1280 reference fills a portrait screen of any size and fits,
/// centred, into a landscape window with room to spare at the sides. The canvas object's transform maps
/// canvas units to screen pixels (position: the screen centre; scale: (s, −s) since screens count y
/// downwards), so the world position of every UI object below is its screen position in pixels, as pointer
/// events report them.
///
/// Canvases draw by `sortingOrder`, equal orders in hierarchy order. A canvas below another canvas belongs to
/// it, unless it has `overrideSorting`: then it draws (and takes presses) in its own place in that order.
/// A root canvas should sit at the scene root or under objects without rotation or scale.
class Canvas : public Component {
public:
    static constexpr Vec2 REFERENCE_RESOLUTION{720, 1280};

    Vec2 referenceResolution = REFERENCE_RESOLUTION;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0;  // MatchWidthOrHeight: 0 follows the width, 1 the height
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only

    /// The screen in pixels; the UI system keeps it equal to the device's output each frame.
    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const;
    /// Screen pixels per canvas unit (of the root canvas, for a nested one).
    float ScaleFactor() const;
    /// The root canvas's rectangle size in canvas units.
    Vec2 Size() const;
    bool IsRootCanvas() const;
    /// The outermost canvas above (or this one).
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    /// Makes the rect transform and transform of a root canvas match the screen; nested canvases are left
    /// alone.
    void ApplyScreen();

    /// The scale factor for a screen and a reference; a screen without area counts as the reference itself.
    static float ScaleFactorFor(Vec2 screen, Vec2 reference, ScreenMatchMode mode, float match);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Vec2 screenSize_ = REFERENCE_RESOLUTION;
};

}  // namespace engine
