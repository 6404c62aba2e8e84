/*
 * Shows a hand that taps a spot or drags between two. A Show call stops the previous hint, stores
 * the points or the target and sets `mode`; Layout then turns these into screen positions each
 * frame. For a drag, Loop and Arrive call each other through delayed calls and tweens that change
 * only `progress`, the arrow's fill and the animation. Moving the hand is left to Layout, so
 * timing and placing meet only in `progress`.
 */
#include "game/ui/tutorial/PointHand.hpp"

#include <cmath>
#include <numbers>

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/tutorial/TutorialManager.hpp"
#include "game/ui/widgets/PuppetUIBase.hpp"
#include "game/ui/widgets/SkeletonGraphic.hpp"

namespace game {

namespace {

// Without a main camera the world x and y are used as pixels unchanged.
engine::Vec2 ScreenOf(engine::Vec3 world) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {world.x, world.y};
    const engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

engine::Vec2 CentreOf(engine::RectTransform& rect) {
    const engine::Rect r = rect.ScreenRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

}  // namespace

void PointHand::Awake() {
    engine::GameObject& root = gameObject();
    if (!hand) hand = FindNamed<engine::RectTransform>(root, "hand");
    if (!arrow) arrow = FindNamed<engine::UIImage>(root, "arrow");
    // Searched below the hand, so the hand has to be found first.
    if (!puppetHand && hand)
        puppetHand = engine::Ref<PuppetUIBase>(hand->gameObject().GetComponentInChildren<PuppetUIBase>(true));
    // Above what a tutorial lifts over its panel: the fingertip must show on the button it taps.
    engine::Canvas* own = root.GetComponent<engine::Canvas>();
    if (!own) own = &root.AddComponent<engine::Canvas>();
    own->overrideSorting = true;
    own->sortingOrder = TutorialManager::CanvasOrder(TutorialManager::HAND_ORDER);
    SetHandVisible(false);
    SetArrowVisible(false);
}

void PointHand::OnDisable() {
    KillTweens();
}

void PointHand::KillTweens() {
    tweenHand.Kill();
    tweenArrow.Kill();
}

void PointHand::SetHandVisible(bool visible) {
    if (engine::RectTransform* h = hand.Get()) h->gameObject().SetActive(visible);
}

void PointHand::SetArrowVisible(bool visible) {
    if (engine::UIImage* a = arrow.Get()) a->gameObject().SetActive(visible);
}

void PointHand::SetFill(float fill) {
    if (engine::UIImage* a = arrow.Get()) a->fillAmount = fill;
}

void PointHand::Show(engine::Vec3 point) {
    Stop();
    // With both ends equal, Layout's interpolation gives this point whatever `progress` is.
    start = end = point;
    mode = Mode::TAP_WORLD;
    SetHandVisible(true);
    if (PuppetUIBase* puppet = puppetHand.Get()) puppet->SetAnim(0, ANIM_TAP, true);
    // Laid out at once, so the hand does not wait at its old place for the next LateUpdate.
    Layout();
}

void PointHand::ShowOn(engine::RectTransform& on) {
    Stop();
    // Set after Stop, which clears the target.
    target = engine::Ref<engine::RectTransform>(&on);
    mode = Mode::TAP_UI;
    SetHandVisible(true);
    if (PuppetUIBase* puppet = puppetHand.Get()) puppet->SetAnim(0, ANIM_TAP, true);
    Layout();
}

void PointHand::Show(engine::Vec3 from, engine::Vec3 to) {
    Stop();
    start = from;
    end = to;
    mode = Mode::DRAG;
    SetHandVisible(true);
    SetArrowVisible(true);
    SetFill(0);
    Loop();
}

void PointHand::Loop() {
    // The start of each round, from Show or from Arrive's delayed call; killing first keeps two
    // rounds from running together.
    KillTweens();
    progress = 0;
    Layout();
    if (PuppetUIBase* puppet = puppetHand.Get()) puppet->SetAnim(0, ANIM_TAP, false);
    engine::Ref<PointHand> self(this);
    // `tweenHand` holds each phase in turn: this wait, the travel, then the wait in Arrive.
    // KillTweens therefore ends the chain at any phase, with `tweenArrow` as the only other
    // handle.
    tweenHand = engine::DelayedCall(
        TAP_SECONDS,
        [self] {
            PointHand* h = self.Get();
            if (!h) return;
            if (PuppetUIBase* puppet = h->puppetHand.Get()) puppet->AnimIdle(0, true);
            h->SetFill(0);
            // Both tweens start together and run linearly for the same time, so the fill keeps up
            // with the hand: 0.4 s in, both stand at 0.4.
            h->tweenArrow = engine::DOVirtual(0, 1, TRAVEL_SECONDS,
                                              [self](float fill) {
                                                  if (PointHand* p = self.Get()) p->SetFill(fill);
                                              })
                                .SetEase(engine::Ease::Linear)
                                .SetUpdate(true)
                                .SetTarget(engine::Ref<engine::Object>(h));
            h->tweenHand = engine::DOVirtual(0, 1, TRAVEL_SECONDS,
                                             [self](float t) {
                                                 if (PointHand* p = self.Get()) p->progress = t;
                                             })
                               .SetEase(engine::Ease::Linear)
                               .SetUpdate(true)
                               .SetTarget(engine::Ref<engine::Object>(h))
                               .OnComplete([self] {
                                   if (PointHand* p = self.Get()) p->Arrive();
                               });
        },
        true);
    tweenHand.SetTarget(engine::Ref<engine::Object>(this));
}

void PointHand::Arrive() {
    // Set outright, so the second tap is exactly on `end`.
    progress = 1;
    if (PuppetUIBase* puppet = puppetHand.Get()) puppet->SetAnim(0, ANIM_TAP, false);
    engine::Ref<PointHand> self(this);
    tweenHand = engine::DelayedCall(
                    TAP_SECONDS,
                    [self] {
                        PointHand* h = self.Get();
                        if (!h) return;
                        h->SetFill(0);
                        h->Loop();
                    },
                    true)
                    .SetTarget(engine::Ref<engine::Object>(this));
}

void PointHand::Stop() {
    KillTweens();
    // With NONE, Layout returns at once and Showing() is false. The tweens are killed before this,
    // so none of them moves `progress` after its reset.
    mode = Mode::NONE;
    target.Reset();
    progress = 0;
    SetHandVisible(false);
    SetArrowVisible(false);
    if (PuppetUIBase* puppet = puppetHand.Get()) {
        puppet->Stop();
        if (SkeletonGraphic* graphic = puppet->AnimSke()) graphic->GetAnimationState().ClearTracks();
    }
}

// Repeated each frame because the camera, the window or the UI target may have moved since the
// last one.
void PointHand::LateUpdate() {
    Layout();
}

void PointHand::Layout() {
    if (mode == Mode::NONE) return;
    if (mode == Mode::TAP_UI) {
        engine::RectTransform* on = target.Get();
        if (!on) {
            // The object pointed at is gone, so the whole hint ends rather than tapping an empty
            // place.
            Stop();
            return;
        }
        handAt = CentreOf(*on);
    } else {
        // Interpolated in the world and projected afterwards: from (0, 0) to (4, 2) at progress
        // 0.5 the hand is over (2, 1), wherever the camera shows that.
        const engine::Vec3 at = start + (end - start) * progress;
        handAt = ScreenOf(at);
    }
    if (engine::RectTransform* h = hand.Get()) {
        const engine::Vec3 now = h->transform().Position();
        // Only x and y change; z stays as it was.
        h->transform().SetPosition({handAt.x, handAt.y, now.z});
    }
    if (mode != Mode::DRAG) return;
    engine::UIImage* a = arrow.Get();
    if (!a) return;
    // The arrow lies from start to end on the screen: its length in canvas units, turned the way the drag
    // goes (screens count y downwards, canvases upwards).
    const engine::Vec2 from = ScreenOf(start);
    const engine::Vec2 to = ScreenOf(end);
    const engine::Vec2 d = to - from;
    const float pixels = std::sqrt(d.x * d.x + d.y * d.y);
    const engine::Canvas* canvas = a->gameObject().GetComponentInParent<engine::Canvas>();
    const float screenHeight = canvas ? canvas->ScreenSize().y : 0;
    // Pixels become canvas units by the ratio of heights: 300 pixels on a 1920 pixel high screen
    // with a canvas 1280 high give 200. Without a canvas or a screen height the pixel length is
    // used as it is.
    arrowLength = canvas && screenHeight > 0 ? canvas->Size().y * pixels / screenHeight : pixels;
    // A drag of (100, -100) pixels goes up and to the right, and negating y gives 45 degrees.
    // Equal points give 0.
    arrowAngle = pixels > 0 ? std::atan2(-d.y, d.x) * 180.0f / std::numbers::pi_v<float> : 0;
    if (auto* r = a->gameObject().GetComponent<engine::RectTransform>())
        r->SetSizeDelta({arrowLength, r->SizeDelta().y});
    engine::Transform& t = a->transform();
    // Placed at the start and turned about that position, so the arrow's origin stays on `start`.
    t.SetPosition({from.x, from.y, t.Position().z});
    t.SetLocalEulerAngles({0, 0, arrowAngle});
}

}  // namespace game
