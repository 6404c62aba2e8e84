/*
 * Fills a quest row from a copy of the quest and carries out its claim. Bind stores the period and
 * index and shows the quest found there; QuestSave later uses the same two values to reach the
 * record's own quest, compared with the copy so that a changed list is noticed. A click on the
 * claim button runs OnClaim, which claims the quest, redraws the row, announces the update and
 * then pays the reward, at once or through the fly-in.
 */
#include "game/ui/QuestView.hpp"

#include <algorithm>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/Extentions.hpp"
#include "game/core/TextTable.hpp"
#include "game/data/CharTemplate.hpp"
#include "game/data/DataManager.hpp"
#include "game/services/GameEvent.hpp"
#include "game/services/GameTelemetry.hpp"
#include "game/ui/CollectionController.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/ScreenActions.hpp"
#include "game/ui/widgets/DisplayObjects.hpp"
#include "game/ui/widgets/ItemIcon.hpp"
#include "game/ui/widgets/ItemStackView.hpp"

namespace game {

namespace {

constexpr const char* AMOUNT_MARK = "[Amount]";

// The search resumes behind the inserted text, so a replacement that contains the mark is not
// expanded again. In "Collect [Amount] coins" with "25" the mark is found at 8 and the next search
// starts at 10. The mark must not be empty, since an empty one matches everywhere and the loop
// would not end.
void ReplaceAll(std::string& text, std::string_view mark, const std::string& with) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

/// The text of a kind: the text table's in the run's language, else the definition's description.
std::string KindText(const QuestSave& q) {
    const std::string id = QuestView::TEXT_PREFIX + ToString(q.QuestID);
    const std::string& text = TextTable::Get(id);
    // Getting the id itself back counts as having no entry in the table. Without a definition
    // either, the text is empty.
    if (text != id) return text;
    const QuestData* data = q.Data();
    return data ? data->description : std::string();
}

/// A kill quest names its character: any enemy or boss reads as enemies, anything else by its name.
std::string KillText(const QuestSave& q) {
    const DataManager* data = DataManager::Find();
    const CharTemplate* character = data ? data->GetCharByCharID(q.charID) : nullptr;
    if (character && IsEnemy(character->Kind())) return TextTable::Get(QuestView::KILL_ENEMY_TEXT);
    // With no character found, the opening words stand alone.
    return TextTable::Get(QuestView::KILL_CHAR_TEXT) + (character ? character->nameChar : std::string());
}

/// Adds the reward and tells analytics where it was earned.
void CreditReward(const ItemStack& reward) {
    // Both ways of paying end here, so the inventory and the analytics event stay together.
    CreditItems({reward});
    GameTelemetry::LogEvent(GameEvent::Create(QuestView::EARN_EVENT)
                                .Add("value", reward.amount)
                                .Add("position", QuestView::EARN_POSITION));
}

}  // namespace

// Only references that are still empty are looked up, so one set beforehand is kept.
void QuestView::Awake() {
    engine::GameObject& root = gameObject();
    if (!icon) icon = FindNamed<engine::UIImage>(root, "icon");
    if (!txt_Description) txt_Description = FindNamed<engine::Text>(root, "txt_Description");
    if (!txtAmount) txtAmount = FindNamed<engine::Text>(root, "txtAmount");
    if (!txtSTT) txtSTT = FindNamed<engine::Text>(root, "txtSTT");
    if (!disStatus) disStatus = FindNamed<DisplayObjects>(root, "disStatus");
    if (!disStatusFinish) disStatusFinish = FindNamed<DisplayObjects>(root, "disStatusFinish");
    if (!stackView) stackView = FindNamed<ItemStackView>(root, "stackView");
    if (!btn_Claim) btn_Claim = FindNamed<engine::Button>(root, "btn_Claim");
    if (!imgProgress) imgProgress = FindNamed<engine::UIImage>(root, "imgProgress");
    // The listener holds a Ref and tests it on each click, so a click that comes after the row is
    // gone does nothing.
    engine::Ref<QuestView> self(this);
    if (engine::Button* claim = btn_Claim.Get())
        claim->onClick.AddListener([self] {
            if (self) self->OnClaim();
        });
}

std::string QuestView::Description(const game::QuestSave& q) {
    std::string text = q.QuestID == QuestID::KILL ? KillText(q) : KindText(q);
    const std::optional<LevelQuest> level = q.lvlData();
    ReplaceAll(text, AMOUNT_MARK, std::to_string(level ? level->amount : 0));
    return text;
}

void QuestView::Show(const game::QuestSave& q) {
    // The copy is what QuestSave compares with the record later, so it has to be replaced whenever
    // the row shows something else.
    questSave = q;
    const std::optional<LevelQuest> level = q.lvlData();
    if (ItemStackView* view = stackView.Get(); view && level) view->Show(level->reward);
    const QuestData* data = q.Data();
    if (engine::UIImage* image = icon.Get(); image && data && !data->icon.empty())
        ItemIcon::Show(*image, data->icon);
    const int target = level ? level->amount : 0;
    Extentions::CheckSetString(txt_Description.Get(), Description(q));
    Extentions::CheckSetString(txtAmount.Get(), std::to_string(q.Amount) + "/" + std::to_string(target));
    if (engine::UIImage* bar = imgProgress.Get()) {
        // A target of 0 would divide by zero, so it counts as no progress. 3 of 10 fills 0.3 of
        // the bar, 12 of 10 is clamped to 1, and a received quest shows a full bar whatever its
        // amount.
        const float part = target > 0 ? static_cast<float>(q.Amount) / static_cast<float>(target) : 0.0f;
        bar->fillAmount = q.Received ? 1.0f : std::clamp(part, 0.0f, 1.0f);
    }
    if (DisplayObjects* status = disStatus.Get()) status->Active({q.Received ? 0 : 1});
    // This pair sits inside the not-received look, so it is left alone once the quest is received.
    if (DisplayObjects* finish = disStatusFinish.Get(); finish && !q.Received)
        finish->Active({q.FinishQuest() ? 1 : 0});
}

void QuestView::ShowSTT(int index) {
    Extentions::CheckSetString(txtSTT.Get(), std::to_string(index));
}

void QuestView::Bind(QuestPeriod shownPeriod, int index) {
    // The place is stored even when the index is out of range; the row then keeps its earlier
    // content, and QuestSave answers null for as long as the list is too short.
    period = shownPeriod;
    dataIndex = index;
    std::vector<game::QuestSave>* list = QuestListOf(shownPeriod);
    if (list && index >= 0 && static_cast<std::size_t>(index) < list->size())
        Show((*list)[static_cast<std::size_t>(index)]);
}

game::QuestSave* QuestView::QuestSave() const {
    // The negative index is ruled out before the cast below, which would turn -1 into a huge
    // unsigned number.
    if (!period || dataIndex < 0) return nullptr;
    std::vector<game::QuestSave>* list = QuestListOf(*period);
    if (!list || static_cast<std::size_t>(dataIndex) >= list->size()) return nullptr;
    game::QuestSave& q = (*list)[static_cast<std::size_t>(dataIndex)];
    // A renewal rebuilds a list in place: the quest now at this place may be another one.
    if (q.QuestID != questSave.QuestID || q.levelQuest != questSave.levelQuest ||
        q.charID != questSave.charID)
        return nullptr;
    return &q;
}

void QuestView::OnClaim() {
    game::QuestSave* q = QuestSave();
    if (!q) return;
    // Where the reward starts, taken while the claim button is still shown.
    const engine::Vec3 from = ScreenPointOf(btn_Claim ? &btn_Claim->gameObject() : &gameObject());
    const std::optional<ItemStack> reward = q->Claim();
    // No reward means that nothing was claimed, so the row, the listeners and the inventory stay
    // untouched.
    if (!reward) return;
    // The row is redrawn before the event goes out, and q is not used after it, so a listener that
    // rebuilds the list cannot leave this function with a dangling pointer.
    Show(*q);
    EventDispatcher::Dispatch(EventKey::QuestUpdate{});
    const ItemStack stack = *reward;
    CollectionController* flyIn = CollectionController::Find();
    if (!flyIn) {
        // No fly-in in this run: the reward is paid at once rather than lost.
        CreditReward(stack);
        return;
    }
    // The stack is captured by value, since the callback may run after this function has returned.
    flyIn->StartCollection(stack, from, [stack] { CreditReward(stack); });
}

}  // namespace game
