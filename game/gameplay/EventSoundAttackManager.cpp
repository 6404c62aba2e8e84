/*
 * Turns a skeleton's fight event into a sound by searching the names in order and using the
 * matching index to fetch the clip list. Names and lists are separate members tied together only
 * by their position in two arrays.
 */
#include "game/gameplay/EventSoundAttackManager.hpp"

#include <random>

#include "engine/skeleton/Animation.hpp"
#include "game/core/Extentions.hpp"
#include "game/core/SoundManager.hpp"

namespace game {

std::string& EventSoundAttackManager::NameAt(size_t index) {
    // Must keep the same order as the array in SoundsAt: index 15, for example, is `defense` here
    // and lstSoundDefence there.
    std::string* names[EVENT_COUNT] = {
        &punch_Normal, &punch_Finish, &kick_Normal,   &kick_Finish,   &sword_Normal, &sword_Finish,
        &spear_Normal, &spear_Finish, &hammer_Normal, &hammer_Finish, &gun_Normal,   &gun_Finish,
        &gun_Trigger,  &scratch,      &throb,         &defense,       &throwWeapon};
    // An index of 17 or more falls back to the last entry, throwWeapon, instead of reading past
    // the array.
    return *names[index < EVENT_COUNT ? index : EVENT_COUNT - 1];
}

std::vector<engine::AudioClipPtr>& EventSoundAttackManager::SoundsAt(size_t index) {
    std::vector<engine::AudioClipPtr>* lists[EVENT_COUNT] = {
        &lstSoundPunch_Normal,  &lstSoundPunch_Finish,  &lstSoundKick_Normal,  &lstSoundKick_Finish,
        &lstSoundSword_Normal,  &lstSoundSword_Finish,  &lstSoundSpear_Normal, &lstSoundSpear_Finish,
        &lstSoundHammer_Normal, &lstSoundHammer_Finish, &lstSoundGun_Normal,   &lstSoundGun_Finish,
        &lstSoundGun_Trigger,   &lstSoundScratch,       &lstSoundThrob,        &lstSoundDefence,
        &lstSoundThrowWeapon};
    return *lists[index < EVENT_COUNT ? index : EVENT_COUNT - 1];
}

void EventSoundAttackManager::MakeSoundByEvent(const engine::SkeletonEvent& evt) {
    for (size_t i = 0; i < EVENT_COUNT; ++i) {
        if (NameAt(i) != evt.name) continue;
        const std::vector<engine::AudioClipPtr>& clips = SoundsAt(i);
        // Ends the search even if a later name is equal, and keeps size() - 1 below from wrapping
        // around.
        if (clips.empty()) return;
        std::uniform_int_distribution<size_t> pick(0, clips.size() - 1);
        if (SoundManager* manager = SoundManager::Instance())
            manager->PlaySound(clips[pick(Extentions::Rng())], 1);
        return;
    }
}

}  // namespace game
