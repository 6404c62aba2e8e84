#pragma once
// QuestView: one row of the quest screen: what the quest asks, how far the player is, its reward, and the
// claim button once it is finished.

#include <optional>
#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "game/data/QuestSave.hpp"
#include "game/ui/QuestPeriod.hpp"

namespace engine {
class Button;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class DisplayObjects;
class ItemStackView;

/// Rows are made from a template and reused by the screen's scroll list. A row shows a copy of its quest and
/// finds the record's own quest again (its list and place) when it is claimed, so a row never changes a
/// quest it does not show. The objects named after the fields below the row are found when it wakes.
class QuestView : public engine::Component {
public:
    /// The text table's ids of the quests' texts: this prefix and the kind's name ("quest.LEVEL"); a kind
    /// the table lacks shows its definition's description.
    static constexpr const char* TEXT_PREFIX = "quest.";
    /// A kill quest's text when its character is an enemy, and the start of it for any other character (the
    /// character's name follows).
    static constexpr const char* KILL_ENEMY_TEXT = "quest.kill_enemy";
    static constexpr const char* KILL_CHAR_TEXT = "quest.kill_char";
    /// The analytics event of a claimed reward and where it was earned.
    static constexpr const char* EARN_EVENT = "coin_earn";
    static constexpr const char* EARN_POSITION = "quest_panel";

    // Authored.
    engine::Ref<engine::UIImage> icon;
    engine::Ref<engine::Text> txt_Description;
    engine::Ref<engine::Text> txtAmount;
    engine::Ref<engine::Text> txtSTT;
    /// Object 0: the received look; object 1: the not-received look.
    engine::Ref<DisplayObjects> disStatus;
    /// Inside the not-received look. Object 0: in progress; object 1: finished, with the claim button.
    engine::Ref<DisplayObjects> disStatusFinish;
    engine::Ref<ItemStackView> stackView;
    engine::Ref<engine::Button> btn_Claim;
    /// A bar filled as far as the progress goes (optional).
    engine::Ref<engine::UIImage> imgProgress;

    /// Shows `q`: reward, text with its target, "progress/target", the claimed, claimable or running look.
    void Show(const game::QuestSave& q);
    /// The row's number: its index from 0.
    void ShowSTT(int index);
    /// Shows the quest at `index` of the record's `period` list and remembers where it is.
    void Bind(QuestPeriod period, int index);
    /// The record's quest this row shows, or none (the list changed under it, or there is no record).
    game::QuestSave* QuestSave() const;
    /// The quest as shown.
    const game::QuestSave& Shown() const { return questSave; }
    /// The claim: nothing unless the quest is finished and not received. Then Received, the row shown
    /// again, QuestUpdate, and the reward flying from the claim button; it is added to the inventory, and
    /// "coin_earn" logged, when it lands.
    void OnClaim();

    /// The quest's text with "[Amount]" replaced by its target.
    static std::string Description(const game::QuestSave& q);

protected:
    void Awake() override;

private:
    game::QuestSave questSave;
    std::optional<QuestPeriod> period;
    int dataIndex = -1;
};

}  // namespace game
