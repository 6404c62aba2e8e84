#pragma once
// QuestPeriod: the three quest lists the quest screen shows, one tab each, and where each lives.

#include <vector>

#include "engine/platform/TimeSpan.hpp"
#include "game/data/QuestSave.hpp"

namespace game {

struct QuestMSave;

/// The quest screen's tabs, in their order on the screen.
enum class QuestPeriod { Day, Week, Month };

/// The player record's quest lists, or none without a data manager or a record.
QuestMSave* RecordQuests();
/// The record's list of `period`, or none.
std::vector<QuestSave>* QuestListOf(QuestPeriod period);
/// The time left until the period's list is renewed (negative once it is overdue).
engine::TimeSpan TimeLeftOf(const QuestMSave& quests, QuestPeriod period);
/// Renews the period's list now: GetNewQuestDay, GetNewQuestWeek(LstQuestWeek, 1) or
/// GetNewQuestMonth(LstQuestMonth, 2).
void RenewPeriod(QuestMSave& quests, QuestPeriod period);

}  // namespace game
