/*
 * Starts one endless tween that swings the object and plays its clip at each turn.
 */
#include "game/gameplay/Bell.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "game/core/SoundManager.hpp"

namespace game {

void Bell::Start() {
    transform().SetEulerAngles({0, 0, startAngle});
    // The callback holds a Ref instead of a raw pointer, so a bell that is gone reads as null and
    // stays silent.
    const engine::Ref<Bell> self(this);
    tween = engine::DOLocalRotate(transform(), {0, 0, finishAngle}, SWING_SECONDS)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .OnStepComplete([self] {
                    const Bell* bell = self.Get();
                    if (!bell || !bell->reng) return;
                    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(bell->reng, 1);
                });
}

}  // namespace game
