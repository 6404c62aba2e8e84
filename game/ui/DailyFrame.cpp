/*
 * Builds the calendar's boxes once on waking and from then on only refreshes them from the player
 * record. DayOf is the single rule for a day's standing, and the box marks, the claim button,
 * ReadState and the claim itself all go by it. Selecting a box stores its index in `idCurrent`,
 * from which ShowSelected redraws the detail area and BtnClaim picks the reward. A claim marks the
 * day in the record first and then hands the reward to the fly-in.
 */
#include "game/ui/DailyFrame.hpp"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/ItemID.hpp"
#include "game/core/TextTable.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/ui/AuthoredReads.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/ScreenActions.hpp"
#include "game/ui/widgets/CheckBox.hpp"
#include "game/ui/widgets/ItemIcon.hpp"
#include "game/ui/widgets/ItemReads.hpp"
#include "game/ui/widgets/ItemStackView.hpp"

namespace game {

namespace {

constexpr float SELECTED_SCALE = 1.2f;
/// A reward of any item but coins shows its amount in green.
constexpr engine::Color OTHER_ITEM_COLOR{0, 1, 0, 1};

// Null while there is no data manager or no record; the display then treats the selected day as
// locked, and a claim does nothing.
PlayerData* Player() {
    DataManager* data = DataManager::Find();
    return data ? data->PlayerData() : nullptr;
}

// Accepts null, since the mark objects may be absent, and leaves an object alone that is already
// in the wanted state.
void SetShown(engine::GameObject* go, bool shown) {
    if (go && go->ActiveSelf() != shown) go->SetActive(shown);
}

}  // namespace

void DailyFrame::ReadFields(const engine::AuthoredValues& values) {
    lstReward = ReadItemStacks(values, "lstReward");
    if (values.Has("prefCheckBox")) {
        const std::string name = values.String("prefCheckBox");
        prefCheckBox = engine::LoadTemplate(name);
        if (!prefCheckBox) engine::Log::Error("[DailyFrame] unknown day box template \"" + name + "\"");
    }
    srChestGold = values.String("srChestGold", srChestGold);
    srChestGem = values.String("srChestGem", srChestGem);
    // At least 1, because OnStart divides by it to lay out the rows.
    columns = std::max(1, values.Int("columns", columns));
    boxSpacing = ReadVec2(values, "boxSpacing", boxSpacing);
}

void DailyFrame::Awake() {
    FrameBase::Awake();
    engine::GameObject& root = gameObject();
    if (!lstCheckBoxTransform)
        lstCheckBoxTransform = FindNamed<engine::RectTransform>(root, "lstCheckBoxTransform");
    if (!imgChest) imgChest = FindNamed<engine::UIImage>(root, "imgChest");
    if (!txtAmout) txtAmout = FindNamed<engine::Text>(root, "txtAmout");
    if (!txtDay) txtDay = FindNamed<engine::Text>(root, "txtDay");
    if (!btnClaim) btnClaim = FindNamed<engine::Button>(root, "btnClaim");
    if (!objClaim) objClaim = engine::Ref<engine::GameObject>(FindNamedChild(root, "objClaim"));
    if (!objLocked) objLocked = engine::Ref<engine::GameObject>(FindNamedChild(root, "objLocked"));
    // Kept before OnStart below, whose ShowSelected may already overwrite the colour with the
    // green of other items; coin rewards need the authored one back.
    if (const engine::Text* amount = txtAmout.Get()) authoredAmountColor = amount->color;
    if (static_cast<int>(lstReward.size()) != DAYS)
        engine::Log::Warning("[DailyFrame] " + std::to_string(lstReward.size()) + " rewards for " +
                             std::to_string(DAYS) + " days");
    OnStart();
}

void DailyFrame::OnStart() {
    engine::RectTransform* parent = lstCheckBoxTransform.Get();
    const engine::Template* tpl = prefCheckBox.Get();
    if (parent && tpl) {
        // Rounded up, so that a part-filled last row counts: 7 days in 4 columns give (7 + 4 - 1)
        // / 4 = 2 rows.
        const int rows = (DAYS + columns - 1) / columns;
        engine::Ref<DailyFrame> self(this);
        for (int i = 0; i < DAYS; ++i) {
            engine::GameObject& go = tpl->Instantiate(&parent->transform());
            go.name = "btnDay" + std::to_string(i + 1);
            CheckBox* box = go.GetComponent<CheckBox>();
            if (!box) {
                engine::Log::Error("[DailyFrame] the day box template " + tpl->Name() + " has no CheckBox");
                engine::Object::Destroy(&go);
                // All boxes come from this one template, so the next would lack its CheckBox too.
                break;
            }
            const int row = i / columns, column = i % columns;
            // The last row may be shorter and is centred by its own count: with 4 columns, row 1
            // holds min(4, 7 - 4) = 3 boxes.
            const int inRow = std::min(columns, DAYS - row * columns);
            // Offsets are taken from the middle of the grid. With 4 columns and spacing 150 by
            // 170, the first row has x from -225 to 225 at y 85, and the second has x -150, 0 and
            // 150 at y -85.
            if (auto* rect = go.GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition(
                    {(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * boxSpacing.x,
                     (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * boxSpacing.y});
            box->id = i;
            if (engine::Text* label = box->txt.Get()) label->text = std::to_string(i + 1);
            // A day beyond the end of the reward list keeps its box, with the reward view left as
            // the template has it.
            if (auto* reward = go.GetComponentInChildren<ItemStackView>(true);
                reward && static_cast<size_t>(i) < lstReward.size())
                reward->Show(lstReward[static_cast<size_t>(i)]);
            box->OnSelect = [self](CheckBox& chosen) {
                if (self) self->Select(chosen);
            };
            lstCheckBox.emplace_back(box);
        }
    }
    // The marks are set apart from the selection: Select only redraws the scale and the detail
    // area, not the marks of the boxes.
    CheckCanClaim();
    if (!lstCheckBox.empty() && lstCheckBox.front()) {
        Select(*lstCheckBox.front());
    } else {
        ShowSelected();
    }
}

void DailyFrame::OnEnable() {
    EventDispatcher::AddListener(this, &DailyFrame::OnLanguageChange);
    engine::Ref<DailyFrame> self(this);
    // Added on each enable and removed by its id in OnDisable, so that showing the frame again
    // does not leave two listeners on the button.
    if (engine::Button* claim = btnClaim.Get())
        claimListener = claim->onClick.AddListener([self] {
            if (self) self->BtnClaim();
        });
}

void DailyFrame::OnDisable() {
    EventDispatcher::RemoveListener(this, &DailyFrame::OnLanguageChange);
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.RemoveListener(claimListener);
    claimListener = 0;
}

void DailyFrame::OnLanguageChange(const EventKey::LanguageChange&) {
    ShowSelected();
}

DailyFrame::Day DailyFrame::DayOf(const PlayerData& player, int day) {
    const std::vector<int>& claimed = player.DailyRewardSave.dayClaim;
    // Claimed is tested before locked, so a paid day stays claimed whatever `dayOnline` says. With
    // `dayOnline` 2 and only day 0 claimed, days 1 and 2 are claimable and 3 to 6 are locked.
    if (std::find(claimed.begin(), claimed.end(), day) != claimed.end()) return Day::CLAIMED;
    if (player.saveTime.dayOnline < day) return Day::LOCKED;
    return Day::CLAIMABLE;
}

DailyFrame::State DailyFrame::ReadState() {
    State state;
    const PlayerData* player = Player();
    if (!player) return state;
    const int online = player->saveTime.dayOnline;
    // `dayOnline` counts from 0 and the shown day from 1; at INT_MAX the step is left out, as it
    // would overflow.
    state.day = online < INT_MAX ? online + 1 : online;
    // Stops at the first claimable day, since one is enough for the answer.
    for (int d = 0; d < DAYS && !state.claimable; ++d) state.claimable = DayOf(*player, d) == Day::CLAIMABLE;
    return state;
}

void DailyFrame::CheckCanClaim() {
    const PlayerData* player = Player();
    if (!player) return;
    for (const engine::Ref<CheckBox>& ref : lstCheckBox) {
        const CheckBox* box = ref.Get();
        if (!box) continue;
        const Day day = DayOf(*player, box->id);
        SetShown(box->check.Get(), day == Day::CLAIMED);
        SetShown(box->unCheck.Get(), day == Day::LOCKED);
        SetShown(box->isClaim.Get(), day == Day::CLAIMABLE);
    }
}

void DailyFrame::Select(CheckBox& box) {
    idCurrent = box.id;
    ShowSelected();
}

void DailyFrame::ShowSelected() {
    for (const engine::Ref<CheckBox>& ref : lstCheckBox)
        if (CheckBox* box = ref.Get()) {
            const float scale = box->id == idCurrent ? SELECTED_SCALE : 1.0f;
            box->transform().SetLocalScale({scale, scale, 1});
        }
    // An index without a reward falls back to a default ItemStack for the display and keeps the
    // claim button off.
    const bool known = idCurrent >= 0 && static_cast<size_t>(idCurrent) < lstReward.size();
    const ItemStack reward = known ? lstReward[static_cast<size_t>(idCurrent)] : ItemStack();
    if (engine::Text* amount = txtAmout.Get()) {
        amount->text = std::to_string(reward.amount) + " " + ToString(reward.itemID);
        amount->color = reward.itemID == ItemID::COIN ? authoredAmountColor : OTHER_ITEM_COLOR;
    }
    if (engine::Text* day = txtDay.Get())
        day->text = TextTable::Format(DAY_TEXT, {std::to_string(idCurrent + 1)});
    if (engine::UIImage* chest = imgChest.Get())
        ItemIcon::Show(*chest, reward.itemID == ItemID::COIN ? srChestGold : srChestGem);

    const PlayerData* player = Player();
    const Day day = player ? DayOf(*player, idCurrent) : Day::LOCKED;
    if (engine::Button* claim = btnClaim.Get()) claim->interactable = known && day == Day::CLAIMABLE;
    SetShown(objClaim.Get(), day == Day::CLAIMED);
    SetShown(objLocked.Get(), day == Day::LOCKED);
}

void DailyFrame::BtnClaim() {
    PlayerData* player = Player();
    const bool known = idCurrent >= 0 && static_cast<size_t>(idCurrent) < lstReward.size();
    // The button is off for these, but a day is paid once whatever presses it.
    if (!player || !known || DayOf(*player, idCurrent) != Day::CLAIMABLE) {
        ShowSelected();
        return;
    }
    if (engine::Button* claim = btnClaim.Get()) claim->interactable = false;
    SetShown(objClaim.Get(), true);
    SetShown(objLocked.Get(), false);
    // Recorded before the payout, so a second press while the icons fly finds the day claimed and
    // is turned away above. CheckCanClaim must follow it, as it reads the marks from this list.
    player->DailyRewardSave.dayClaim.push_back(idCurrent);
    CheckCanClaim();
    // The record is written when the reward lands (or at once when the app pauses or quits meanwhile).
    const engine::GameObject* from = imgChest ? &imgChest->gameObject() : &gameObject();
    // The icons start from the chest picture, or from the frame itself when it has none.
    PayWithFlyIn(lstReward[static_cast<size_t>(idCurrent)], ScreenPointOf(from));
}

}  // namespace game
