#pragma once
// HomeHeroPuppet: the large hero of the home screen, in the equipped skin with a random weapon, changing its
// animation now and then.

#include <string>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "game/core/EventKey.hpp"

namespace game {

class PuppetUIBase;

/// When it starts it dresses the hero (ShowSkin) and picks an animation (ChangeAnim). Every change of the
/// equipped skin while it is active dresses the hero again at once, with a newly picked weapon. After
/// `timeDoAnim` completed loops of one animation, a change to a random one of `lstAnim` is scheduled
/// `timeDelay` seconds of real time later. Loops that complete while the change waits leave it as it is:
/// restarting the wait on every loop would postpone the change for ever whenever a loop is shorter than the
/// wait.
class HomeHeroPuppet : public engine::Component {
public:
    /// The name of the skin built from the outfit and the weapon.
    static constexpr const char* SKIN_NAME = "Coppy";

    // Authored.
    /// The hero's UI skeleton: the one on this object, or on the object named "puppet" below it, unless set.
    engine::Ref<PuppetUIBase> puppet;
    float timeDelay = 5;
    int timeDoAnim = 5;
    std::vector<std::string> lstAnim;
    std::vector<std::string> skinWeapon;

    // Run time.
    int curTime = 0;
    /// The pending change of animation, or none.
    engine::Tween tween;

    /// Dresses the skeleton in a skin named SKIN_NAME made of the equipped skin item's skin and one entry of
    /// `skinWeapon` picked at random, and resets the slots to the setup pose.
    void ShowSkin();
    /// Plays a random entry of `lstAnim`, looping, and counts its loops from 0.
    void ChangeAnim();
    /// The animation playing now (empty before the first).
    const std::string& CurrentAnim() const { return currentAnim; }
    /// The weapon skin worn now (empty when `skinWeapon` is).
    const std::string& CurrentWeapon() const { return currentWeapon; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSkinChange(const EventKey::EventSkinChange&) { ShowSkin(); }
    void OnLoop();

    std::string currentAnim;
    std::string currentWeapon;
    int animGeneration = 0;
    bool started = false;
};

}  // namespace game
