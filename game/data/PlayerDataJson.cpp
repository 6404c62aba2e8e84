#include "game/data/PlayerDataJson.hpp"

#include <climits>
#include <cstdint>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.hpp"
#include "engine/object/FindObject.hpp"
#include "game/data/DataManager.hpp"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// ---- Writing: one function per record, fields in file order.

template <class E>
requires std::is_enum_v<E>
int AsInt(E value) {
    return static_cast<int>(value);
}

Json ToJson(const ItemStack& stack) {
    Json j = Json::object();
    j["itemID"] = AsInt(stack.itemID);
    j["amount"] = stack.amount;
    return j;
}

Json ToJson(const QuestSave& quest) {
    Json j = Json::object();
    j["QuestID"] = AsInt(quest.QuestID);
    j["levelQuest"] = quest.levelQuest;
    j["Amount"] = quest.Amount;
    j["Received"] = quest.Received;
    j["charID"] = AsInt(quest.charID);
    return j;
}

Json ToJson(int value) {
    return value;
}

template <class T>
Json ToJson(const std::vector<T>& list) {
    Json j = Json::array();
    for (const T& item : list) j.push_back(ToJson(item));
    return j;
}

Json ToJson(const SpinSave& spin) {
    Json j = Json::object();
    j["str_timeStart"] = spin.str_timeStart;
    return j;
}

Json ToJson(const SaveDailyReward& daily) {
    Json j = Json::object();
    j["dayClaim"] = ToJson(daily.dayClaim);
    return j;
}

Json ToJson(const QuestMSave& quests) {
    Json j = Json::object();
    j["strTimeDay"] = quests.strTimeDay;
    j["strTimeWeek"] = quests.strTimeWeek;
    j["strTimeMonth"] = quests.strTimeMonth;
    j["LstQuestDay"] = ToJson(quests.LstQuestDay);
    j["LstQuestWeek"] = ToJson(quests.LstQuestWeek);
    j["LstQuestMonth"] = ToJson(quests.LstQuestMonth);
    j["LstQuestAchie"] = ToJson(quests.LstQuestAchie);
    return j;
}

Json ToJson(const PlayerData::SaveTime& time) {
    Json j = Json::object();
    j["firstTime"] = time.firstTime;
    j["lastTimeOnline"] = time.lastTimeOnline;
    j["dayOnline"] = time.dayOnline;
    return j;
}

Json ToJson(const PlayerData& data) {
    Json j = Json::object();
    j["Level"] = data.Level;
    j["Eventory"] = ToJson(data.Eventory);
    j["SaveADShop"] = ToJson(data.SaveADShop);
    j["SpinSave"] = ToJson(data.SpinSave);
    j["DailyRewardSave"] = ToJson(data.DailyRewardSave);
    j["QuestMSave"] = ToJson(data.QuestMSave);
    j["SkinID"] = AsInt(data.SkinID);
    j["lstIDRoom"] = ToJson(data.lstIDRoom);
    j["saveTime"] = ToJson(data.saveTime);
    j["ShowCreative"] = data.ShowCreative;
    j["RateApp"] = data.RateApp;
    j["TurnWatchReward"] = data.TurnWatchReward;
    return j;
}

std::string Dump(const Json& j, int indent) {
    // Texts come from parsed files or our own date forms; replacing bad UTF-8 keeps a save from throwing.
    return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// ---- Reading: each field only when present with the right type; otherwise the value already there stays.

const Json* Field(const Json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// A JSON integer within the int range; 1.5, 1e10 and "3" are not.
bool ReadValue(const Json& v, int& out) {
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT_MAX)) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (v.is_number_integer()) {
        const int64_t i = v.get<int64_t>();
        if (i < INT_MIN || i > INT_MAX) return false;
        out = static_cast<int>(i);
        return true;
    }
    return false;
}

// Identifiers are stored as integers; values that name nothing are kept, so they survive a round trip.
template <class E>
requires std::is_enum_v<E>
bool ReadValue(const Json& v, E& out) {
    int raw = 0;
    if (!ReadValue(v, raw)) return false;
    out = static_cast<E>(raw);
    return true;
}

