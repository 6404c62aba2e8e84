#pragma once
// QuestMSave: the player's four quest lists with the day each periodic list was made, and the rules that
// renew them.

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/DateTime.hpp"
#include "engine/platform/TimeSpan.hpp"
#include "game/data/QuestSave.hpp"

namespace game {

/// The quests one event advances, found while walked (nothing is collected): the daily quests of the event's
/// kind and character, then the weekly and the monthly quests of its kind. Achievements are never in it.
/// Valid while the lists it walks are not resized.
class QuestSaveRange {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QuestSave;
        using difference_type = std::ptrdiff_t;
        using pointer = QuestSave*;
        using reference = QuestSave&;

        iterator() = default;
        QuestSave& operator*() const { return (*range_->lists_[list_])[index_]; }
        QuestSave* operator->() const { return &**this; }
        iterator& operator++();
        iterator operator++(int);
        bool operator==(const iterator& other) const {
            return list_ == other.list_ && index_ == other.index_;
        }

    private:
        friend class QuestSaveRange;
        iterator(const QuestSaveRange* range, std::size_t list) : range_(range), list_(list) {}
        /// Moves on to the next matching quest at or after the current position, or to the end.
        void Settle();

        const QuestSaveRange* range_ = nullptr;
        std::size_t list_ = LISTS;
        std::size_t index_ = 0;
    };

    iterator begin() const;
    iterator end() const { return iterator(this, LISTS); }

private:
    friend struct QuestMSave;
    static constexpr std::size_t LISTS = 3;
    QuestSaveRange(std::array<std::vector<QuestSave>*, LISTS> lists, game::QuestID questID, CharID charID)
        : lists_(lists), questID_(questID), charID_(charID) {}
    bool Matches(std::size_t list, const QuestSave& quest) const;

    std::array<std::vector<QuestSave>*, LISTS> lists_;
    game::QuestID questID_;
    CharID charID_;
};

/// Daily, weekly, monthly and achievement quests. Renewals draw on the quest catalogue of the DataManager
/// and read the engine's clock; a default QuestMSave holds the lists of a new player with empty stamps.
struct QuestMSave {
    /// How many daily quests are drawn at random; not stored.
    static constexpr int AMOUNT_QUESTDAY = 3;

    std::string strTimeDay;    // the day the daily list was made
    std::string strTimeWeek;   // the day the weekly list was made
    std::string strTimeMonth;  // the day the monthly list was made
    std::vector<QuestSave> LstQuestDay = NewPlayerList(Period::Day);
    std::vector<QuestSave> LstQuestWeek = NewPlayerList(Period::Week);
    std::vector<QuestSave> LstQuestMonth = NewPlayerList(Period::Month);
    std::vector<QuestSave> LstQuestAchie = NewPlayerList(Period::Achievement);

    /// A new player's lists, every stamp `today`.
    static QuestMSave NewPlayer(engine::DateTime today);

    /// The date of strTimeDay.
    engine::DateTime DateStart() const;

    /// A new daily list: LOGIN, WATCHADS and AMOUNT_QUESTDAY other kinds drawn from the catalogue (as many as
    /// it has when fewer; never an achievement), then the LOGIN quest event and QuestUpdate.
    void GetNewQuestDay();
    /// `lst` rebuilt at `level` (LOGIN, WATCHADS, then every other catalogue kind but the achievements),
    /// strTimeWeek today, QuestUpdate.
    void GetNewQuestWeek(std::vector<QuestSave>& lst, int level);
    /// As GetNewQuestWeek, stamping strTimeMonth.
    void GetNewQuestMonth(std::vector<QuestSave>& lst, int level);
    /// Renews each period that is due: the day after strTimeDay, 7 days after strTimeWeek, 30 after
    /// strTimeMonth. A stamp after today (the clock was moved back) becomes today first, keeping its list.
    /// Renewals and such a change ask the data manager to write the record it holds.
    void CompareDate();

    /// The quests an event of `questID` for `charID` advances.
    QuestSaveRange GetQuestSaveByQuestID(game::QuestID questID, CharID charID);

    /// Until the daily renewal (DateStart + 1 day - now).
    engine::TimeSpan GetTimeCountDown() const;
    /// Until the weekly renewal (strTimeWeek + 7 days - now).
    engine::TimeSpan TimeCountWeek() const;
    /// Until the monthly renewal (strTimeMonth + 30 days - now).
    engine::TimeSpan TimeCountMonth() const;

    /// A daily quest or an achievement is finished and not claimed (weekly and monthly ones do not count).
    bool HasReward() const;

    bool operator==(const QuestMSave&) const = default;

private:
    enum class Period { Day, Week, Month, Achievement };
    static std::vector<QuestSave> NewPlayerList(Period period);
    /// `lst` rebuilt at `level` with LOGIN, WATCHADS and every other catalogue kind, then QuestUpdate.
    static void RebuildPeriodList(std::vector<QuestSave>& lst, int level);
};

}  // namespace game
