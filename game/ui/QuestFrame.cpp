/*
 * Runs the quest screen around `shown`, the chosen period. ShowPeriod sets it, paints the tab,
 * reloads the list and starts the count-down; the scroll list then asks back for the row count,
 * the height and the rows, which come from the record's list of that period. OnShow has to make
 * the frame the list's source before ShowPeriod reloads it. Quests are brought up to date on a
 * show, at the end of a count-down and when Update sees the wall clock moved, while OnQuestUpdate
 * reloads the rows.
 */
#include "game/ui/QuestFrame.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollList.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/RecordTime.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/QuestView.hpp"
#include "game/ui/TabButtons.hpp"
#include "game/ui/widgets/CountDown.hpp"

namespace game {

namespace {

// Does nothing without a data manager or a record; the screen then opens with an empty list.
void BringQuestsUpToDate() {
    DataManager* data = DataManager::Find();
    if (PlayerData* player = data ? data->PlayerData() : nullptr) player->GetUpDateQuest();
}

}  // namespace

void QuestFrame::ReadFields(const engine::AuthoredValues& values) {
    if (values.Has("questViewPref")) {
        const std::string name = values.String("questViewPref");
        questViewPref = engine::LoadTemplate(name);
        if (!questViewPref) engine::Log::Error("[QuestFrame] unknown row template \"" + name + "\"");
    }
}

void QuestFrame::Awake() {
    FrameBase::Awake();
    engine::GameObject& root = gameObject();
    if (!myScroller) myScroller = FindNamed<engine::ScrollList>(root, "myScroller");
    if (!btnDay) btnDay = FindNamed<engine::Button>(root, "btnDay");
    if (!btnWeek) btnWeek = FindNamed<engine::Button>(root, "btnWeek");
    if (!btnMonth) btnMonth = FindNamed<engine::Button>(root, "btnMonth");
    if (!countDown) countDown = FindNamed<CountDown>(root, "countDown");
    Bind(btnDay, QuestPeriod::Day);
    Bind(btnMonth, QuestPeriod::Month);
    Bind(btnWeek, QuestPeriod::Week);
    // One row made now gives the height of every row; the list gets it as its first row.
    if (const engine::Template* row = questViewPref.Get()) {
        engine::ScrollList* list = myScroller.Get();
        engine::GameObject& made = row->Instantiate(list ? &list->Content().transform() : &transform());
        // Without a template or a RectTransform on the copy, `hightCell` keeps the value it had, 0
        // unless set.
        if (const auto* rect = made.GetComponent<engine::RectTransform>()) hightCell = rect->SizeDelta().y;
        made.SetActive(false);
        spareRow = engine::Ref<engine::GameObject>(&made);
    }
}

void QuestFrame::OnEnable() {
    EventDispatcher::AddListener<EventKey::QuestUpdate, QuestFrame>(this, &QuestFrame::OnQuestUpdate);
}

void QuestFrame::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::QuestUpdate, QuestFrame>(this, &QuestFrame::OnQuestUpdate);
    // Stops the clock check in Update until StartCountDown has taken new start times; the old ones
    // would be out of date when the frame is enabled again.
    counting = false;
}

void QuestFrame::Bind(const engine::Ref<engine::Button>& button, QuestPeriod period) {
    engine::Button* b = button.Get();
    if (!b) return;
    engine::Ref<QuestFrame> self(this);
    // `period` is copied into the listener, so each tab keeps its own.
    b->onClick.AddListener([self, period] {
        if (self) self->ShowPeriod(period);
    });
}

void QuestFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (engine::ScrollList* list = myScroller.Get()) list->SetSource(*this);
    // On every show, not only when the frame is made: the screen may be opened again after midnight.
    BringQuestsUpToDate();
    ShowPeriod(QuestPeriod::Day);
}

engine::Button* QuestFrame::TabOf(QuestPeriod period) const {
    switch (period) {
        case QuestPeriod::Day:
            return btnDay.Get();
        case QuestPeriod::Week:
            return btnWeek.Get();
        case QuestPeriod::Month:
            return btnMonth.Get();
    }
    return nullptr;
}

