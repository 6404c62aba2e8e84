#pragma once
// Graphic: the base of everything a canvas draws (images, texts, camera views).

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/ui/UIMatrix.hpp"

namespace engine {

class RectTransform;
class UIDrawContext;

/// Something drawn inside its rect transform's rectangle, in hierarchy order (children after their parent)
/// within its canvas. Only while enabled and active in the hierarchy, under an enabled canvas. With
/// `raycastTarget` it takes pointer presses that land on its rectangle, also where it is transparent, so that
/// a panel blocks the play field behind it.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    /// The rect transform of the object, added when missing.
    RectTransform& rectTransform();
    /// `color` times the tint of the button that shows its state through this graphic.
    Color DrawColor() const { return Multiply(color, tint_); }
    /// Set by a button or toggle: its normal, pressed or disabled colour.
    void SetStateTint(Color tint) { tint_ = tint; }

    /// Draws through the context, which maps the own rectangle to screen pixels. It must leave the game's
    /// state alone: a screenshot draws the same frame again.
    virtual void Draw(UIDrawContext& context) = 0;
    /// Whether a point of the own space (canvas units) hits the graphic; by default, anywhere in its
    /// rectangle.
    virtual bool HitTest(Vec2 local, const UIRect& rect) const { return rect.Contains(local); }

protected:
    void Awake() override;

private:
    static constexpr Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

    Ref<RectTransform> rect_;
    Color tint_ = Color::White();
};

}  // namespace engine
