#pragma once
// ItemListener: a live counter of one item of the player's inventory (the coin total in a header).

#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/ItemID.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

struct PlayerData;

/// While active it follows `EventKey::IteamChange`: on every item change (whatever the item) the label counts
/// from the amount shown to the inventory's amount of `itemID` over COUNT_SECONDS, each whole value written
/// by `format`. The count runs on real time, so a paused game does not hold it. `txt_Amount` and `btn_Shop`
/// are the objects of those names below the counter unless set; the shop button does nothing yet.
class ItemListener : public engine::Component {
public:
    static constexpr float COUNT_SECONDS = 0.5f;

    /// The player's amount of `itemID` (0 without a record or a stack); reads without adding a stack.
    static int AmountOf(const PlayerData* player, ItemID itemID);

    // Authored.
    ItemID itemID = ItemID::COIN;
    engine::Ref<engine::Text> txt_Amount;
    /// A pattern of FormatNumber.
    std::string format = "0";
    engine::Ref<engine::Button> btn_Shop;

    /// The amount shown when no count runs (the end of the running count while one does).
    int cur_int = 0;
    engine::Tween tween;

    void UpdateAmount(const EventKey::IteamChange& e);

protected:
    void Awake() override;
    /// Shows the amount at once (and takes it as the amount shown), then listens.
    void OnEnable() override;
    /// Stops listening; a running count jumps to its end.
    void OnDisable() override;

private:
    void Write(int value);
};

}  // namespace game
