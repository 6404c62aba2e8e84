#pragma once
// Catalogue: the read-only catalogues of items, level templates, character templates and quest definitions,
// with every lookup rule of the data manager. DataManager owns the game's one catalogue.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/core/CharID.hpp"
#include "game/core/ItemID.hpp"
#include "game/core/QuestID.hpp"
#include "game/data/CharTemplate.hpp"
#include "game/data/ItemData.hpp"
#include "game/data/QuestData.hpp"
#include "game/rules/LevelGameTemplate.hpp"

namespace engine {
class Resources;
}

namespace game {

class AssetIssues;

/// Four append-only lists, each in the order its assets were loaded (asset-name order). Entries live as long
/// as the catalogue and are never changed, so lookups hand out plain pointers to them.
class Catalogue {
public:
    static constexpr std::string_view ITEMS_PATH = "Items";
    static constexpr std::string_view LEVELGAMES_PATH = "LevelGames";
    static constexpr std::string_view CHARBASE_PATH = "Chars";
    static constexpr std::string_view QUEST_PATH = "Quests";
    /// GetLevelGameByLevel falls back to the template at this position of the level list.
    static constexpr size_t FALLBACK_LEVEL_POSITION = 4;
    /// Levels past the catalogue cycle through the templates numbered from this one on.
    static constexpr int FIRST_REPEATED_LEVEL = 3;

    /// Each appends every asset of its folder; an asset that cannot be used is skipped with one log line
    /// naming it. `issues`, when given, also receives what lenient reading had to default or skip.
    void LoadItemData(engine::Resources& resources, AssetIssues* issues = nullptr);
    void LoadLevelGame(engine::Resources& resources, AssetIssues* issues = nullptr);
    void LoadChars(engine::Resources& resources, AssetIssues* issues = nullptr);
    /// Appends again on every call: a second call holds each quest twice.
    void LoadQuestData(engine::Resources& resources, AssetIssues* issues = nullptr);

    /// Appends one entry, as loading would (tests and tools build catalogues in code).
    void Add(std::unique_ptr<ItemData> item) { lstItem_.push_back(std::move(item)); }
    void Add(std::unique_ptr<LevelGameTemplate> level) { lstLevelGame_.push_back(std::move(level)); }
    void Add(std::unique_ptr<CharTemplate> ch) { lstCharBase_.push_back(std::move(ch)); }
    void Add(std::unique_ptr<QuestData> quest) { lstQuestData_.push_back(std::move(quest)); }

    const std::vector<std::unique_ptr<const ItemData>>& LstItem() const { return lstItem_; }
    const std::vector<std::unique_ptr<const LevelGameTemplate>>& LstLevelGame() const {
        return lstLevelGame_;
    }
    const std::vector<std::unique_ptr<const CharTemplate>>& LstCharbase() const { return lstCharBase_; }
    const std::vector<std::unique_ptr<const QuestData>>& LstQuestData() const { return lstQuestData_; }

    /// The first item entry of `itemID`, or none.
    const ItemData* GetItemDataByID(ItemID itemID) const;
    /// The last character template of `id`; without one, the template of ENEMY0_0 (and none when that too is
    /// missing).
    const CharTemplate* GetCharByCharID(CharID id) const;
    /// The first character template of `id` as a T (a CharTemplate record class); none when no template has
    /// the id, and none with an error line when the first one is of another kind.
    template <class T>
    const T* GetDataByCharID(CharID id) const;
    /// What the rules know of the template a room builds for `id` (the first one); none without one.
    std::optional<CharRule> GetCharRule(CharID id) const;
    /// The first definition of `questID`; none with the warning "dont fint QuestData" when there is none.
    const QuestData* GetQuestDataByQuestID(QuestID questID) const;
    /// The template for the player's `level`: levels past the catalogue repeat the templates numbered 3 to
    /// count - 1 in a cycle, and a number no template has gives the fifth template. A catalogue too small for
    /// that rule gives none with an error line.
    const LevelGameTemplate* GetLevelGameByLevel(int level) const;

private:
    const CharTemplate* FirstCharByID(CharID id) const;
    static void ReportWrongClass(const CharTemplate& found, std::string_view wanted);

    std::vector<std::unique_ptr<const ItemData>> lstItem_;
    std::vector<std::unique_ptr<const LevelGameTemplate>> lstLevelGame_;
    std::vector<std::unique_ptr<const CharTemplate>> lstCharBase_;
    std::vector<std::unique_ptr<const QuestData>> lstQuestData_;
};

template <class T>
const T* Catalogue::GetDataByCharID(CharID id) const {
    const CharTemplate* found = FirstCharByID(id);
    if (!found) return nullptr;
    const T* typed = TemplateAs<T>(found);
    if (!typed) ReportWrongClass(*found, T::CLASS_NAME);
    return typed;
}

}  // namespace game
