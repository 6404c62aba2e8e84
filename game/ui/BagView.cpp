/*
 * Draws one bag slot and lets the hero take up the weapon in it. Show stores the stack, looks up
 * its definition and picks a look, which SetLook turns into visible objects, a background colour
 * and the highlight's pulse. UseWeapon works from the definition Show left behind and then hides
 * the frame linked by Init.
 */
#include "game/ui/BagView.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/Extentions.hpp"
#include "game/core/NoticeText.hpp"
#include "game/data/CharTemplate.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/ItemData.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/ui/BagFrame.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/widgets/ItemStackView.hpp"

namespace game {

namespace {

// Null for NONE, or when there is no data manager, so a caller has to check the result before
// comparing weapons.
const WeaponBaseTemplate* WeaponOf(game::CharID id) {
    const DataManager* data = DataManager::Find();
    if (!data || id == game::CharID::NONE) return nullptr;
    return data->GetDataByCharID<WeaponBaseTemplate>(id);
}

HeroMain* CurrentHero() {
    GamePlayManager* play = GamePlayManager::Find();
    return play ? play->Hero() : nullptr;
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void BagView::Awake() {
    engine::GameObject& root = gameObject();
    if (!itemStackView) itemStackView = FindNamed<ItemStackView>(root, "itemStackView");
    if (!btn_Use) btn_Use = FindNamed<engine::Button>(root, "btn_Use");
    if (!imgBG) imgBG = FindNamed<engine::UIImage>(root, "imgBG");
    if (!txt_Using) txt_Using = engine::Ref<engine::GameObject>(FindNamedChild(root, "txt_Using"));
    if (!dotAnim) dotAnim = engine::Ref<engine::GameObject>(FindNamedChild(root, "dotAnim"));
    // The listener captures a handle instead of this, so a click that arrives after the slot is
    // gone does nothing.
    engine::Ref<BagView> self(this);
    if (engine::Button* use = btn_Use.Get())
        use->onClick.AddListener([self] {
            if (self) self->UseWeapon();
        });
    // Read before a pulse can change it: the pulse's start, its peak and the reset in OnDisable
    // all build on this scale.
    if (engine::GameObject* dot = dotAnim.Get()) highlightScale = dot->transform().LocalScale();
    // Applies the stored look now that the parts are found. It is EMPTY unless Show has already
    // run.
    SetLook(look);
}

void BagView::Init(BagFrame& owner) {
    bagFrame = engine::Ref<BagFrame>(&owner);
}

void BagView::OnDisable() {
    // A hidden slot's pulse would run on unseen; the next show decides again.
    Extentions::CheckKillTween(dotTween, false);
    // A pulse stopped midway would otherwise leave the highlight at an in-between scale.
    if (engine::GameObject* dot = dotAnim.Get()) dot->transform().SetLocalScale(highlightScale);
}

void BagView::Show(const std::optional<ItemStack>& stack) {
    model = stack;
    // Cleared first, so an emptied slot leaves no old definition for UseWeapon to act on.
    itemData = nullptr;
    if (!model) {
        SetLook(Look::EMPTY);
        return;
    }
    const DataManager* data = DataManager::Find();
    itemData = data ? data->GetItemDataByID(model->itemID) : nullptr;
    // A null definition casts to null too, so an item the data does not know ends up with the
    // PLAIN look.
    if (const auto* weaponItem = dynamic_cast<const WeaponItemData*>(itemData)) {
        const WeaponBaseTemplate* slotWeapon = WeaponOf(weaponItem->weaponBase);
        const HeroMain* hero = CurrentHero();
        const WeaponBaseTemplate* held = hero ? WeaponOf(hero->WeaponID()) : nullptr;
        // Weapons are matched by skin and not by id, so two templates with the same skinWeapon
        // both count as held. A missing template on either side gives USABLE.
        const bool inUse = slotWeapon && held && slotWeapon->skinWeapon == held->skinWeapon;
        SetLook(inUse ? Look::IN_USE : Look::USABLE);
    } else {
        SetLook(Look::PLAIN);
    }
    // After the look: the view is shown by then, and a view first shown wakes before it is filled.
    if (ItemStackView* view = itemStackView.Get()) view->Show(*model);
}

void BagView::SetLook(Look next) {
    look = next;
    if (ItemStackView* view = itemStackView.Get()) SetShown(&view->gameObject(), look != Look::EMPTY);
    if (engine::Button* use = btn_Use.Get()) SetShown(&use->gameObject(), look == Look::USABLE);
    SetShown(txt_Using.Get(), look == Look::IN_USE);
    if (engine::UIImage* bg = imgBG.Get()) bg->color = look == Look::IN_USE ? BACKGROUND_IN_USE : BACKGROUND;
    PlayHighlight(look == Look::IN_USE);
}

void BagView::PlayHighlight(bool play) {
    engine::GameObject* dot = dotAnim.Get();
    if (!dot) return;
    if (!play) {
        // Paused and kept, so that a later highlight can play the same tween again.
        if (dotTween) dotTween.Pause();
        dot->SetActive(false);
        return;
    }
    dot->SetActive(true);
    if (!dotTween) {
        engine::Transform& t = dot->transform();
        t.SetLocalScale(highlightScale);
        // An endless there-and-back: from a scale of 1 it grows to 1.12 in 0.6 s and returns in
        // another 0.6 s, so a full pulse takes 1.2 s.
        dotTween = engine::DOScale(t, highlightScale * HIGHLIGHT_SCALE, HIGHLIGHT_SECONDS)
                       .SetLoops(-1, engine::LoopType::Yoyo)
                       .SetEase(engine::Ease::InOutSine)
                       .SetUpdate(true);
    }
    dotTween.Play();
}

void BagView::UseWeapon() {
    GamePlayManager* play = GamePlayManager::Find();
    HeroMain* hero = play ? play->Hero() : nullptr;
    if (!hero || !itemData) return;
    // A busy hero leaves the bag open, so the player can press the button again later.
    if (hero->STTHero() != HeroMain::Status::IDLE) {
        EventDispatcher::Dispatch(EventKey::Notice(NoticeText::HERO_BUSY));
        return;
    }
    if (const auto* weaponItem = dynamic_cast<const WeaponItemData*>(itemData))
        hero->GetWeapon(weaponItem->weaponBase, 0);
    if (BagFrame* owner = bagFrame.Get()) owner->Hide();
}

}  // namespace game
