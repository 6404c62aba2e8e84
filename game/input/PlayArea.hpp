#pragma once
// PlayArea: the part of the screen the castle is framed in: the screen less the bars a heads-up display keeps
// for itself at the top and the bottom.

#include <algorithm>

namespace game {

/// The bars as fractions of the screen height (0: no bar). The play scene's HUD measures them on its canvas
/// and hands them to `CameraMain::SetPlayArea`; the game camera then draws the world only between them, and
/// every framing fits that band.
struct PlayArea {
    /// Whatever the bars say, the castle keeps at least this share of the screen's height.
    static constexpr float MIN_SHARE = 0.2f;

    float top = 0;
    float bottom = 0;

    /// The bars made sane: each within [0, 1], and together leaving at least MIN_SHARE (else no bars at all:
    /// a castle squeezed to a sliver would be worse than one under the HUD). NaN counts as no bar.
    PlayArea Clamped() const {
        const float t = top > 0 ? std::min(top, 1.0f) : 0.0f;
        const float b = bottom > 0 ? std::min(bottom, 1.0f) : 0.0f;
        if (1.0f - t - b < MIN_SHARE) return {};
        return {t, b};
    }

    friend bool operator==(const PlayArea&, const PlayArea&) = default;
};

}  // namespace game
