/*
 * Fills four lists from asset folders and answers lookups by scanning them. Each Load method
 * passes its folder and reader function to LoadFolder, which appends the usable records through
 * the matching Add overload. The lists keep load order, and lookups depend on it: it decides which
 * of several entries with one id is found, and which level template is the fallback.
 */
#include "game/data/Catalogue.hpp"

#include <string>

#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"
#include "game/data/AssetIssues.hpp"
#include "game/data/LevelGameReader.hpp"

namespace game {
namespace {

// Reads every asset of `folder` with `read` and hands each usable record to `add`.
template <class Read, class AddFn>
void LoadFolder(engine::Resources& resources, std::string_view folder, AssetIssues* issues, Read read,
                AddFn add) {
    for (const engine::Asset* asset : resources.LoadAll(folder)) {
        // Fresh for each asset; the reader puts the reason here when it returns no record.
        std::string unusable;
        auto record = read(*asset, issues, unusable);
        if (!record) {
            engine::Log::Error("[DATA] " + asset->name + ".json: " + unusable + "; skipped");
            if (issues) issues->Add(asset->name, unusable + "; skipped");
            // One unusable asset does not stop the rest of the folder from loading.
            continue;
        }
        add(std::move(record));
    }
}

}  // namespace

void Catalogue::LoadItemData(engine::Resources& resources, AssetIssues* issues) {
    // The record type that the reader returns selects the Add overload.
    LoadFolder(resources, ITEMS_PATH, issues, ReadItemData, [this](auto r) { Add(std::move(r)); });
}

void Catalogue::LoadLevelGame(engine::Resources& resources, AssetIssues* issues) {
    LoadFolder(resources, LEVELGAMES_PATH, issues, ReadLevelGameTemplate,
               [this](auto r) { Add(std::move(r)); });
}

void Catalogue::LoadChars(engine::Resources& resources, AssetIssues* issues) {
    LoadFolder(resources, CHARBASE_PATH, issues, ReadCharTemplate, [this](auto r) { Add(std::move(r)); });
}

void Catalogue::LoadQuestData(engine::Resources& resources, AssetIssues* issues) {
    LoadFolder(resources, QUEST_PATH, issues, ReadQuestData, [this](auto r) { Add(std::move(r)); });
}

const ItemData* Catalogue::GetItemDataByID(ItemID itemID) const {
    for (const auto& item : lstItem_) {
        if (item->itemID == itemID) return item.get();
    }
    return nullptr;
}

// Takes the first match, while GetCharByCharID takes the last, so the two can return different
// templates when an id occurs twice.
const CharTemplate* Catalogue::FirstCharByID(CharID id) const {
    for (const auto& ch : lstCharBase_) {
        if (ch->charID == id) return ch.get();
    }
    return nullptr;
}

const CharTemplate* Catalogue::GetCharByCharID(CharID id) const {
    // Scans backwards so that the template loaded last wins.
    for (auto it = lstCharBase_.rbegin(); it != lstCharBase_.rend(); ++it) {
        if ((*it)->charID == id) return it->get();
    }
    // One fallback only: a catalogue without ENEMY0_0 must not recurse forever.
    return id == CharID::ENEMY0_0 ? nullptr : GetCharByCharID(CharID::ENEMY0_0);
}

// Uses the same first match as GetDataByCharID and has no ENEMY0_0 fallback, so an unknown id
// gives no rule.
std::optional<CharRule> Catalogue::GetCharRule(CharID id) const {
    const CharTemplate* tpl = FirstCharByID(id);
    if (!tpl) return std::nullopt;
    return tpl->Rule();
}

// GetDataByCharID calls this when the first template of the id is not of the requested class, and
// then returns null.
void Catalogue::ReportWrongClass(const CharTemplate& found, std::string_view wanted) {
    engine::Log::Error("[DATA] The template " + found.name + " of " + ToString(found.charID) + " is a " +
                       std::string(found.ClassName()) + ", not a " + std::string(wanted));
}

const QuestData* Catalogue::GetQuestDataByQuestID(QuestID questID) const {
    for (const auto& quest : lstQuestData_) {
        if (quest->questID == questID) return quest.get();
    }
    engine::Log::Warning("dont fint QuestData");
    return nullptr;
}

const LevelGameTemplate* Catalogue::GetLevelGameByLevel(int level) const {
    const int count = static_cast<int>(lstLevelGame_.size());
    // The cycle needs at least one template past the first three; below that `count - 3` would be zero or
    // negative, so a level past the catalogue finds no template.
    if (level >= count && count > FIRST_REPEATED_LEVEL) {
        // With 10 templates the cycle covers 3 to 9: level 10 gives 3 + 0 % 7 = 3, level 16 gives
        // 9 and level 17 gives 3 again.
        level = FIRST_REPEATED_LEVEL + (level - count) % (count - FIRST_REPEATED_LEVEL);
    }
    // Compares the number stored in each template, not its position, so a gap in the numbering
    // leads to the fallback below.
    for (const auto& tpl : lstLevelGame_) {
        if (tpl->level == level) return tpl.get();
    }
    // This is a position in load order, so the list must hold at least five templates, whatever
    // their numbers are.
    if (lstLevelGame_.size() > FALLBACK_LEVEL_POSITION) return lstLevelGame_[FALLBACK_LEVEL_POSITION].get();
    engine::Log::Error("[DATA] No level template for level " + std::to_string(level) +
                       ": the catalogue holds " + std::to_string(count) +
                       " templates, at least 5 are needed");
    return nullptr;
}

}  // namespace game
