/*
 * Turns a quest period into the matching list of the player record, its countdown and the call
 * that renews it. The record is looked up afresh for each request, so nothing here holds on to it
 * between calls, and a missing data manager or player gives null.
 */
#include "game/ui/QuestPeriod.hpp"

#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/QuestMSave.hpp"

namespace game {

QuestMSave* RecordQuests() {
    DataManager* data = DataManager::Find();
    PlayerData* player = data ? data->PlayerData() : nullptr;
    return player ? &player->QuestMSave : nullptr;
}

// The pointer leads to the record's own vector, so a change made through it changes the record,
// and element addresses taken from it last only until the list is rebuilt.
std::vector<QuestSave>* QuestListOf(QuestPeriod period) {
    QuestMSave* quests = RecordQuests();
    if (!quests) return nullptr;
    switch (period) {
        case QuestPeriod::Day:
            return &quests->LstQuestDay;
        case QuestPeriod::Week:
            return &quests->LstQuestWeek;
        case QuestPeriod::Month:
            return &quests->LstQuestMonth;
    }
    return nullptr;
}

engine::TimeSpan TimeLeftOf(const QuestMSave& quests, QuestPeriod period) {
    switch (period) {
        case QuestPeriod::Day:
            return quests.GetTimeCountDown();
        case QuestPeriod::Week:
            return quests.TimeCountWeek();
        case QuestPeriod::Month:
            return quests.TimeCountMonth();
    }
    return {};
}

void RenewPeriod(QuestMSave& quests, QuestPeriod period) {
    switch (period) {
        case QuestPeriod::Day:
            quests.GetNewQuestDay();
            return;
        case QuestPeriod::Week:
            quests.GetNewQuestWeek(quests.LstQuestWeek, 1);
            return;
        case QuestPeriod::Month:
            quests.GetNewQuestMonth(quests.LstQuestMonth, 2);
            return;
    }
}

}  // namespace game
