#include "game/data/QuestMSave.hpp"

#include <cstddef>
#include <initializer_list>
#include <random>
#include <string>

#include "engine/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/Extentions.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/RecordTime.hpp"

namespace game {
namespace {

constexpr int WEEK_DAYS = 7;
// A month is a fixed 30 days here, not a calendar month.
constexpr int MONTH_DAYS = 30;

std::vector<QuestSave> ListOf(std::initializer_list<QuestID> kinds, int level) {
    std::vector<QuestSave> list;
    list.reserve(kinds.size());
    for (QuestID kind : kinds) list.emplace_back(kind, level, 0, false, CharID::NONE);
    return list;
}

// Achievements (201 and up) have a list of their own, and no event advances them: in a daily, weekly or
// monthly list nothing could ever finish one.
bool IsAchievement(QuestID kind) {
    return static_cast<int>(kind) >= static_cast<int>(QuestID::PASSLEVEL_500);
}

// Every kind of the quest catalogue, in catalogue order, but the two that head each periodic list and the
// achievements.
std::vector<QuestID> OtherCatalogueKinds() {
    std::vector<QuestID> kinds;
    if (const DataManager* manager = DataManager::Instance()) {
        for (const auto& quest : manager->LstQuestData()) {
            const QuestID kind = quest->questID;
            if (kind != QuestID::LOGIN && kind != QuestID::WATCHADS && !IsAchievement(kind)) {
                kinds.push_back(kind);
            }
        }
    }
    return kinds;
}

// A renewal the player would miss after a crash (a new draw, a new week): the data manager writes its record
// at the end of the frame. Quest lists it does not hold (a copy, a test's own) ask nothing.
void NoteChange(const QuestMSave& quests) {
    if (!engine::Engine::HasCurrent()) return;
    DataManager* manager = DataManager::Find();
    const PlayerData* held = manager ? manager->LoadedPlayerData() : nullptr;
    if (held && &held->QuestMSave == &quests) manager->MarkChanged();
}

// A stamp after today means the clock went back past the day a list was made. Counting on from that day
// would keep a daily list for two days and show a count-down longer than its period, so the period starts
// again today, keeping its quests and their progress. True when the stamp changed.
bool RestampIfInFuture(std::string& stamp, engine::DateTime today) {
    if (ParseDateText(stamp) <= today) return false;
    engine::Log::Warning("[DATA] A quest list made on " + stamp +
                         " is dated after today; its period starts today");
    stamp = ToDateText(today);
    return true;
}

// The list starts with LOGIN and WATCHADS at `level`, all at 0.
void StartPeriodList(std::vector<QuestSave>& lst, int level) {
    lst.clear();
    lst.emplace_back(QuestID::LOGIN, level, 0, false, CharID::NONE);
    lst.emplace_back(QuestID::WATCHADS, level, 0, false, CharID::NONE);
}

}  // namespace

// Steps past the current quest before searching; without that step Settle would stop at the same
// quest again.
QuestSaveRange::iterator& QuestSaveRange::iterator::operator++() {
    ++index_;
    Settle();
    return *this;
}

QuestSaveRange::iterator QuestSaveRange::iterator::operator++(int) {
    iterator before = *this;
    ++*this;
    return before;
}

// Moves forward to the next match, starting with the current position itself. Afterwards the
// iterator either stands on a matching quest or has list_ equal to LISTS and index_ 0, past the
// last list. Empty lists are passed over.
void QuestSaveRange::iterator::Settle() {
    while (list_ < LISTS) {
        const std::vector<QuestSave>& list = *range_->lists_[list_];
        for (; index_ < list.size(); ++index_) {
            if (range_->Matches(list_, list[index_])) return;
        }
        ++list_;
        index_ = 0;
    }
}

QuestSaveRange::iterator QuestSaveRange::begin() const {
    iterator first(this, 0);
    first.Settle();
    return first;
}

// Only the daily list is about a character; weekly and monthly quests match on the kind alone.
bool QuestSaveRange::Matches(std::size_t list, const QuestSave& quest) const {
    return quest.QuestID == questID_ && (list != 0 || quest.charID == charID_);
}

// The kinds are fixed here and do not come from the catalogue. LOGIN has to stay first in the
// periodic lists, because the last step credits whatever quest is in front.
std::vector<QuestSave> QuestMSave::NewPlayerList(Period period) {
    using enum QuestID;
    std::vector<QuestSave> list;
    switch (period) {
        case Period::Day:
            list = ListOf({LOGIN, WATCHADS, LEVEL, KILL}, 0);
            break;
        case Period::Week:
            list = ListOf({LOGIN, WATCHADS, LEVEL, KILL, SPIN, TRAVEL, GETITEM, SPENTGEM, SPENTCOIN}, 1);
            break;
        case Period::Month:
            list = ListOf({LOGIN, WATCHADS, LEVEL, KILL, SPIN, TRAVEL, GETITEM, SPENTGEM, SPENTCOIN}, 2);
            break;
        case Period::Achievement:
            // Returns early: this list has no LOGIN quest, so the login credit below must not
            // reach it.
            return ListOf({PASSLEVEL_500, CLAIM_DAILY, OWN_SKIN}, 0);
    }
    // The first start is the first login of each period.
    list.front().Amount = 1;
    return list;
}

QuestMSave QuestMSave::NewPlayer(engine::DateTime today) {
    QuestMSave quests;
    // Cut to the date, so all three periods start at midnight of the first day.
    quests.strTimeDay = quests.strTimeWeek = quests.strTimeMonth = ToDateText(today.Date());
    return quests;
}

engine::DateTime QuestMSave::DateStart() const {
    return ParseDateText(strTimeDay);
}

void QuestMSave::GetNewQuestDay() {
    strTimeDay = ToDateText(RecordToday());
    StartPeriodList(LstQuestDay, 0);
    std::vector<QuestID> candidates = OtherCatalogueKinds();
    // A catalogue with fewer candidates than the draw asks for gives all it has rather than failing.
    for (int i = 0; i < AMOUNT_QUESTDAY && !candidates.empty(); ++i) {
        engine::Log::Info("newquest" + std::to_string(i));
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        const auto picked = candidates.begin() + static_cast<std::ptrdiff_t>(pick(Extentions::Rng()));
        LstQuestDay.emplace_back(*picked, 0, 0, false, CharID::NONE);
        candidates.erase(picked);
    }
    NoteChange(*this);
    // The renewal itself is a login: the new daily LOGIN quest and the weekly and monthly ones gain 1.
    EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::LOGIN, 1, CharID::NONE));
    EventDispatcher::Dispatch(EventKey::QuestUpdate{});
}

