#pragma once
// Shortcuts that tween UI values; each tween is bound to its component and dies with it.

#include "engine/object/Math.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

class Graphic;
class RectTransform;
class UIImage;

/// The anchored position; with `snapping` every step lands on whole canvas units.
Tween DOAnchorPos(RectTransform& rect, Vec2 to, float duration, bool snapping = false);
/// The colour's alpha only.
Tween DOFade(Graphic& graphic, float alpha, float duration);
Tween DOColor(Graphic& graphic, Color to, float duration);
Tween DOFillAmount(UIImage& image, float to, float duration);
/// The size delta (a bar that grows, a panel that opens).
Tween DOSizeDelta(RectTransform& rect, Vec2 to, float duration);

}  // namespace engine
