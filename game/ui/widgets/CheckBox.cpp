/*
 * Finds the box's parts by name and passes clicks on to the owner's callback; switching the looks
 * is left to the owner.
 */
#include "game/ui/widgets/CheckBox.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/NamedChild.hpp"

namespace game {

namespace {

engine::Ref<engine::GameObject> Named(engine::GameObject& root, const char* name) {
    return engine::Ref<engine::GameObject>(FindNamedChild(root, name));
}

}  // namespace

void CheckBox::Awake() {
    if (!check) check = Named(gameObject(), "check");
    if (!unCheck) unCheck = Named(gameObject(), "unCheck");
    if (!isClaim) isClaim = Named(gameObject(), "isClaim");
    if (!btnSelect) btnSelect = FindNamed<engine::Button>(gameObject(), "btnSelect");
    // Tried second, so a child named "btnSelect" wins over a button on the box itself.
    if (!btnSelect) btnSelect = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (!txt) txt = FindNamed<engine::Text>(gameObject(), "txt");
}

// Paired with the removal in OnDisable: without it, each new activation would add a listener and
// one click would call OnSelect several times.
void CheckBox::OnEnable() {
    engine::Button* button = btnSelect.Get();
    if (!button) return;
    engine::Ref<CheckBox> self(this);
    clickListener = button->onClick.AddListener([self] {
        // OnSelect is read at the click, so the owner may set or replace it after the box is
        // enabled.
        if (self && self->OnSelect) self->OnSelect(*self);
    });
}

void CheckBox::OnDisable() {
    if (engine::Button* button = btnSelect.Get()) button->onClick.RemoveListener(clickListener);
    clickListener = 0;
}

}  // namespace game
