#pragma once
// HeroPuppet: the hero's skeleton: its animation set, the weapon-dependent idle, teleport effects and the
// two-skeleton technique that lets fights and jumps move the hero.

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "game/core/ItemID.hpp"
#include "game/gameplay/PuppetBase.hpp"

namespace engine {
class BoneFollower;
class ParticleBurst;
}  // namespace engine

namespace game {

class HeroMain;
class SoundAnimSp;

/// The puppet on the hero's main skeleton. A move with root motion (a fight, a jump) is played on
/// `puppetSp`, a hidden second copy of the skeleton, while the main one waits invisible in the pose it will
/// show afterwards; when the move ends the hero's object is moved by what the followed bone travelled, and
/// the main skeleton shows again. The two are never visible together.
///
/// The defaults of the animation names are those of the hero skeleton (assets/Skeletons/hero.json).
class HeroPuppet : public PuppetBase {
public:
    HeroPuppet();

    /// The idle to play now: a random one of the held weapon's template (`NameIdle`) when the hero holds a
    /// weapon other than WEAPON00_0, else a random entry of `idleAnimNames`. Only chooses.
    std::string AnimIdle() const;
    /// SetAnim(AnimIdle()), time scale 1, mix 0.
    float DOAnimIdle(int trackIndex, bool loop, Callback callBack = {}) override;

    // One-line players: SetAnim with the named field, no event callback of their own, time scale 1, mix 0.
    float DOAnimRun(int trackIndex, bool loop, Callback callBack = {});
    float DoAnimSelectionStart(int trackIndex, bool loop, Callback callBack = {});
    float DOAnimSelection(int trackIndex, bool loop, Callback callBack = {});
    float DoAnimSelectionEnd(int trackIndex, bool loop, Callback callBack = {});
    float DOAnimGetItemWeapon(int trackIndex, bool loop, Callback callBack = {});
    float DOAnimPower(int trackIndex, bool loop, Callback callBack = {});
    float DOAnimAnimNOR_NOR_RIGHT(int trackIndex, bool loop, Callback callBack = {});
    float DOAnimAnimNOR_NOR_LEFT(int trackIndex, bool loop, Callback callBack = {});
    /// A random entry of `lstAnimWin` / `lstAnimLoser`.
    float DOAnimWin(int trackIndex, bool loop, Callback callBack = {});
    float DOAnimLoser(int trackIndex, bool loop, Callback callBack = {});
    /// The jumps, through SetAnimCachePosition with cacheX false, cacheY true, die false: the hero ends one
    /// floor higher or lower.
    float DOAnimAnimNOR_NOR_TOP(int trackIndex, bool loop, Callback callBack = {});
    float DOAnimAnimNOR_NOR_BOT(int trackIndex, bool loop, Callback callBack = {});

    /// Teleport out: `teleBefor` with the flash, fading the skeleton out over the animation's length.
    void DOAnimTeleBefor(int trackIndex, bool loop, Callback callBack = {});
    /// Teleport in: the flash, `teleAfter`, fading the skeleton in over the animation's length.
    void DOAnimTeleAfter(int trackIndex, bool loop, Callback callBack = {});

    /// The main skeleton's skin becomes "Coppy": the player's equipped skin plus the held weapon's skin.
    void RealoadSkin();
    /// Plays a move with root motion on the second skeleton (see the class comment). The followed bone is
    /// `boneHipX`, or `boneLegL` when only `cacheY` is set. With `die` the hidden main skeleton waits in a
    /// defeat pose, otherwise in its idle. While the move plays, the power label travels with the followed
    /// bone on the cached axes (it is over the hero in mid-jump); when the move completes the hero moves by
    /// the bone's travel on those axes, then `callBack`. A beaten hero (`die`) is drawn only inside his room
    /// until his next move. Answers the move's duration.
    float SetAnimCachePosition(int trackIndex, std::string_view animationName, bool loop, Callback callBack,
                               EventCallback eventCallback, float timeScale, float mixDuration, bool cacheX,
                               bool cacheY, bool die);
    /// Plays the sound `soundAnimSp` gives for the event, if any.
    void HalderEventAttack(const engine::SkeletonEvent& evt);
    /// Both skeletons: the one that shows now and the one that shows after the move.
    void KeepInside(const Room* room) override;

    std::string animRun = "run";
    std::string animSelect_Drop = "select_drop";
    std::string animSelect = "select";
    std::string animSelect_End = "select_end";
    std::string animGetItemWeapon = "get_weapon";
    std::string teleBefor = "tele_before";
    std::string teleAfter = "tele_after";
    std::string animPower = "power";
    std::vector<std::string> lstAnimWin{"win", "win_b"};
    std::vector<std::string> lstAnimLoser{"lose"};
    std::string animNOR_NOR_TOP = "jump_up";
    std::string animNOR_NOR_BOT = "jump_down";
    std::string animNOR_NOR_RIGHT = "door_right";
    std::string animNOR_NOR_LEFT = "door_left";

    /// The hero; found above the puppet's object when not set.
    engine::Ref<HeroMain> heroMain;
    /// The event sounds; found on the puppet's object when not set (without one, a table with the hero's
    /// usual sounds is added).
    engine::Ref<SoundAnimSp> soundAnimSp;
    /// The second skeleton; by default the PuppetBase of the child object "DisplaySp".
    engine::Ref<PuppetBase> puppetSp;
    /// Followers of the second skeleton's hip and left-leg bones; by default its children "boneHipX" and
    /// "boneLegL".
    engine::Ref<engine::BoneFollower> boneHipX;
    engine::Ref<engine::BoneFollower> boneLegL;
    /// The teleport flash; by default the first ParticleBurst below the puppet.
    engine::Ref<engine::ParticleBurst> blinkEffect;
    engine::Vec3 boundPos_Start;
    engine::Vec3 boundPos_End;

    /// Where the flash plays, local to the puppet's object.
    static constexpr engine::Vec3 BLINK_POSITION{0, 0.4f, 0};

protected:
    /// Plays the event's sound (HalderEventAttack).
    void OnAnimationEvent(const engine::SkeletonEvent& evt) override { HalderEventAttack(evt); }
    void Awake() override;
    void Start() override;
    /// Keeps the label with the followed bone while a move plays.
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// The label's place over the hero while a move carries the body away from the hero's object.
    struct LabelFollow {
        bool active = false;
        engine::Vec3 rest;  // the label's local position before the move
        std::string bone;
        bool x = false, y = false;
    };
    /// The label back where it stands over the hero's object.
    void LabelHome();

    /// SetAnim with a field's name, no event callback, time scale 1, mix 0.
    float Play(int trackIndex, const std::string& name, bool loop, Callback callBack);
    /// The skin names the hero wears: the skin of `skinItem` and, with a weapon template, its skin.
    std::vector<std::string> WornSkins(ItemID skinItem) const;
    /// The world position of a bone of the second skeleton, as the pose of its last step left it.
    engine::Vec3 SecondBonePosition(const std::string& bone) const;
    void PlayBlink();

    LabelFollow labelFollow_;
};

}  // namespace game
