/*
 * Lets testers step through levels from the play screen. Waking collects the buttons and the
 * objects to toggle, by name where no reference is set; the level buttons then change the player's
 * stored level and start play again through the play manager.
 */
#include "game/ui/GameFrameCheat.hpp"

#include <limits>

#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/ui/FrameBase.hpp"
#include "game/ui/NamedChild.hpp"

namespace game {

namespace {

// A run's start-up option, like the language of the text table: written once before play, read after.
bool& AllowedFlag() {
    static bool allowed = false;
    return allowed;
}

PlayerData* Player() {
    DataManager* data = DataManager::Instance();
    return data ? data->PlayerData() : nullptr;
}

void Replay() {
    if (GamePlayManager* play = GamePlayManager::Instance()) play->PlayGame();
}

}  // namespace

void GameFrameCheat::SetAllowed(bool allowed) {
    // The play screen reads the flag when it wakes, so a later change does not reach a screen that
    // is already awake.
    AllowedFlag() = allowed;
}

bool GameFrameCheat::Allowed() {
    return AllowedFlag();
}

void GameFrameCheat::Awake() {
    FrameBase* frame = gameObject().GetComponentInParent<FrameBase>();
    // Searches from the enclosing frame, because the named objects may lie outside the panel;
    // without a frame it searches below itself.
    engine::GameObject& root = frame ? frame->gameObject() : gameObject();
    if (!btn_Cheat) btn_Cheat = FindNamed<engine::Button>(root, btnCheatName);
    if (!btn_Next) btn_Next = FindNamed<engine::Button>(root, btnNextName);
    if (!btn_Back) btn_Back = FindNamed<engine::Button>(root, btnBackName);
    if (lstObjectUnActive.empty())
        for (const std::string& name : lstObjectUnActiveNames)
            if (engine::GameObject* go = FindNamedChild(root, name)) lstObjectUnActive.emplace_back(go);
}

void GameFrameCheat::TurnOnOff() {
    if (lstObjectUnActive.empty() || !lstObjectUnActive.front()) return;
    // One state for the whole list keeps it together: if the first is hidden and the second
    // visible, both end up shown.
    const bool on = !lstObjectUnActive.front()->ActiveInHierarchy();
    for (const auto& object : lstObjectUnActive)
        if (engine::GameObject* go = object.Get()) go->SetActive(on);
}

void GameFrameCheat::ButtonNext() {
    PlayerData* player = Player();
    if (!player) return;
    // At the largest int the level stays put and is simply played again.
    if (player->Level < std::numeric_limits<int>::max()) ++player->Level;
    Replay();
}

void GameFrameCheat::ButtonBack() {
    PlayerData* player = Player();
    // At level 0 nothing happens, not even a replay; level 1 goes to 0 and plays it.
    if (!player || player->Level <= 0) return;
    --player->Level;
    Replay();
}

}  // namespace game
