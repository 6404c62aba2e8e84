/*
 * Draws one item stack: its icon through ItemIcon and its amount through FormatNumber. Awake looks
 * up unset children before it shows an authored stack, because Show skips an image or label it
 * does not have.
 */
#include "game/ui/widgets/ItemStackView.hpp"

#include "engine/ui/Text.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/data/ItemData.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/widgets/ItemIcon.hpp"
#include "game/ui/widgets/NumberFormat.hpp"

namespace game {

void ItemStackView::Awake() {
    if (!icon) icon = FindNamed<engine::UIImage>(gameObject(), "icon");
    if (!txt_Amount) txt_Amount = FindNamed<engine::Text>(gameObject(), "txt_Amount");
    if (showAuthored) Show(itemStack);
}

void ItemStackView::Show(const ItemStack& stack) {
    itemStack = stack;
    if (engine::UIImage* image = icon.Get()) {
        const game::ItemData* data = stack.ItemData();
        // An item without data passes an empty name, which removes the icon a reused view showed
        // before.
        ItemIcon::Show(*image, data ? std::string_view(data->icon) : std::string_view());
    }
    if (engine::Text* label = txt_Amount.Get()) label->text = FormatNumber(stack.amount, format);
}

}  // namespace game
