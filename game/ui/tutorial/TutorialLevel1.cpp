/*
 * Points the player at the HUD's zoom button: Show dims the screen, highlights the button and
 * hooks its click, and either that click or a hero's room change leads to End. The button belongs
 * to the HUD, not to this tutorial, so whatever Show does to it must be undone. ReleaseButton does
 * that, both at the normal end and on destruction.
 */
#include "game/ui/tutorial/TutorialLevel1.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/ui/GameFrame.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/tutorial/LiveFrame.hpp"
#include "game/ui/tutorial/PointHand.hpp"

namespace game {

namespace {

// A reference that is already set wins over the lookup by name, and a name that is not found
// leaves the field empty, which SetShown accepts.
void Find(engine::GameObject& root, engine::Ref<engine::GameObject>& field, std::string_view name) {
    if (field) return;
    if (engine::GameObject* go = FindNamedChild(root, name)) field = engine::Ref<engine::GameObject>(go);
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}

}  // namespace

void TutorialLevel1::Awake() {
    engine::GameObject& root = gameObject();
    if (!pointHand) pointHand = FindNamed<PointHand>(root, "pointHand");
    Find(root, txt_Guide, "txt_Guide");
    Find(root, backGround, "backGround");
    SetShown(backGround, false);
    SetShown(txt_Guide, false);
}

void TutorialLevel1::OnEnable() {
    EventDispatcher::AddListener(this, &TutorialLevel1::OnHeroChangeRoom);
}

void TutorialLevel1::OnDisable() {
    EventDispatcher::RemoveListener(this, &TutorialLevel1::OnHeroChangeRoom);
}

void TutorialLevel1::OnDestroy() {
    // Replaced or cleared before its end: the HUD's button goes back to its place and loses our listener.
    ReleaseButton();
}

void TutorialLevel1::Show(Callback callBack) {
    callback = std::move(callBack);
    finishTutorial = false;
    SetShown(backGround, true);
    SetShown(txt_Guide, true);
    GameFrame* frame = LiveGameFrame();
    buttonZoom = engine::Ref<engine::Button>(frame ? frame->BtnZoom() : nullptr);
    engine::Button* button = buttonZoom.Get();
    // Without a button the dim panel and the text stay up, and the hero's room change is what is
    // left to end the lesson.
    if (!button) return;
    // The hand taps the button the text names: it follows it while it slides in.
    if (auto* rect = button->gameObject().GetComponent<engine::RectTransform>())
        if (PointHand* hand = pointHand.Get()) hand->ShowOn(*rect);
    SetUIHighlight(button->gameObject(), true);
    // The listener is stored in the button, so it holds a reference to look up at the click rather
    // than a bare pointer to this tutorial.
    engine::Ref<TutorialLevel1> self(this);
    zoomListener = button->onClick.AddListener([self] {
        if (TutorialLevel1* t = self.Get()) t->OnClickZoom();
    });
}

void TutorialLevel1::LateUpdate() {
    if (engine::GameObject* panel = txt_Guide.Get()) PlaceGuide(*panel);
}

void TutorialLevel1::OnHeroChangeRoom(const EventKey::EventHeroChangeRoom&) {
    End();
}

void TutorialLevel1::OnClickZoom() {
    End();
}

void TutorialLevel1::End() {
    // Click and room change can both arrive; the first one ends the lesson and the second stops
    // here, so Finish is not run twice.
    if (finishTutorial) return;
    ReleaseButton();
    SetShown(backGround, false);
    if (PointHand* hand = pointHand.Get()) hand->Stop();
    SetShown(txt_Guide, false);
    Finish();
}

// May be called more than once: after End the reference is empty, so the call from OnDestroy
// returns at once. A listener number of 0 counts as valid, which is why -1 marks "none".
void TutorialLevel1::ReleaseButton() {
    engine::Button* button = buttonZoom.Get();
    if (!button) return;
    SetUIHighlight(button->gameObject(), false);
    if (zoomListener >= 0) button->onClick.RemoveListener(zoomListener);
    zoomListener = -1;
    buttonZoom.Reset();
}

}  // namespace game
