/*
 * Repaints all the given tabs on each call, so no record of the previously open tab is needed.
 */
#include "game/ui/TabButtons.hpp"

#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/ui/NamedChild.hpp"

namespace game {

namespace {

constexpr const char* TAB_FACE = "Face";

void Paint(const engine::Button& button, engine::Color face, engine::Color text) {
    engine::GameObject& go = button.gameObject();
    // A tab without such an image still gets its labels repainted.
    if (engine::UIImage* image = FindNamed<engine::UIImage>(go, TAB_FACE).Get()) image->color = face;
    std::vector<engine::Text*> labels;
    go.GetComponentsInChildren(labels, true);
    for (engine::Text* label : labels) label->color = text;
}

}  // namespace

void ShowChosenTab(std::initializer_list<const engine::Button*> tabs, const engine::Button* chosen) {
    for (const engine::Button* tab : tabs) {
        if (!tab) continue;
        // Tabs are matched by address, so a null `chosen`, or one outside the list, paints them
        // all as closed.
        if (tab == chosen) {
            Paint(*tab, engine::Color::Black(), engine::Color::White());
        } else {
            Paint(*tab, engine::Color::White(), engine::Color::Black());
        }
    }
}

}  // namespace game
