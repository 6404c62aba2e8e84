#pragma once
// DataManager: the scene singleton that owns the game's data: the read-only catalogues (this side) and the
// player record (the player-record side, added with the player save).

#include <string_view>

#include "game/core/Singleton.hpp"
#include "game/data/Catalogue.hpp"

namespace game {

/// Owns the catalogues of items, level templates, character templates and quest definitions, loaded from the
/// asset folders when the manager starts; every lookup goes through it.
class DataManager : public Singleton<DataManager> {
public:
    // ---- Catalogue side
    // ----------------------------------------------------------------------------------------

    static constexpr std::string_view ITEMS_PATH = Catalogue::ITEMS_PATH;
    static constexpr std::string_view LEVELGAMES_PATH = Catalogue::LEVELGAMES_PATH;
    static constexpr std::string_view CHARBASE_PATH = Catalogue::CHARBASE_PATH;
    static constexpr std::string_view QUEST_PATH = Catalogue::QUEST_PATH;

    const Catalogue& GetCatalogue() const { return catalogue; }
    /// For tests and tools that put entries in by hand; the game only appends through loading.
    Catalogue& GetCatalogue() { return catalogue; }

    const auto& LstItem() const { return catalogue.LstItem(); }
    const auto& LstLevelGame() const { return catalogue.LstLevelGame(); }
    const auto& LstCharbase() const { return catalogue.LstCharbase(); }
    const auto& LstQuestData() const { return catalogue.LstQuestData(); }

    /// Start already loads the quests once; each further call appends every definition again.
    void LoadQuestData();

    const ItemData* GetItemDataByID(ItemID itemID) const { return catalogue.GetItemDataByID(itemID); }
    const CharTemplate* GetCharByCharID(CharID id) const { return catalogue.GetCharByCharID(id); }
    template <class T>
    const T* GetDataByCharID(CharID id) const {
        return catalogue.GetDataByCharID<T>(id);
    }
    const QuestData* GetQuestDataByQuestID(QuestID questID) const {
        return catalogue.GetQuestDataByQuestID(questID);
    }
    const LevelGameTemplate* GetLevelGameByLevel(int level) const {
        return catalogue.GetLevelGameByLevel(level);
    }

    // ---- Player-record side
    // ------------------------------------------------------------------------------------

protected:
    /// Start-up: the player record is read first (player-record side), then the catalogues, then the
    /// day-online check and the path line (player-record side).
    void Start() override;

private:
    // ---- Catalogue side ----
    void LoadItemData();
    void LoadLevelGame();
    void LoadChars();
    /// Items, levels and characters, then the quests: no game code asks for them, and quest logic needs them.
    void LoadCatalogues();

    Catalogue catalogue;
};

}  // namespace game
