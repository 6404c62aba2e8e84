#pragma once
// EventSoundAttackManager: the shared table from fight event names to sounds.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "game/core/Singleton.hpp"

namespace engine {
struct SkeletonEvent;
}

namespace game {

/// A long-lived manager: seventeen authored event names, each with its own list of clips. The skeletons
/// whose events it names are kept as authored references.
class EventSoundAttackManager : public Singleton<EventSoundAttackManager> {
public:
    /// How many event names (and clip lists) the table has.
    static constexpr size_t EVENT_COUNT = 17;

    /// The event's name is compared with the names in the order they are listed; the first equal one picks
    /// its list, and a clip chosen uniformly at random from it is played at volume 1. No match, or an empty
    /// list, plays nothing.
    void MakeSoundByEvent(const engine::SkeletonEvent& evt);
    /// The clip list of the name at `index` (0 .. EVENT_COUNT - 1), in the order of the names below.
    std::vector<engine::AudioClipPtr>& SoundsAt(size_t index);
    /// The name at `index`, in the order below.
    std::string& NameAt(size_t index);

    engine::SkeletonDataPtr skeAssetPlayer;
    engine::SkeletonDataPtr skeAssetEnemy3;

    std::string punch_Normal = "punch_Normal";
    std::string punch_Finish = "punch_Finish";
    std::string kick_Normal = "kick_Normal";
    std::string kick_Finish = "kick_Finish";
    std::string sword_Normal = "sword_Normal";
    std::string sword_Finish = "sword_Finish";
    std::string spear_Normal = "spear_Normal";
    std::string spear_Finish = "spear_Finish";
    std::string hammer_Normal = "hammer_Normal";
    std::string hammer_Finish = "hammer_Finish";
    std::string gun_Normal = "gun_Normal";
    std::string gun_Finish = "gun_Finish";
    std::string gun_Trigger = "gun_Trigger";
    std::string scratch = "scratch";
    std::string throb = "throb";
    std::string defense = "defense";
    std::string throwWeapon = "throwWeapon";

    std::vector<engine::AudioClipPtr> lstSoundPunch_Normal;
    std::vector<engine::AudioClipPtr> lstSoundPunch_Finish;
    std::vector<engine::AudioClipPtr> lstSoundKick_Normal;
    std::vector<engine::AudioClipPtr> lstSoundKick_Finish;
    std::vector<engine::AudioClipPtr> lstSoundSword_Normal;
    std::vector<engine::AudioClipPtr> lstSoundSword_Finish;
    std::vector<engine::AudioClipPtr> lstSoundSpear_Normal;
    std::vector<engine::AudioClipPtr> lstSoundSpear_Finish;
    std::vector<engine::AudioClipPtr> lstSoundHammer_Normal;
    std::vector<engine::AudioClipPtr> lstSoundHammer_Finish;
    std::vector<engine::AudioClipPtr> lstSoundGun_Normal;
    std::vector<engine::AudioClipPtr> lstSoundGun_Finish;
    std::vector<engine::AudioClipPtr> lstSoundGun_Trigger;
    std::vector<engine::AudioClipPtr> lstSoundScratch;
    std::vector<engine::AudioClipPtr> lstSoundThrob;
    std::vector<engine::AudioClipPtr> lstSoundDefence;
    std::vector<engine::AudioClipPtr> lstSoundThrowWeapon;
};

}  // namespace game
