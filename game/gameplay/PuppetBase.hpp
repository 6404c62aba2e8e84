#pragma once
// PuppetBase: the game's handle on a character's skeleton: named animations on tracks with their end and
// events, a fade of the whole skeleton, combined skins.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/skeleton/TrackEntry.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
class SkeletonAnimation;
struct SkeletonEvent;
struct WorldBox;
}  // namespace engine

namespace game {

class Room;

/// A puppet over one SkeletonAnimation (`animmation`, found on the puppet's own object when not set).
/// Callbacks given to SetAnim belong to the entry they were given with: a replaced animation calls nothing
/// more.
class PuppetBase : public engine::Component {
public:
    using Callback = std::function<void()>;
    using EventCallback = std::function<void(const engine::SkeletonEvent&)>;

    /// "enemy0", true, "weapon01" -> "enemy0/enemy0_win_weapon01": the name of a fight animation, authored
    /// for the hero and the enemy together.
    static std::string GetAnimByEnemyAndWeapon(std::string_view enemyID, bool win, std::string_view weapon);

    engine::SkeletonAnimation* Anim() const { return animmation.Get(); }

    /// Starts `animationName` on the track (replacing what plays there) and answers its duration in seconds.
    /// `callBack` runs at every completion (each loop of a looping animation); `eventCallback` receives every
    /// event of the entry. Without a skeleton, `callBack` runs at once and the answer is 0.
    virtual float SetAnim(int trackIndex, std::string_view animationName, bool loop, Callback callBack = {},
                          EventCallback eventCallback = {}, float timeScale = 1, float mixDuration = 0);
    /// SetAnim with a random entry of `idleAnimNames`, time scale 1, mix 0.
    virtual float DOAnimIdle(int trackIndex, bool loop, Callback callBack = {});

    /// Kills the running fade (without its callback), then fades the skeleton's alpha 0 -> 1 (`appear`) or
    /// 1 -> 0 over `timeFade` seconds of game time; `callback` when it ends.
    void Fade(bool appear, float timeFade, Callback callback = {});
    /// A new skin "Skin" made of the data's skins of those names, set on the skeleton, slots reset to the
    /// setup pose. A name the data does not have is logged and left out.
    void SetSkin(const std::vector<std::string>& lstSkin);
    /// Where this character's power label belongs: the skeleton's "label" bone, in the puppet object's
    /// space. None without a skeleton or without that bone. (An enemy draws its creature in front of its
    /// origin, so the label is not above the origin.)
    std::optional<engine::Vec2> LabelPoint() const;
    /// The highest point the skeleton draws, in the puppet object's space, over its setup pose and its idle
    /// animations (sampled): what a label above it must clear. None without a skeleton or a drawing.
    std::optional<float> DrawnTop() const;

    /// Cuts what the skeleton draws to `room`'s area, so that a beaten body, thrown back or lying where its
    /// fight left it, never reaches into the next room; none: drawn uncut.
    virtual void KeepInside(const Room* room);
    /// The area a room takes in the world: one cell, or two by two cells for a two-by-two room.
    static engine::WorldBox RoomBox(const Room& room);

    engine::Ref<engine::SkeletonAnimation> animmation;
    /// Idle animations to choose from; never empty in an authored puppet.
    std::vector<std::string> idleAnimNames{"idle"};
    /// The entry of the last animation started; reads null once that entry has ended.
    engine::TrackEntryHandle trackEntry;
    /// The running fade.
    engine::Tween tween;

protected:
    void Awake() override;
    void OnDisable() override;
    /// Every event of an animation started by SetAnim, before the caller's `eventCallback`: a puppet that
    /// sounds its events plays them here.
    virtual void OnAnimationEvent(const engine::SkeletonEvent& /*evt*/) {}
    /// The random pick every idle and pose list uses; an empty list gives an empty name.
    static const std::string& PickRandom(const std::vector<std::string>& names);
    /// Gives `skeleton` a new skin `skinName` made of the data's skins `names` (unknown ones logged and
    /// left out) and resets its slots to the setup pose.
    static void BuildSkin(engine::SkeletonAnimation& skeleton, std::string skinName,
                          const std::vector<std::string>& names);
};

}  // namespace game
