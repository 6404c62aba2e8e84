#pragma once
// BagView: one slot of the bag: an item the hero collected in this level, and the way to hold it again when
// it is a weapon.

#include <optional>

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "game/data/ItemStack.hpp"

namespace engine {
class Button;
class GameObject;
class UIImage;
}  // namespace engine

namespace game {

class BagFrame;
class ItemStackView;
struct ItemData;

/// A slot is empty, holds a plain item, a weapon the hero can take (the use button), or the weapon the hero
/// holds now (the in-use label, a green background and the highlight's pulse). The objects named after the
/// fields below the slot are found when it wakes.
class BagView : public engine::Component {
public:
    /// What the slot looks like.
    enum class Look { EMPTY, PLAIN, USABLE, IN_USE };

    static constexpr engine::Color BACKGROUND = engine::Color::White();
    static constexpr engine::Color BACKGROUND_IN_USE{0, 1, 0, 1};
    /// The highlight pulses between its own scale and this much of it, and back, on real time.
    static constexpr float HIGHLIGHT_SCALE = 1.12f;
    static constexpr float HIGHLIGHT_SECONDS = 0.6f;

    // Authored.
    engine::Ref<ItemStackView> itemStackView;
    engine::Ref<engine::Button> btn_Use;
    engine::Ref<engine::UIImage> imgBG;
    engine::Ref<engine::GameObject> txt_Using;
    /// The highlight, shown only while its pulse plays.
    engine::Ref<engine::GameObject> dotAnim;
    engine::Ref<BagFrame> bagFrame;

    /// The stack shown (none: the slot is empty) and its definition.
    std::optional<ItemStack> model;
    const game::ItemData* itemData = nullptr;

    void Init(BagFrame& owner);
    /// Shows `stack`, or an empty slot.
    void Show(const std::optional<ItemStack>& stack);
    Look CurrentLook() const { return look; }
    /// The use button: the hero takes the slot's weapon, when idle ("Wait for the hero to finish the
    /// action!!" otherwise), and the bag closes.
    void UseWeapon();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetLook(Look next);
    void PlayHighlight(bool play);

    Look look = Look::EMPTY;
    engine::Tween dotTween;
    engine::Vec3 highlightScale = engine::Vec3::One();
};

}  // namespace game
