#pragma once
// DailyFrame: the seven-day login reward: a box per day, claimable once the player has played on that many
// later days, each claim flown to the counters.

#include <string>
#include <vector>

#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/object/Template.hpp"
#include "game/core/EventKey.hpp"
#include "game/data/ItemStack.hpp"
#include "game/ui/FrameBase.hpp"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class CheckBox;
struct PlayerData;

/// Day index d (shown as day d + 1) can be claimed once `dayOnline` >= d, and only once: claimed days stay
/// claimed, days not claimed in time wait, and the calendar does not start again after the seventh day.
/// The boxes are built when the frame is created (from `prefCheckBox`, in rows of `columns`), each showing
/// its day's reward; their marks are set then and after each claim. A claim is recorded at once and its
/// reward credited when the fly-in lands; the record is written with the reward.
class DailyFrame : public FrameBase {
public:
    static constexpr int DAYS = 7;
    static constexpr const char* DAY_TEXT = "daily.day";

    enum class Day { CLAIMED, LOCKED, CLAIMABLE };

    /// What scripts read of the calendar: the day of play counted from 1 and whether a reward waits.
    struct State {
        int day = 0;
        bool claimable = false;
    };

    // Authored (objects are those of these names below the frame).
    engine::Ref<engine::RectTransform> lstCheckBoxTransform;
    engine::Ref<const engine::Template> prefCheckBox;
    std::vector<ItemStack> lstReward;
    engine::Ref<engine::UIImage> imgChest;
    /// The chest pictures (icon names, as items name theirs).
    std::string srChestGold = "icon/chest_gold";
    std::string srChestGem = "icon/chest_gem";
    engine::Ref<engine::Text> txtAmout;
    engine::Ref<engine::Text> txtDay;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::GameObject> objClaim;
    /// Shown over the claim button while the selected day is still to come (may be none).
    engine::Ref<engine::GameObject> objLocked;
    /// The boxes' layout: boxes per row and the distance between neighbouring centres (canvas units).
    int columns = 4;
    engine::Vec2 boxSpacing{150, 170};

    // Runtime.
    std::vector<engine::Ref<CheckBox>> lstCheckBox;
    int idCurrent = 0;

    /// Builds the seven boxes, sets their marks and selects the first day.
    void OnStart();
    /// Each box shows its claimed, locked or claimable mark.
    void CheckCanClaim();
    /// Shows the box's day below the calendar: the chest, its reward, its number, whether it can be claimed.
    void Select(CheckBox& box);
    /// Claims the selected day, when it can be claimed.
    void BtnClaim();

    /// Where day index `day` stands for this record.
    static Day DayOf(const PlayerData& player, int day);
    static State ReadState();

protected:
    void Awake() override;
    void ReadFields(const engine::AuthoredValues& values) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLanguageChange(const EventKey::LanguageChange&);
    /// Shows the day of `idCurrent` again.
    void ShowSelected();

    int claimListener = 0;
    engine::Color authoredAmountColor = engine::Color::White();
};

}  // namespace game
