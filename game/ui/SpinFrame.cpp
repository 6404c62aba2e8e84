/*
 * Runs the lucky wheel: its idle turn, the free spin with its cool-down, the spin paid by an ad,
 * and the prize. Both kinds of spin meet in DoSpin, which draws a segment and starts a tween whose
 * completion calls OnSpinEnd to pay out. `isWheel` is true from DoSpin to OnSpinEnd and blocks a
 * second spin. Hiding, disabling, pausing and quitting go through SettleSpin, which finishes a
 * running spin at once so that its prize is kept. The cool-down is read from the saved player
 * data, and `canGetFree` remembers what the buttons last showed.
 */
#include "game/ui/SpinFrame.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/FindObject.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/TimeSpan.hpp"
#include "engine/time/Time.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/Extentions.hpp"
#include "game/core/NoticeText.hpp"
#include "game/core/QuestID.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/RecordTime.hpp"
#include "game/services/GameAds.hpp"
#include "game/services/GameEvent.hpp"
#include "game/services/GameTelemetry.hpp"
#include "game/ui/AuthoredReads.hpp"
#include "game/ui/CollectionController.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/ScreenActions.hpp"
#include "game/ui/SpinArrow.hpp"
#include "game/ui/SpinSegments.hpp"
#include "game/ui/widgets/CountDown.hpp"
#include "game/ui/widgets/DisplayObjects.hpp"
#include "game/ui/widgets/ItemReads.hpp"
#include "game/ui/widgets/ItemStackView.hpp"

namespace game {

namespace {

// Indexes into the objects of `obj_FreeSpin`, one of which is active at a time.
constexpr int FREE_BUTTON = 0;
constexpr int FREE_COUNTDOWN = 1;
/// A count-down that is off the wall clock by more than this (seconds) is set again: the clock jumped.
constexpr double CLOCK_JUMP_SECONDS = 1.5;

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (engine::Button* b = button.Get()) b->interactable = interactable;
}

void Notice(std::string_view id) {
    EventDispatcher::Dispatch(EventKey::Notice(id));
}

/// The credit of a prize: the stack in the inventory, and the analytics of what was earned where.
void CreditPrize(const ItemStack& stack) {
    CreditItems({stack});
    GameTelemetry::LogEvent(GameEvent::Create(SpinFrame::EARN_EVENT)
                                .Add("value", stack.amount)
                                .Add("position", SpinFrame::EARN_POSITION));
}

}  // namespace

void SpinFrame::ReadFields(const engine::AuthoredValues& values) {
    lstViewNames = values.StringList("lstView");
    lstReward = ReadItemStacks(values, "lstReward");
    // Without an authored curve the frame keeps the one it has.
    if (std::optional<engine::AnimationCurve> curve = ReadCurve(values, "spinCurve")) spinCurve = *curve;
}

void SpinFrame::Awake() {
    FrameBase::Awake();
    engine::GameObject& root = gameObject();
    if (lstView.empty())
        for (const std::string& name : lstViewNames) {
            engine::Ref<ItemStackView> view = FindNamed<ItemStackView>(root, name);
            if (!view) engine::Log::Error("[SpinFrame] no segment view \"" + name + "\"");
            // A missing view is added as an empty reference too: views and prizes are paired by
            // index, and dropping one would shift every prize after it.
            lstView.push_back(view);
        }
    if (lstView.size() != lstReward.size())
        engine::Log::Warning(
            fmt::format("[SpinFrame] {} segments but {} prizes", lstView.size(), lstReward.size()));
    if (!wheel) wheel = engine::Ref<engine::GameObject>(FindNamedChild(root, "wheel"));
    if (!arrow) arrow = FindNamed<SpinArrow>(root, "arrow");
    if (!obj_FreeSpin) obj_FreeSpin = FindNamed<DisplayObjects>(root, "obj_FreeSpin");
    if (!btn_FreeSpin) btn_FreeSpin = FindNamed<engine::Button>(root, "btn_FreeSpin");
    if (!countDown) countDown = FindNamed<CountDown>(root, "countDown");
    if (!btn_AdsSpin) btn_AdsSpin = FindNamed<engine::Button>(root, "btn_AdsSpin");
    if (!btnHome) btnHome = FindNamed<engine::Button>(root, "btnHome");

    engine::Ref<SpinFrame> self(this);
    if (engine::Button* free = btn_FreeSpin.Get())
        free->onClick.AddListener([self] {
            if (self) self->DoSpinFree();
        });
    if (engine::Button* ads = btn_AdsSpin.Get())
        ads->onClick.AddListener([self] {
            if (self) self->DoSpinAds();
        });
    if (SpinArrow* pointer = arrow.Get()) {
        // The pointer gets its own copy of the list, so this must follow the filling of `lstView`
        // above.
        pointer->segments = lstView;
        pointer->SetCallbackEnter([self] {
            // The pointer has already stored the new segment when it calls this, so Check lights
            // the right one.
            if (self) self->Check();
        });
    }
}

