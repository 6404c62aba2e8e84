#pragma once
// SpinFrame: the lucky wheel: a free spin every 30 minutes, more for a rewarded ad, a 5-second spin to a
// segment drawn at random and its prize flown to the counters.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/Ref.hpp"
#include "engine/tween/AnimationCurve.hpp"
#include "engine/tween/Tween.hpp"
#include "game/core/EventKey.hpp"
#include "game/data/ItemStack.hpp"
#include "game/ui/FrameBase.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class CountDown;
class DisplayObjects;
class ItemStackView;
class SpinArrow;
struct SpinSave;

/// Shown, the wheel turns slowly (a turn in 50 s) and offers the free spin or the count-down to it. A spin
/// (free: the cool-down starts again; for a watched ad: the cool-down is left alone) advances spin quests,
/// draws a segment, each as likely, and turns the wheel there along `spinCurve` in 5 s, at least four turns;
/// the prize is the segment under the pointer then, flown from that segment to the counters and credited
/// on landing ("coin_earn", "spin_panel"). The way out (`btnHome`) waits while the wheel turns; asking for
/// another spin then gives the notice "The wheel is spinning !".
///
/// The free spin follows the wall clock: when it moves (the device clock set forward or back) the button
/// and the count-down follow within a frame. A spin that the app leaves (paused, quit, the frame gone)
/// before the wheel stops is paid at once and saved, so a spin taken is never a prize lost.
class SpinFrame : public FrameBase {
public:
    static constexpr float SPIN_SECONDS = 5;
    static constexpr float IDLE_TURN_SECONDS = 50;
    static constexpr const char* AD_PLACEMENT = "DoSpinAds";
    static constexpr const char* AD_EVENT = "rewarded_video";
    static constexpr const char* EARN_EVENT = "coin_earn";
    static constexpr const char* EARN_POSITION = "spin_panel";

    /// What scripts read of the wheel.
    struct State {
        bool free = false;
        std::int64_t secondsToFree = 0;
        bool spinning = false;
    };

    // Authored (objects are those of these names below the frame; `lstView` lists names).
    std::vector<engine::Ref<ItemStackView>> lstView;
    std::vector<ItemStack> lstReward;
    engine::Ref<engine::GameObject> wheel;
    engine::AnimationCurve spinCurve = engine::AnimationCurve::EaseInOut();
    engine::Ref<SpinArrow> arrow;
    engine::Ref<DisplayObjects> obj_FreeSpin;
    engine::Ref<engine::Button> btn_FreeSpin;
    engine::Ref<CountDown> countDown;
    engine::Ref<engine::Button> btn_AdsSpin;
    engine::Ref<engine::Button> btnHome;
    std::vector<std::string> lstViewNames;

    // Runtime.
    engine::Tween tween;
    bool isWheel = false;
    bool canGetFree = false;

    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void Hide(std::function<void()> onCompleted = {}, bool instant = false) override;

    /// The enter callback of the pointer: the segment under it lit yellow, the others unlit.
    void Check();
    /// Snaps the wheel down to a segment's edge before a spin (logged "AngleSpin:…").
    void TargetCell();
    /// The free spin; only when it is due.
    void DoSpinFree();
    /// A spin for a watched rewarded ad; the notice "未加载！      " when none was watched.
    void DoSpinAds();
    /// The segment the current spin ends on (-1 when no spin has been made).
    int TargetSegment() const { return targetSegment; }

    /// The player record's free spin and whether a wheel of the scene turns.
    static State ReadState();

protected:
    void Awake() override;
    void ReadFields(const engine::AuthoredValues& values) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static SpinSave* Spin();
    /// Free button or count-down, as the record says now.
    void ShowBtnFree();
    void OnSpinChange(const EventKey::SpinChange& e);
    void StartIdle();
    void DoSpin();
    /// The wheel has stopped: the prize under the pointer, flown in (or, when settling, credited at once).
    void OnSpinEnd();
    /// A spin that must end now: the wheel jumps to its end and the prize is credited and saved at once.
    void SettleSpin();

    int targetSegment = -1;
    bool settling = false;
    /// When the count-down shown reaches zero, on real time (to notice a wall clock that jumped).
    double countEndsAt = 0;
};

}  // namespace game
