#pragma once
// DataManager: the scene singleton that owns the game's data: the read-only catalogues and the player record
// with its file "GameData.dat".

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "game/core/Singleton.hpp"
#include "game/data/Catalogue.hpp"
#include "game/data/PlayerData.hpp"

namespace game {

/// Owns the catalogues of items, level templates, character templates and quest definitions, loaded from the
/// asset folders when the manager starts, and the one player record of the run, read from "GameData.dat" at
/// start and written back when the app pauses or quits, and at the end of every frame in which it changed in
/// a way the player would miss (MarkChanged). It also tells the player, by notices, when a record file of
/// the run could not be read or saved.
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

    static constexpr std::string_view FILE_DATA_NAME = "GameData.dat";
    /// Where analytics user properties go ("total_spent"); the telemetry manager is wired in here.
    using PropertySink = std::function<void(std::string_view name, std::string_view value)>;

    /// The record, loading it first when none is held. While a load is creating the record, this answers
    /// with the record held before (none on the first load) instead of loading again, so the new player's
    /// LOGIN event never re-enters loading. The object stays the same for the manager's life: later loads
    /// replace its contents.
    game::PlayerData* PlayerData();
    /// The record held now, or none; never loads.
    game::PlayerData* LoadedPlayerData() const { return playerData.get(); }

    /// Reads "GameData.dat" through a RecordFile, or starts a new player when there is none. A file that does
    /// not parse is kept beside as "GameData.dat.corrupt-<time>"; one that cannot be read stays as it is and
    /// is not written over in this run. Either way a record already held is kept (never replaced by a new
    /// player); without one a new player starts.
    void LoadData();
    /// Writes the record atomically (a crash leaves the old file or the new one). Without a record, nothing.
    void SaveData();
    /// The record changed in a way the player would miss (a level passed, items gained or spent, a skin
    /// chosen, a claim): it is written at the end of this frame, once however many changes the frame made.
    void MarkChanged() { recordChanged = true; }
    bool HasUnsavedChange() const { return recordChanged; }
    /// The data folder joined with FILE_DATA_NAME.
    std::filesystem::path pathFlie() const;

    void SetPropertySink(PropertySink sink) { propertySink = std::move(sink); }
    /// Sends a user property through the sink; dropped when none is wired.
    void SetProperty(std::string_view name, std::string_view value) const;

protected:
    /// Start-up: the player record first, then the catalogues, then the day-online check and the path line.
    void Start() override;
    /// Writes a changed record, then tells the player about record files that could not be read or saved.
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // ---- Catalogue side ----
    void LoadItemData();
    void LoadLevelGame();
    void LoadChars();
    /// Items, levels and characters, then the quests: no game code asks for them, and quest logic needs them.
    void LoadCatalogues();

    Catalogue catalogue;

    // ---- Player-record side ----
    /// Makes `data` the record, keeping the record object when there is one already.
    void Install(game::PlayerData data);
    /// A first start: the new player's record, whose creation publishes the LOGIN quest event.
    void CreateNewRecord();
    /// The start on a new day: the LOGIN event, and its progress counted here when no quest listener hears it
    /// (the listener comes after this manager in the boot).
    void CheckDayOnline();
    /// One notice for the oldest problem of the run's record files not told yet, once the scene's notice
    /// line can show it.
    void TellRecordProblems();

    std::unique_ptr<game::PlayerData> playerData;
    bool loading = false;
    bool recordChanged = false;
    PropertySink propertySink;
    // A notice waits until the scene loaded last has started its objects, a frame after its load.
    int sceneLoadedFrame = -1;
    double nextNoticeAt = 0;  // unscaled time before which no further record notice is shown
};

}  // namespace game