void SpinFrame::OnEnable() {
    EventDispatcher::AddListener(this, &SpinFrame::OnSpinChange);
}

void SpinFrame::OnDisable() {
    EventDispatcher::RemoveListener(this, &SpinFrame::OnSpinChange);
    // The frame going away mid-spin (its scene unloads) must not take the prize with it.
    SettleSpin();
    // What can still run here is the idle turn. This must come after SettleSpin, because stopping
    // a spin without completing it would skip the payout.
    Extentions::CheckKillTween(tween, false);
}

// The result points into the player data, so changes through it alter the save itself; null when
// there is no player.
SpinSave* SpinFrame::Spin() {
    DataManager* data = DataManager::Find();
    PlayerData* player = data ? data->PlayerData() : nullptr;
    return player ? &player->SpinSave : nullptr;
}

SpinFrame::State SpinFrame::ReadState() {
    State state;
    if (const SpinSave* spin = Spin()) {
        state.free = spin->CanGetFree();
        // A reward time already passed gives a negative difference, which is reported as 0.
        state.secondsToFree = std::max<std::int64_t>(0, (spin->TimeGetReward() - RecordNow()).TotalSeconds());
    }
    const SpinFrame* frame = engine::FindObjectOfType<SpinFrame>(true);
    // Without a frame in the scene nothing can be spinning.
    state.spinning = frame && frame->isWheel;
    return state;
}

void SpinFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    for (size_t i = 0; i < lstView.size(); ++i)
        if (ItemStackView* view = lstView[i].Get(); view && i < lstReward.size()) view->Show(lstReward[i]);
    // A spin under way keeps its tween; starting the idle turn would kill it before the prize is
    // paid.
    if (!isWheel) StartIdle();
    if (SpinArrow* pointer = arrow.Get()) pointer->Detect();
    // Called even after Detect, which runs the callback only when the segment changed; this sets
    // the highlights in either case.
    Check();
    ShowBtnFree();
}

void SpinFrame::Hide(std::function<void()> onCompleted, bool instant) {
    // Settled before the base hides the frame, so the prize is credited first; the kill below then
    // stops an idle turn.
    SettleSpin();
    FrameBase::Hide(std::move(onCompleted), instant);
    Extentions::CheckKillTween(tween, false);
}

void SpinFrame::StartIdle() {
    Extentions::CheckKillTween(tween, false);
    isWheel = false;
    engine::GameObject* turning = wheel.Get();
    if (!turning) return;
    // Relative, so the turn starts from wherever the wheel stands. One loop is a full turn of 360
    // degrees, so each restart lands on the same picture, and the linear ease keeps the speed even
    // across it.
    tween = engine::DOLocalRotate(turning->transform(), {0, 0, -360}, IDLE_TURN_SECONDS)
                .SetRelative()
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
}

void SpinFrame::ShowBtnFree() {
    SpinSave* spin = Spin();
    if (!spin) return;
    // A cool-down that starts after now (the clock went back) would hold the free spin for too long.
    const bool restarted = spin->RestartIfInFuture();
    // Update and OnSpinChange compare against this value to notice that the buttons are out of
    // date.
    canGetFree = spin->CanGetFree();
    if (DisplayObjects* choice = obj_FreeSpin.Get())
        choice->Active({canGetFree ? FREE_BUTTON : FREE_COUNTDOWN});
    countEndsAt = 0;
    if (!canGetFree) {
        const engine::TimeSpan left = spin->TimeGetReward() - RecordNow();
        // The end is kept on the engine's running clock, which a change of the wall clock does not
        // move: 600 seconds left at a running time of 100 gives 700. Update compares the two
        // clocks through it.
        countEndsAt = engine::Time::RealtimeSinceStartup() + static_cast<double>(left.TotalSeconds());
        if (CountDown* count = countDown.Get()) {
            engine::Ref<SpinFrame> self(this);
            count->Show(left, [self] {
                // When the count-down ends the state is read afresh, so the button appears only if
                // the save agrees that the spin is due.
                if (self) self->ShowBtnFree();
            });
        }
    }
    // Announced last, when `canGetFree` is up to date: this frame's own OnSpinChange then finds no
    // difference and does not call back into here.
    if (restarted) {
        if (DataManager* data = DataManager::Find()) data->MarkChanged();
        // The quest listener aims its own timer again.
        EventDispatcher::Dispatch(EventKey::SpinChange(false));
    }
}

