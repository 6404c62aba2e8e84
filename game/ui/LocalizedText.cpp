/*
 * Writes the table's text for `id` into the Text beside it on every activation, and listens for
 * language changes only while enabled.
 */
#include "game/ui/LocalizedText.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/TextTable.hpp"

namespace game {

void LocalizedText::Refresh() {
    if (id.empty()) return;
    if (auto* label = GetComponent<engine::Text>()) label->text = TextTable::Get(id);
}

void LocalizedText::OnEnable() {
    // Picks up a language change made while this was disabled and not listening.
    Refresh();
    EventDispatcher::AddListener(this, &LocalizedText::OnLanguageChange);
}

void LocalizedText::OnDisable() {
    EventDispatcher::RemoveListener(this, &LocalizedText::OnLanguageChange);
}

}  // namespace game
