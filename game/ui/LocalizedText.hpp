#pragma once
// LocalizedText: sets the Text of its object from the text table, and again whenever the language changes.

#include <string>

#include "engine/object/Component.hpp"
#include "game/core/EventKey.hpp"

namespace game {

/// Authored beside a Text: `{"type": "LocalizedText", "id": "home.play"}`. A template's own "text" is then
/// only what authors see; the table decides what players read.
class LocalizedText : public engine::Component {
public:
    std::string id;

    /// Writes the table's text of `id` into the Text on this object (nothing without one).
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLanguageChange(const EventKey::LanguageChange&) { Refresh(); }
};

}  // namespace game
