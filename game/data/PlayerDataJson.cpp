/*
 * Turns the player record into JSON and back through a single visitor, so both directions share
 * the same keys, order and list limits. Each overload of Fields names one record type's members to
 * the visitor `v`, and a member that is itself a record, such as QuestMSave, leads on to that
 * type's overload. Writing walks a const record, while reading fills a copy of `base`, so whatever
 * the text leaves out keeps the base's value.
 */
#include "game/data/PlayerDataJson.hpp"

#include <nlohmann/json.hpp>

#include "engine/platform/RecordFields.hpp"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using engine::record::Of;

// The one field list of "GameData.dat": the writer and the reader both walk it, in file order.
struct Fields {
    template <class V, Of<ItemStack> R>
    void operator()(V& v, R& stack) const {
        ItemStackFields(v, stack);
    }
    template <class V, Of<QuestSave> R>
    void operator()(V& v, R& quest) const {
        v("QuestID", quest.QuestID);
        v("levelQuest", quest.levelQuest);
        v("Amount", quest.Amount);
        v("Received", quest.Received);
        v("charID", quest.charID);
    }
    template <class V, Of<SpinSave> R>
    void operator()(V& v, R& spin) const {
        v("str_timeStart", spin.str_timeStart);
    }
    template <class V, Of<SaveDailyReward> R>
    void operator()(V& v, R& daily) const {
        v("dayClaim", daily.dayClaim, MAX_RECORD_CLAIMS);
    }
    template <class V, Of<QuestMSave> R>
    void operator()(V& v, R& quests) const {
        v("strTimeDay", quests.strTimeDay);
        v("strTimeWeek", quests.strTimeWeek);
        v("strTimeMonth", quests.strTimeMonth);
        v("LstQuestDay", quests.LstQuestDay, MAX_RECORD_QUESTS);
        v("LstQuestWeek", quests.LstQuestWeek, MAX_RECORD_QUESTS);
        v("LstQuestMonth", quests.LstQuestMonth, MAX_RECORD_QUESTS);
        v("LstQuestAchie", quests.LstQuestAchie, MAX_RECORD_QUESTS);
    }
    template <class V, Of<PlayerData::SaveTime> R>
    void operator()(V& v, R& time) const {
        v("firstTime", time.firstTime);
        v("lastTimeOnline", time.lastTimeOnline);
        v("dayOnline", time.dayOnline);
    }
    template <class V, Of<PlayerData> R>
    void operator()(V& v, R& data) const {
        // The keys are the stored names: after renaming one, an older file's value counts as an
        // unknown field and the base's value stands in. ordered_json keeps this call order in the
        // output.
        v("Level", data.Level);
        v("Eventory", data.Eventory, MAX_RECORD_STACKS);
        v("SaveADShop", data.SaveADShop, MAX_RECORD_STACKS);
        v("SpinSave", data.SpinSave);
        v("DailyRewardSave", data.DailyRewardSave);
        v("QuestMSave", data.QuestMSave);
        v("SkinID", data.SkinID);
        v("lstIDRoom", data.lstIDRoom);
        v("saveTime", data.saveTime);
        v("ShowCreative", data.ShowCreative);
        v("RateApp", data.RateApp);
        v("TurnWatchReward", data.TurnWatchReward);
    }
};

}  // namespace

std::string WritePlayerData(const PlayerData& data) {
    return engine::record::WriteObject<Json>(Fields{}, data, 4);
}

std::string WritePlayerDataCompact(const PlayerData& data) {
    // With nlohmann a negative indent means one line, while 0 would still break lines.
    return engine::record::WriteObject<Json>(Fields{}, data, -1);
}

Json PlayerDataToJson(const PlayerData& data) {
    return engine::record::ToJson<Json>(Fields{}, data);
}

std::optional<PlayerData> ReadPlayerData(std::string_view text, const PlayerData& base, std::string* error,
                                         engine::RecordIssues* issues) {
    // With a new player's `base`, {"Level": 7} gives Level 7 and leaves the inventory at one
    // Skin_00 and 10 COIN.
    PlayerData data = base;
    engine::RecordParse parsed = engine::record::ReadObject<Json>(text, Fields{}, data);
    if (!parsed.parsed) {
        if (error) *error = std::move(parsed.error);
        return std::nullopt;
    }
    // A field that does not fit does not fail the read: the record is returned all the same.
    if (issues) *issues = std::move(parsed.issues);
    return data;
}

}  // namespace game
