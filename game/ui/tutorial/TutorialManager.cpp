/*
 * Finds a tutorial's template by its authored identifier, builds it below `root` and keeps the one
 * live instance in `curTutorial`. ShowTutorial goes through Clear before anything else, and a
 * level's START event calls Clear too, so an old tutorial does not linger beside a new one or into
 * the next level.
 */
#include "game/ui/tutorial/TutorialManager.hpp"

#include <fmt/format.h>

#include "engine/object/GameObject.hpp"
#include "engine/object/Template.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/tutorial/Tutorial.hpp"

namespace game {

namespace {

/// The identifier a template's tutorial component is authored with.
std::optional<TutorialID> AuthoredID(const engine::Template& tpl) {
    // Reads the identifier from the template's data, so nothing has to be instantiated to choose
    // one. The first component that has the key decides, even if its name does not parse. The
    // key's spelling must match the authored data.
    const engine::AuthoredValues components = tpl.Values()["components"];
    for (size_t i = 0; i < components.Size(); ++i) {
        const engine::AuthoredValues entry = components.At(i);
        if (entry.Has("tutoriaID")) return ParseTutorialID(entry.String("tutoriaID"));
    }
    return std::nullopt;
}

}  // namespace

void TutorialManager::OnAwake() {
    if (!canvas) canvas = engine::Ref<engine::Canvas>(gameObject().GetComponent<engine::Canvas>());
    if (!root) {
        engine::GameObject* child = FindNamedChild(gameObject(), "root");
        // Without a child of that name the tutorials are built directly below this object.
        root = engine::Ref<engine::GameObject>(child ? child : &gameObject());
    }
    SetUpCanvas();
}

void TutorialManager::OnEnable() {
    EventDispatcher::AddListener(this, &TutorialManager::OnLoadLevel);
}

void TutorialManager::OnDisable() {
    EventDispatcher::RemoveListener(this, &TutorialManager::OnLoadLevel);
}

void TutorialManager::OnLoadLevel(const EventKey::LoadLevel& e) {
    if (e.StatusLevel == StatusLoadLevel::START) Clear();
}

void TutorialManager::SetUpCanvas() {
    // Order 0 within the layer becomes canvas order 10 + 0 = 10.
    if (engine::Canvas* c = canvas.Get()) c->sortingOrder = CanvasOrder(SORTING_Order);
}

const engine::Template* TutorialManager::GetTutorial(TutorialID tutorialID) const {
    for (const engine::Template* tpl : tutorials)
        if (tpl && AuthoredID(*tpl) == tutorialID) return tpl;
    return nullptr;
}

bool TutorialManager::HasTutorial() const {
    const Tutorial* live = curTutorial.Get();
    return live && !live->FinishTutorial();
}

void TutorialManager::Clear() {
    Tutorial* live = curTutorial.Get();
    // The reference is emptied before the old tutorial is taken down: code that runs during the
    // teardown already finds no live tutorial, and a nested Clear returns at once.
    curTutorial.Reset();
    if (!live) return;
    live->Abandon();
    // Out of the events at once; the object itself goes at the end of the frame.
    live->gameObject().SetActive(false);
    engine::Object::Destroy(&live->gameObject());
}

void TutorialManager::ShowTutorial(TutorialID tutorialID, Callback onCompleted) {
    Clear();
    const engine::Template* tpl = GetTutorial(tutorialID);
    if (!tpl) {
        engine::Log::Warning(fmt::format("[TutorialManager] Show tutorial {} failed! Tutorialno found.",
                                         ToString(tutorialID)));
        return;
    }
    engine::GameObject& made = tpl->Instantiate(root ? &root->transform() : &transform());
    Tutorial* tutorial = made.GetComponent<Tutorial>();
    if (!tutorial) {
        engine::Log::Warning(fmt::format("[TutorialManager] the template {} has no tutorial", tpl->Name()));
        engine::Object::Destroy(&made);
        return;
    }
    // Set before Show, so that code called from Show already finds this tutorial as the live one.
    curTutorial = engine::Ref<Tutorial>(tutorial);
    // Activation comes before Show because Awake in both levels hides the guide; if it ran after
    // Show, it would blank what Show had just put up.
    if (!made.ActiveSelf()) made.SetActive(true);
    tutorial->Show([onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted();
    });
}

}  // namespace game
