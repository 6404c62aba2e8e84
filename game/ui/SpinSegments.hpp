#pragma once
// SpinSegments: the lucky wheel's geometry (eight segments of 45 degrees) and its draw.

#include <random>

namespace engine {
class UIImage;
}

namespace game {

class ItemStackView;

/// The wheel has eight segments; segment i's view is turned by 45·i − 22.5 degrees on the wheel, so a wheel
/// at 22.5 − 45·i degrees (whole turns aside) has segment i under a pointer at the top.
constexpr int SPIN_SEGMENTS = 8;
constexpr float SPIN_SEGMENT_DEGREES = 45;
/// Four whole clockwise turns at least before the wheel stops.
constexpr float SPIN_TURNS_DEGREES = 1440;

/// An angle brought into [0, 360).
float NormalizeAngle(float z);
/// The start of a spin: a positive angle snaps down to the multiple of 45 at or below it, a negative one
/// to z + (|z| mod 45) − 45; 0 stays 0.
float SnapSpinAngle(float z);
/// The absolute angle a spin to segment `a` ends at: −45·a − 1440 + 22.5, the middle of the segment.
float SpinTargetAngle(int a);
/// A segment index from 0 to count − 1, each as likely; 0 without segments.
int DrawSegment(int count, std::mt19937& rng);
/// The highlight image of a segment view: the image of its child "highlight", else of its third child.
engine::UIImage* SegmentHighlight(ItemStackView& view);

}  // namespace game
