#pragma once
// ItemStackView: one item stack on a screen: the item's icon and the amount ("1,500").

#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "game/data/ItemStack.hpp"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace game {

/// Rewards, prices and bag entries use it. `icon` and `txt_Amount` are the objects of those names below the
/// view unless set; an authored `itemStack` is shown when the view wakes.
class ItemStackView : public engine::Component {
public:
    static constexpr const char* DEFAULT_FORMAT = "#,##0";

    // Authored.
    engine::Ref<engine::UIImage> icon;
    engine::Ref<engine::Text> txt_Amount;
    /// A pattern of FormatNumber.
    std::string format = DEFAULT_FORMAT;
    ItemStack itemStack;
    bool showAuthored = false;  // an itemStack was authored

    /// Remembers `stack` and shows its item's icon (from the catalogue) and its amount by `format`.
    void Show(const ItemStack& stack);
    /// The stack shown.
    const ItemStack& Model() const { return itemStack; }

protected:
    void Awake() override;
};

}  // namespace game
