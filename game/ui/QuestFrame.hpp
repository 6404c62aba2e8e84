#pragma once
// QuestFrame: the quest screen: the daily, weekly and monthly quests in a scrolling list, one tab each, with
// the time left until the shown list is renewed.

#include <functional>

#include "engine/object/Ref.hpp"
#include "engine/object/Template.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/ui/ScrollListSource.hpp"
#include "game/core/EventKey.hpp"
#include "game/data/QuestSave.hpp"
#include "game/ui/FrameBase.hpp"
#include "game/ui/QuestPeriod.hpp"

namespace engine {
class Button;
class GameObject;
class ScrollList;
}  // namespace engine

namespace game {

class CountDown;
class QuestView;

/// Every show brings the record's quests up to date (PlayerData::GetUpDateQuest) and opens the daily tab,
/// scrolled to the top. The list's rows are `questViewPref` copies that the scroll list reuses. When the
/// shown period's count-down ends, that period is renewed, and every QuestUpdate (a renewal, a claim)
/// shows the list again, so a row never shows a quest that has been replaced. While the screen is shown it
/// follows the wall clock: when the clock is moved, the periods are brought up to date and the count-down
/// starts again from the new time.
class QuestFrame : public FrameBase, public engine::ScrollListSource {
public:
    /// How far (seconds) the wall clock may run apart from the count-down before it counts again.
    static constexpr int CLOCK_SLACK = 2;

    // Authored.
    engine::Ref<engine::ScrollList> myScroller;
    engine::Ref<const engine::Template> questViewPref;
    engine::Ref<engine::Button> btnDay;
    engine::Ref<engine::Button> btnWeek;
    engine::Ref<engine::Button> btnMonth;
    engine::Ref<CountDown> countDown;
    /// The row height: the row template's height, taken when the frame wakes.
    float hightCell = 0;

    void OnShow(std::function<void()> onCompleted, bool instant) override;
    /// Shows the period's quests from the top, paints its tab and starts its count-down.
    void ShowPeriod(QuestPeriod period);
    /// Paints the tabs: `button` black with white text, the other two white with black text.
    void ShowButton(const engine::Button* button);
    QuestPeriod ShownPeriod() const { return shown; }
    /// The quests shown: the record's list of the shown period (none without a record).
    std::vector<QuestSave>* lstData() const { return QuestListOf(shown); }

    int GetNumberOfCells() const;
    float GetCellViewSize(int dataIndex) const;
    /// The row `row` showing the quest at `dataIndex` with its number.
    QuestView* GetCellView(engine::GameObject& row, int dataIndex);

    // The scroll list's source.
    int Count() override { return GetNumberOfCells(); }
    float RowHeight(int index) override { return GetCellViewSize(index); }
    engine::GameObject& CreateRow() override;
    void BindRow(engine::GameObject& row, int index) override { GetCellView(row, index); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ReadFields(const engine::AuthoredValues& values) override;

private:
    void Bind(const engine::Ref<engine::Button>& button, QuestPeriod period);
    engine::Button* TabOf(QuestPeriod period) const;
    void StartCountDown();
    void OnCountDownEnd(QuestPeriod period);
    void OnQuestUpdate(const EventKey::QuestUpdate&);

    QuestPeriod shown = QuestPeriod::Day;
    engine::Ref<engine::GameObject> spareRow;  // the row measured for hightCell, handed out first
    bool counting = false;
    engine::DateTime countStartClock;  // the wall clock when the count-down started
    double countStartTime = 0;         // unscaled game time then
};

}  // namespace game