bool ReadValue(const Json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool ReadValue(const Json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

// Declared ahead: the templates below find them by ordinary lookup, not by argument-dependent lookup.
void ReadRecord(const Json& obj, ItemStack& stack);
void ReadRecord(const Json& obj, QuestSave& quest);
void ReadRecord(const Json& obj, SpinSave& spin);
void ReadRecord(const Json& obj, SaveDailyReward& daily);
void ReadRecord(const Json& obj, QuestMSave& quests);
void ReadRecord(const Json& obj, PlayerData::SaveTime& time);

template <class T>
requires std::is_class_v<T> &&(!std::is_same_v<T, std::string>)bool ReadValue(const Json& v, T& out) {
    if (!v.is_object()) return false;
    ReadRecord(v, out);
    return true;
}

// An array replaces the whole list; an element of the wrong type becomes a default element, so the others
// keep their positions.
template <class T>
bool ReadValue(const Json& v, std::vector<T>& out) {
    if (!v.is_array()) return false;
    out.clear();
    out.reserve(v.size());
    for (const Json& element : v) {
        T item{};
        ReadValue(element, item);
        out.push_back(std::move(item));
    }
    return true;
}

template <class T>
void Read(const Json& obj, const char* key, T& out) {
    if (const Json* v = Field(obj, key)) ReadValue(*v, out);
}

void ReadRecord(const Json& obj, ItemStack& stack) {
    Read(obj, "itemID", stack.itemID);
    Read(obj, "amount", stack.amount);
}

void ReadRecord(const Json& obj, QuestSave& quest) {
    Read(obj, "QuestID", quest.QuestID);
    Read(obj, "levelQuest", quest.levelQuest);
    Read(obj, "Amount", quest.Amount);
    Read(obj, "Received", quest.Received);
    Read(obj, "charID", quest.charID);
}

void ReadRecord(const Json& obj, SpinSave& spin) {
    Read(obj, "str_timeStart", spin.str_timeStart);
}

void ReadRecord(const Json& obj, SaveDailyReward& daily) {
    Read(obj, "dayClaim", daily.dayClaim);
}

void ReadRecord(const Json& obj, QuestMSave& quests) {
    Read(obj, "strTimeDay", quests.strTimeDay);
    Read(obj, "strTimeWeek", quests.strTimeWeek);
    Read(obj, "strTimeMonth", quests.strTimeMonth);
    Read(obj, "LstQuestDay", quests.LstQuestDay);
    Read(obj, "LstQuestWeek", quests.LstQuestWeek);
    Read(obj, "LstQuestMonth", quests.LstQuestMonth);
    Read(obj, "LstQuestAchie", quests.LstQuestAchie);
}

void ReadRecord(const Json& obj, PlayerData::SaveTime& time) {
    Read(obj, "firstTime", time.firstTime);
    Read(obj, "lastTimeOnline", time.lastTimeOnline);
    Read(obj, "dayOnline", time.dayOnline);
}

void ReadRecord(const Json& obj, PlayerData& data) {
    Read(obj, "Level", data.Level);
    Read(obj, "Eventory", data.Eventory);
    Read(obj, "SaveADShop", data.SaveADShop);
    Read(obj, "SpinSave", data.SpinSave);
    Read(obj, "DailyRewardSave", data.DailyRewardSave);
    Read(obj, "QuestMSave", data.QuestMSave);
    Read(obj, "SkinID", data.SkinID);
    Read(obj, "lstIDRoom", data.lstIDRoom);
    Read(obj, "saveTime", data.saveTime);
    Read(obj, "ShowCreative", data.ShowCreative);
    Read(obj, "RateApp", data.RateApp);
    Read(obj, "TurnWatchReward", data.TurnWatchReward);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

std::string WritePlayerData(const PlayerData& data) {
    return Dump(ToJson(data), 4);
}

std::string WritePlayerDataCompact(const PlayerData& data) {
    return Dump(ToJson(data), -1);
}

std::optional<PlayerData> ReadPlayerData(std::string_view text, const PlayerData& base, std::string* error) {
    Json j;
    try {
        j = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        SetError(error, e.what());
        return std::nullopt;
    }
    if (!j.is_object()) {
        SetError(error, "the file does not hold a JSON object");
        return std::nullopt;
    }
    PlayerData data = base;
    ReadRecord(j, data);
    return data;
}

std::string PlayerRecordJson() {
    if (!engine::Engine::HasCurrent()) return "null";
    // Asked at any time: look without the accessor's error line when there is no data manager.
    const DataManager* manager = DataManager::Find();
    const PlayerData* data = manager ? manager->LoadedPlayerData() : nullptr;
    return data ? WritePlayerDataCompact(*data) : "null";
}

}  // namespace game