void QuestFrame::ShowPeriod(QuestPeriod period) {
    // Set first, because the list's callbacks and StartCountDown read `shown` to know which quests
    // and which time they are for.
    shown = period;
    ShowButton(TabOf(period));
    if (engine::ScrollList* list = myScroller.Get()) {
        list->ReloadData();
        list->ScrollToTop();
    }
    StartCountDown();
}

void QuestFrame::ShowButton(const engine::Button* button) {
    ShowChosenTab({btnDay.Get(), btnWeek.Get(), btnMonth.Get()}, button);
}

int QuestFrame::GetNumberOfCells() const {
    const std::vector<QuestSave>* list = lstData();
    return list ? static_cast<int>(list->size()) : 0;
}

float QuestFrame::GetCellViewSize(int) const {
    return hightCell;
}

engine::GameObject& QuestFrame::CreateRow() {
    // The row measured in Awake is handed out once. Clearing the reference keeps the same object
    // from being given to the list as two different rows.
    if (engine::GameObject* spare = spareRow.Get()) {
        spareRow = {};
        return *spare;
    }
    if (const engine::Template* row = questViewPref.Get()) return row->Instantiate();
    // Without a template the list still gets a row object; it shows nothing.
    engine::GameObject& empty = engine::GameObject::Create("QuestView");
    empty.AddComponent<engine::RectTransform>();
    return empty;
}

QuestView* QuestFrame::GetCellView(engine::GameObject& row, int dataIndex) {
    QuestView* view = row.GetComponent<QuestView>();
    if (!view) return nullptr;
    // Rows are reused for other quests, so both the quest and the number are set on every bind.
    view->Bind(shown, dataIndex);
    view->ShowSTT(dataIndex);
    return view;
}

void QuestFrame::OnQuestUpdate(const EventKey::QuestUpdate&) {
    // A renewal rebuilds a list, a claim changes a row: the rows show the record as it is now.
    if (engine::ScrollList* list = myScroller.Get()) list->ReloadData();
}

void QuestFrame::StartCountDown() {
    const QuestMSave* quests = RecordQuests();
    CountDown* label = countDown.Get();
    if (!quests || !label) return;
    // Both start times are taken together with the label's start, since Update compares how far
    // the wall clock and the game time have moved from this moment.
    countStartClock = RecordNow();
    countStartTime = engine::Time::UnscaledTime();
    counting = true;
    engine::Ref<QuestFrame> self(this);
    // The period is fixed in the callback, because the tab may change before the count-down ends;
    // OnCountDownEnd renews nothing for a period that is no longer shown.
    const QuestPeriod period = shown;
    label->Show(TimeLeftOf(*quests, period), [self, period] {
        if (self) self->OnCountDownEnd(period);
    });
}

// If the wall clock still leaves time when the label reaches its end, nothing is renewed and the
// count-down starts again with what is left.
void QuestFrame::OnCountDownEnd(QuestPeriod period) {
    counting = false;
    QuestMSave* quests = RecordQuests();
    if (!quests || period != shown) return;
    // The count-down runs on game time; the wall clock decides whether the period is over.
    if (TimeLeftOf(*quests, period).TotalSeconds() <= 0) RenewPeriod(*quests, period);
    StartCountDown();
}

void QuestFrame::Update() {
    if (!counting) return;
    // If 60 s were counted while the wall clock moved 3660 s, the two are 3600 apart and the count
    // starts again. The cast drops fractions: 60.9 s counts as 60, and against 61 on the clock
    // that is 1, within the slack. StartCountDown takes new start times, so one clock change is
    // not handled again on the next update.
    const auto counted = static_cast<int64_t>(engine::Time::UnscaledTime() - countStartTime);
    const int64_t passed = (RecordNow() - countStartClock).TotalSeconds();
    if (std::llabs(passed - counted) <= CLOCK_SLACK) return;
    // The wall clock was moved (either way): renew what is due, then count from the new time.
    BringQuestsUpToDate();
    StartCountDown();
}

}  // namespace game
