#include "game/data/DataManager.hpp"

#include "engine/Engine.hpp"
#include "engine/object/Resources.hpp"

namespace game {

void DataManager::Start() {
    LoadCatalogues();
}

// ---- Catalogue side
// ----------------------------------------------------------------------------------------------

void DataManager::LoadCatalogues() {
    LoadItemData();
    LoadLevelGame();
    LoadChars();
    LoadQuestData();
}

void DataManager::LoadItemData() {
    catalogue.LoadItemData(engine::Engine::Current().Assets());
}
void DataManager::LoadLevelGame() {
    catalogue.LoadLevelGame(engine::Engine::Current().Assets());
}
void DataManager::LoadChars() {
    catalogue.LoadChars(engine::Engine::Current().Assets());
}
void DataManager::LoadQuestData() {
    catalogue.LoadQuestData(engine::Engine::Current().Assets());
}

}  // namespace game
