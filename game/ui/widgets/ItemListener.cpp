/*
 * Keeps a text label in step with the player's amount of one item. OnEnable writes the amount and
 * subscribes to item changes, each change starts a tween towards the new amount, and OnDisable
 * unsubscribes and ends the tween. The tween's steps only write the label; cur_int, the start of
 * the next count, moves when the counter is enabled or a count completes.
 */
#include "game/ui/widgets/ItemListener.hpp"

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/Extentions.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/widgets/NumberFormat.hpp"

namespace game {

namespace {

// Without a data manager the record is null, which AmountOf reads as 0.
int CurrentAmount(ItemID itemID) {
    DataManager* data = DataManager::Find();
    return ItemListener::AmountOf(data ? data->LoadedPlayerData() : nullptr, itemID);
}

}  // namespace

// The first stack of the item decides; amounts of further stacks of the same item are not added.
int ItemListener::AmountOf(const PlayerData* player, ItemID itemID) {
    if (!player) return 0;
    for (const ItemStack& stack : player->Eventory)
        if (stack.itemID == itemID) return stack.amount;
    return 0;
}

void ItemListener::Awake() {
    if (!txt_Amount) txt_Amount = FindNamed<engine::Text>(gameObject(), "txt_Amount");
    if (!btn_Shop) btn_Shop = FindNamed<engine::Button>(gameObject(), "btn_Shop");
}

void ItemListener::OnEnable() {
    // Taken as the amount shown too: a count after the counter was away starts from what the player sees.
    cur_int = CurrentAmount(itemID);
    Write(cur_int);
    EventDispatcher::AddListener(this, &ItemListener::UpdateAmount);
}

void ItemListener::OnDisable() {
    EventDispatcher::RemoveListener(this, &ItemListener::UpdateAmount);
    Extentions::CheckKillTween(tween, true);
}

void ItemListener::UpdateAmount(const EventKey::IteamChange& /*e*/) {
    // The old count is finished before the new one is built, so its completion has stored its
    // target in cur_int. If 100 -> 150 is running when the amount becomes 170, the label jumps to
    // 150 and counts on to 170.
    Extentions::CheckKillTween(tween, true);
    const int amount = CurrentAmount(itemID);
    // The callbacks are kept by the tween and may run after the counter is gone, so they hold a
    // reference they can test rather than a bare `this`.
    engine::Ref<ItemListener> self(this);
    tween = engine::Engine::Current()
                .Tweens()
                .To<int>([self] { return self ? self->cur_int : 0; },
                         [self](int value) {
                             if (self) self->Write(value);
                         },
                         amount, COUNT_SECONDS)
                .SetUpdate(true)
                .SetTarget(engine::Ref<engine::Object>(this))
                .OnComplete([self, amount] {
                    if (!self) return;
                    self->cur_int = amount;
                    self->Write(amount);
                });
}

void ItemListener::Write(int value) {
    if (engine::Text* label = txt_Amount.Get()) label->text = FormatNumber(value, format);
}

}  // namespace game