void SpinFrame::OnSpinChange(const EventKey::SpinChange&) {
    // The comparison also keeps the events sent by this frame from redrawing the buttons again.
    if (const SpinSave* spin = Spin(); spin && spin->CanGetFree() != canGetFree) ShowBtnFree();
}

void SpinFrame::Update() {
    const SpinSave* spin = Spin();
    if (!spin) return;
    // Catches a state that turned without an event, such as a clock set forward past the reward
    // time.
    if (spin->CanGetFree() != canGetFree) {
        ShowBtnFree();
        return;
    }
    if (canGetFree) return;
    const double wallLeft = static_cast<double>((spin->TimeGetReward() - RecordNow()).TotalSeconds());
    const double shownLeft = countEndsAt - engine::Time::RealtimeSinceStartup();
    // Both values normally fall together. If the clock is moved forward a minute with 600 seconds
    // left, the wall says 540 and the count-down 600; the gap of 60 is over the limit and the
    // count-down is set again.
    if (std::fabs(wallLeft - shownLeft) > CLOCK_JUMP_SECONDS) ShowBtnFree();
}

void SpinFrame::DoSpinFree() {
    // Tested before the cool-down is touched, so a press during a spin does not use up the free
    // one.
    if (isWheel) {
        Notice(NoticeText::WHEEL_SPINNING);
        return;
    }
    SpinSave* spin = Spin();
    if (!spin || !spin->CanGetFree()) {
        ShowBtnFree();  // not due (the button was stale): nothing is spun
        return;
    }
    // Written with the prize it leads to, once that is credited.
    spin->SetTimeStart();
    DoSpin();
    // After SetTimeStart, so that the button gives way to the count-down of the new cool-down.
    ShowBtnFree();
    EventDispatcher::Dispatch(EventKey::SpinChange(false));
}

void SpinFrame::DoSpinAds() {
    if (isWheel) {
        Notice(NoticeText::WHEEL_SPINNING);
        return;
    }
    GameAds* ads = GameAds::Find();
    if (!ads) {
        ShowAdNotLoaded();
        return;
    }
    engine::Ref<SpinFrame> self(this);
    ads->ShowRewarded(
        [self](bool earned) {
            // An ad that was not watched to its reward gives the same message as one that could
            // not be shown, and no spin.
            if (!earned) {
                ShowAdNotLoaded();
                return;
            }
            if (!self) return;
            // Tested again because this runs when the ad is over, and a spin may have started
            // since the button was pressed.
            if (self->isWheel) {
                Notice(NoticeText::WHEEL_SPINNING);
                return;
            }
            self->DoSpin();
        },
        GameEvent::Create(AD_EVENT).Add("placement", AD_PLACEMENT), AD_PLACEMENT);
}

void SpinFrame::DoSpin() {
    EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::SPIN, 1, CharID::NONE));
    isWheel = true;
    // The way home is closed for the length of the spin; OnSpinEnd opens it again.
    SetInteractable(btnHome, false);
    // Stopped where it is: completing the endless idle turn would jump the wheel back to where it began.
    Extentions::CheckKillTween(tween, false);
    engine::GameObject* turning = wheel.Get();
    if (!turning) {
        isWheel = false;
        SetInteractable(btnHome, true);
        return;
    }
    // The wheel is snapped before the tween is created, so the spin starts from the snapped angle.
    TargetCell();
    targetSegment = DrawSegment(static_cast<int>(lstView.size()), Extentions::Rng());
    engine::Ref<SpinFrame> self(this);
    // Unlike the idle turn this one is not relative: the angle is where the wheel ends, worked out
    // from the drawn segment.
    tween = engine::DOLocalRotate(turning->transform(), {0, 0, SpinTargetAngle(targetSegment)}, SPIN_SECONDS)
                .SetEase(spinCurve)
                .OnComplete([self] {
                    // Reached at the natural end of the spin and also from SettleSpin, which
                    // completes the tween early.
                    if (self) self->OnSpinEnd();
                });
}

