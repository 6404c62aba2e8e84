/*
 * Lays out a row of item views for the offered stacks and pays those stacks out at most once per
 * show. OnShow clears `claimed` and runs OnStart, which fits the kept `views` to
 * `lstItemStackView`. Both claim buttons end in Claim, which reads the stacks and not the views,
 * so a stack that could not be drawn is still paid.
 */
#include "game/ui/PopupRewardFrame.hpp"

#include <utility>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/ScreenActions.hpp"
#include "game/ui/widgets/ItemReads.hpp"
#include "game/ui/widgets/ItemStackView.hpp"

namespace game {

void PopupRewardFrame::ReadFields(const engine::AuthoredValues& values) {
    if (values.Has("prefItemStackView")) {
        const std::string name = values.String("prefItemStackView");
        prefItemStackView = engine::LoadTemplate(name);
        if (!prefItemStackView)
            engine::Log::Error("[PopupRewardFrame] unknown item view template \"" + name + "\"");
    }
    lstItemStackView = ReadItemStacks(values, "lstItemStackView");
    spacing = values.Float("spacing", spacing);
}

void PopupRewardFrame::Awake() {
    FrameBase::Awake();
    engine::GameObject& root = gameObject();
    // With no object named "containt" the frame itself becomes the parent, so the views can still
    // be placed.
    if (!containt) {
        engine::GameObject* parent = FindNamedChild(root, "containt");
        containt = engine::Ref<engine::GameObject>(parent ? parent : &root);
    }
    if (!claim) claim = FindNamed<engine::Button>(root, "claim");
    if (!adsClaim) adsClaim = FindNamed<engine::Button>(root, "adsClaim");
}

void PopupRewardFrame::OnEnable() {
    // OnEnable can run many times while the listeners stay connected; without this flag each
    // activation would add another pair.
    if (connected) return;
    connected = true;
    engine::Ref<PopupRewardFrame> self(this);
    if (engine::Button* button = claim.Get())
        button->onClick.AddListener([self] {
            if (self) self->BtnClaim();
        });
    if (engine::Button* button = adsClaim.Get())
        button->onClick.AddListener([self] {
            if (self) self->BtnClaimAds();
        });
}

void PopupRewardFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    claimed = false;
    OnStart();
}

void PopupRewardFrame::OnStart() {
    // The stacks stay: they are what the popup offers (emptying the list first would show nothing, ever).
    engine::GameObject* parent = containt.Get();
    const engine::Template* tpl = prefItemStackView.Get();
    // Slot i of `views` belongs to stack i. A view is made only when the slots run out: three
    // stacks after a show of two make one new view and refill the other two.
    for (size_t i = 0; i < lstItemStackView.size(); ++i) {
        if (i == views.size()) {
            ItemStackView* made = nullptr;
            if (tpl && parent) {
                engine::GameObject& go = tpl->Instantiate(&parent->transform());
                made = go.GetComponent<ItemStackView>();
                if (!made) engine::Log::Error("[PopupRewardFrame] " + tpl->Name() + " has no ItemStackView");
            }
            // No template, no parent or no ItemStackView on the copy: later slots could not be
            // filled in order either, so the layout stops here.
            if (!made) break;
            views.emplace_back(made);
        }
        if (ItemStackView* view = views[i].Get()) {
            view->gameObject().SetActive(true);
            view->Show(lstItemStackView[i]);
            // Centres the row on 0. Three stacks at spacing 196 have middle 1 and sit at -196, 0
            // and 196; two have middle 0.5 and sit at -98 and 98. Inside the loop the list is not
            // empty, so size() - 1 cannot wrap.
            const float middle = static_cast<float>(lstItemStackView.size() - 1) * 0.5f;
            if (auto* rect = view->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({(static_cast<float>(i) - middle) * spacing, 0});
        }
    }
    for (size_t i = lstItemStackView.size(); i < views.size(); ++i)
        if (ItemStackView* view = views[i].Get()) view->gameObject().SetActive(false);
}

// Tests each view's own active flag, the one OnStart sets, to leave out the leftovers of a longer
// list.
std::vector<ItemStackView*> PopupRewardFrame::Views() const {
    std::vector<ItemStackView*> shown;
    for (const auto& view : views)
        if (view && view->gameObject().ActiveSelf()) shown.push_back(view.Get());
    return shown;
}

void PopupRewardFrame::BtnClaim() {
    Claim(1);
}

void PopupRewardFrame::BtnClaimAds() {
    Claim(2);
}

void PopupRewardFrame::Claim(int times) {
    if (claimed) return;
    // Shared by both buttons and set before paying, so a second click on either one during the
    // hide pays nothing.
    claimed = true;
    const engine::Vec3 from = ScreenPointOf(&gameObject());
    for (const ItemStack& stack : lstItemStackView) PayWithFlyIn(stack * times, from);
    Hide();
}

}  // namespace game