void QuestMSave::GetNewQuestWeek(std::vector<QuestSave>& lst, int level) {
    strTimeWeek = ToDateText(RecordToday());
    NoteChange(*this);
    RebuildPeriodList(lst, level);
}

void QuestMSave::GetNewQuestMonth(std::vector<QuestSave>& lst, int level) {
    strTimeMonth = ToDateText(RecordToday());
    NoteChange(*this);
    RebuildPeriodList(lst, level);
}

// Takes over the whole catalogue, where the daily list draws only some kinds. Old progress is
// dropped with the old entries.
void QuestMSave::RebuildPeriodList(std::vector<QuestSave>& lst, int level) {
    StartPeriodList(lst, level);
    for (QuestID kind : OtherCatalogueKinds()) lst.emplace_back(kind, level, 0, false, CharID::NONE);
    EventDispatcher::Dispatch(EventKey::QuestUpdate{});
}

void QuestMSave::CompareDate() {
    const engine::DateTime today = RecordToday();
    bool restamped = RestampIfInFuture(strTimeDay, today);
    restamped = RestampIfInFuture(strTimeWeek, today) || restamped;
    restamped = RestampIfInFuture(strTimeMonth, today) || restamped;
    if (restamped) NoteChange(*this);
    if (today > DateStart()) GetNewQuestDay();
    if (today - ParseDateText(strTimeWeek) >= engine::TimeSpan::FromDays(WEEK_DAYS)) {
        GetNewQuestWeek(LstQuestWeek, 1);
    }
    if (today - ParseDateText(strTimeMonth) >= engine::TimeSpan::FromDays(MONTH_DAYS)) {
        GetNewQuestMonth(LstQuestMonth, 2);
    }
}

QuestSaveRange QuestMSave::GetQuestSaveByQuestID(game::QuestID questID, CharID charID) {
    // The order of the lists is a rule: Matches takes list 0 as the daily one and compares
    // characters only there. The range points at this record's lists, so it must not outlive the
    // record.
    return QuestSaveRange({&LstQuestDay, &LstQuestWeek, &LstQuestMonth}, questID, charID);
}

engine::TimeSpan QuestMSave::GetTimeCountDown() const {
    // Time left until midnight after the stamped day: 6 hours at 18:00 on that day, and negative
    // once the renewal is overdue.
    return DateStart().AddDays(1) - RecordNow();
}

engine::TimeSpan QuestMSave::TimeCountWeek() const {
    return ParseDateText(strTimeWeek).AddDays(WEEK_DAYS) - RecordNow();
}

engine::TimeSpan QuestMSave::TimeCountMonth() const {
    return ParseDateText(strTimeMonth).AddDays(MONTH_DAYS) - RecordNow();
}

// Looks at daily quests and achievements only; a finished weekly or monthly quest does not make
// this true.
bool QuestMSave::HasReward() const {
    auto claimable = [](const std::vector<QuestSave>& list) {
        for (const QuestSave& quest : list) {
            if (!quest.Received && quest.FinishQuest()) return true;
        }
        return false;
    };
    return claimable(LstQuestDay) || claimable(LstQuestAchie);
}

}  // namespace game