void SpinFrame::TargetCell() {
    engine::GameObject* turning = wheel.Get();
    if (!turning) return;
    engine::Transform& t = turning->transform();
    engine::Vec3 angles = t.LocalEulerAngles();
    const engine::Vec3 before = angles;
    // The angle is normalised first, so the snap works on one range however far the wheel has
    // turned.
    const float z = NormalizeAngle(angles.z);
    angles.z = SnapSpinAngle(z);
    engine::Log::Debug(fmt::format("AngleSpin:({}, {}, {})vs{}vs({}, {}, {})", before.x, before.y, before.z,
                                   std::fmod(z, SPIN_SEGMENT_DEGREES), angles.x, angles.y, angles.z));
    t.SetLocalEulerAngles(angles);
}

void SpinFrame::Check() {
    // With no arrow or no segment under it this is null, which matches no view, so all highlights
    // go transparent.
    const ItemStackView* lit = arrow ? arrow->ViewCol() : nullptr;
    for (const engine::Ref<ItemStackView>& segment : lstView) {
        ItemStackView* view = segment.Get();
        if (!view) continue;
        if (engine::UIImage* highlight = SegmentHighlight(*view))
            highlight->color = engine::Color(1, 1, 0, view == lit ? 1.0f : 0.0f);
    }
}

void SpinFrame::OnSpinEnd() {
    SpinArrow* pointer = arrow.Get();
    // The wheel may have jumped to its end (a settled spin): the pointer looks again before it is read.
    if (pointer) pointer->Detect();
    ItemStack prize;
    ItemStackView* won = pointer ? pointer->ViewCol() : nullptr;
    if (won) {
        // The segment under the pointer decides the prize, so the player gets what the wheel
        // shows; the drawn segment is used only when the pointer has none.
        prize = won->Model();
    } else if (targetSegment >= 0 && static_cast<size_t>(targetSegment) < lstReward.size()) {
        prize = lstReward[static_cast<size_t>(targetSegment)];
    }
    // Both are reset before the returns below, so an empty prize or a missing fly-in cannot leave
    // the frame locked. No idle turn starts here: the wheel rests on its result until the next
    // spin or the next OnShow.
    SetInteractable(btnHome, true);
    isWheel = false;
    if (prize.amount <= 0) return;
    // While settling, the credit is made directly, so that it is in the inventory when SettleSpin
    // saves.
    if (settling) {
        CreditPrize(prize);
        return;
    }
    CollectionController* flyIn = CollectionController::Find();
    if (!flyIn) {
        CreditPrize(prize);
        return;
    }
    const engine::GameObject* from = won ? &won->gameObject() : &gameObject();
    // The prize flies from the segment's icon if it has one, otherwise from the segment, and from
    // the frame itself when no segment was found.
    if (won && won->icon) from = &won->icon->gameObject();
    // The prize is captured by value, so the credit at the end of the flight does not need this
    // frame.
    flyIn->StartCollection(prize, ScreenPointOf(from), [prize] { CreditPrize(prize); });
}

void SpinFrame::SettleSpin() {
    // OnSpinEnd clears the flag, so when several of the closing calls follow each other the prize
    // is paid once.
    if (!isWheel) return;
    settling = true;
    // Killing with completion jumps the wheel to its end and runs OnSpinEnd inside this call,
    // which is why `settling` is set just around it.
    tween.Kill(true);
    settling = false;
    // Saved after the credit, so the started cool-down and its prize are written together.
    if (DataManager* data = DataManager::Find()) data->SaveData();
}

void SpinFrame::OnApplicationPause(bool paused) {
    // A paused app may be ended by the system without further notice, so the spin is settled now;
    // on resuming there is nothing to do.
    if (paused) SettleSpin();
}

void SpinFrame::OnApplicationQuit() {
    SettleSpin();
}

}  // namespace game
