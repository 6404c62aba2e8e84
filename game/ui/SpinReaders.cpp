/*
 * Builds a SpinArrow from its template values: the switch and the angle keep what the new
 * component already holds when the template leaves them out, and a clip is loaded only when one is
 * named.
 */
#include "game/ui/SpinReaders.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "game/ui/SpinArrow.hpp"

namespace game {

void RegisterSpinReaders(engine::Resources& resources) {
    resources.RegisterComponent("SpinArrow", [](engine::GameObject& go, const engine::AuthoredValues& v) {
        auto& arrow = go.AddComponent<SpinArrow>();
        if (v.Has("audioSound")) arrow.audioSound = engine::LoadClip(v.String("audioSound"));
        arrow.onSound = v.Bool("onSound", arrow.onSound);
        arrow.pointerAngle = v.Float("pointerAngle", arrow.pointerAngle);
    });
}

}  // namespace game
