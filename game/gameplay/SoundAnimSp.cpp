/*
 * Supplies the sounds for a skeleton's animation events. The static functions build tables of
 * event names and loaded clips, a component holds one such table, and GetSound searches it when an
 * event arrives.
 */
#include "game/gameplay/SoundAnimSp.hpp"

#include <initializer_list>
#include <utility>

#include "engine/audio/AudioSystem.hpp"
#include "engine/skeleton/Animation.hpp"

namespace game {

namespace {

// Clips are requested while the table is built, not when an event fires. Several clips may be
// listed for one event, each with its own volume.
EventInfoSound Entry(std::string name, std::initializer_list<std::pair<const char*, float>> clips) {
    EventInfoSound e;
    e.nameEvent = std::move(name);
    for (const auto& [clip, volume] : clips) e.sounds.emplace_back(engine::LoadClip(clip), volume);
    return e;
}

}  // namespace

const GameSound* SoundAnimSp::GetSound(const engine::SkeletonEvent& evt) const {
    // The search stops at the first matching name, even if that entry has no sounds. Alternative
    // clips for an event therefore belong in one entry, as a second entry of the same name is
    // never reached.
    for (const EventInfoSound& entry : lstEventInfoSoud)
        if (entry.nameEvent == evt.name) return entry.GetSound();
    return nullptr;
}

// Returns a new vector each time, so a caller may alter its table without touching another's.
std::vector<EventInfoSound> SoundAnimSp::HeroTable() {
    // A first blow a little softer than the finishing one.
    return {Entry("punch_Normal", {{"Sounds/punch", 0.8f}}),   Entry("punch_Finish", {{"Sounds/punch", 1}}),
            Entry("kick_Normal", {{"Sounds/kick", 0.8f}}),     Entry("kick_Finish", {{"Sounds/kick", 1}}),
            Entry("sword_Normal", {{"Sounds/sword", 0.8f}}),   Entry("sword_Finish", {{"Sounds/sword", 1}}),
            Entry("spear_Normal", {{"Sounds/spear", 0.8f}}),   Entry("spear_Finish", {{"Sounds/spear", 1}}),
            Entry("hammer_Normal", {{"Sounds/hammer", 0.8f}}), Entry("hammer_Finish", {{"Sounds/hammer", 1}}),
            Entry("gun_Normal", {{"Sounds/gun", 0.8f}}),       Entry("gun_Finish", {{"Sounds/gun", 1}}),
            Entry("gun_Trigger", {{"Sounds/click", 0.6f}}),    Entry("defense", {{"Sounds/defense", 1}}),
            Entry("throwWeapon", {{"Sounds/throwWeapon", 1}})};
}

std::vector<EventInfoSound> SoundAnimSp::EnemyTable() {
    return {Entry("scratch", {{"Sounds/scratch", 1}}), Entry("throb", {{"Sounds/throb", 1}})};
}

}  // namespace game
