/*
 * Registers, under the type names templates use, the functions that build the shared widgets. A
 * reader adds its component to the object and then copies the authored fields in, usually passing
 * the component's current value as the fallback so that the defaults stay in the widget classes.
 * ItemIcon and ItemStackView use these fields in Awake, so Awake has to run after the reader has
 * filled them in.
 */
#include "game/ui/widgets/WidgetReaders.hpp"

#include <memory>
#include <string>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/skeleton/SkeletonLibrary.hpp"
#include "game/ui/AuthoredReads.hpp"
#include "game/ui/widgets/ButtonClose.hpp"
#include "game/ui/widgets/CheckBox.hpp"
#include "game/ui/widgets/CountDown.hpp"
#include "game/ui/widgets/DisplayObjects.hpp"
#include "game/ui/widgets/ImageScroller.hpp"
#include "game/ui/widgets/ItemIcon.hpp"
#include "game/ui/widgets/ItemListener.hpp"
#include "game/ui/widgets/ItemReads.hpp"
#include "game/ui/widgets/ItemStackView.hpp"
#include "game/ui/widgets/PuppetUIBase.hpp"
#include "game/ui/widgets/SkeletonGraphic.hpp"
#include "game/ui/widgets/SoundButton.hpp"

namespace game {

namespace {

using engine::AuthoredValues;
using engine::GameObject;

// For widgets without authored fields: the values are ignored and the component keeps its own
// defaults.
template <class T>
void RegisterPlain(engine::Resources& resources, const char* type) {
    resources.RegisterComponent(type, [](GameObject& go, const AuthoredValues&) { go.AddComponent<T>(); });
}

void ReadSkeletonGraphic(SkeletonGraphic& graphic, const AuthoredValues& v) {
    // The fallback is what the constructor left in the graphic, so a default changed in the class
    // applies here too.
    graphic.unscaledTime = v.Bool("unscaledTime", graphic.unscaledTime);
    graphic.skeletonScale = v.Float("skeletonScale", graphic.skeletonScale);
    graphic.origin = ReadVec2(v, "origin", graphic.origin);
    graphic.color = ReadColor(v, "color", graphic.color);
    engine::Skeleton& skeleton = graphic.GetSkeleton();
    // A skin that is not found short-circuits the reset, and the skeleton stays in the pose it was
    // built with.
    if (v.Has("skin") && skeleton.SetSkin(v.String("skin"))) skeleton.SetSlotsToSetupPose();
    // Track 0 is also the one PuppetUIBase plays on, so a puppet's SetAnim on this graphic takes
    // over from the animation started here. Without an authored animation the skeleton stands in
    // its setup pose.
    if (v.Has("animation"))
        graphic.GetAnimationState().SetAnimation(0, v.String("animation"), v.Bool("loop", true));
}

}  // namespace

void RegisterWidgetReaders(engine::Resources& resources) {
    resources.RegisterComponent("ItemStackView", [](GameObject& go, const AuthoredValues& v) {
        auto& view = go.AddComponent<ItemStackView>();
        view.format = v.String("format", view.format);
        // Kept as a flag because a default stack looks the same as an authored one; without it,
        // Awake could not tell whether there is anything to show. A mistyped itemStack still sets
        // it, and the view then shows its default stack.
        view.showAuthored = v.Has("itemStack");
        view.itemStack = ReadItemStack(v["itemStack"], view.itemStack);
    });
    resources.RegisterComponent("ItemListener", [](GameObject& go, const AuthoredValues& v) {
        auto& counter = go.AddComponent<ItemListener>();
        // The check is needed because ReadItemID has no fallback: it reads null as NONE, which
        // would replace the counter's default of COIN.
        if (v.Has("itemID")) counter.itemID = ReadItemID(v["itemID"]);
        counter.format = v.String("format", counter.format);
    });
    resources.RegisterComponent("CheckBox", [](GameObject& go, const AuthoredValues& v) {
        auto& box = go.AddComponent<CheckBox>();
        box.id = v.Int("id", box.id);
    });
    RegisterPlain<CountDown>(resources, "CountDown");
    resources.RegisterComponent("ItemIcon", [](GameObject& go, const AuthoredValues& v) {
        // A missing icon leaves the field empty, and the component's Awake then does nothing.
        go.AddComponent<ItemIcon>().icon = v.String("icon");
    });
    resources.RegisterComponent("DisplayObjects", [](GameObject& go, const AuthoredValues& v) {
        go.AddComponent<DisplayObjects>().lstObjNames = v.StringList("lstObj");
    });
    RegisterPlain<ButtonClose>(resources, "ButtonClose");
    RegisterPlain<SoundButton>(resources, "SoundButton");
    resources.RegisterComponent("ImageScroller", [](GameObject& go, const AuthoredValues& v) {
        auto& scroller = go.AddComponent<ImageScroller>();
        scroller.scrollSpeed = ReadVec2(v, "scrollSpeed", scroller.scrollSpeed);
    });
    // The skeletons a screen draws are read once per run, like the world's.
    auto skeletons = std::make_shared<engine::SkeletonLibrary>(resources);
    // The lambda holds a share of the library, which therefore outlives this function and serves
    // every SkeletonGraphic built by this reader.
    resources.RegisterComponent("SkeletonGraphic", [skeletons](GameObject& go, const AuthoredValues& v) {
        const std::string name = v.String("skeleton");
        // Without a name the library is not asked at all: the graphic gets null data, and its Draw
        // returns at once.
        ReadSkeletonGraphic(go.AddComponent<SkeletonGraphic>(name.empty() ? nullptr : skeletons->Get(name)),
                            v);
    });
    resources.RegisterComponent("PuppetUIBase", [](GameObject& go, const AuthoredValues& v) {
        // Neither this reader nor the puppet's Awake starts the idle animation; that takes a call
        // to AnimIdle or an animation authored on the SkeletonGraphic.
        auto& puppet = go.AddComponent<PuppetUIBase>();
        puppet.animIdle = v.String("animIdle", puppet.animIdle);
        puppet.ignoreSlots = v.StringList("ignoreSlots");
        puppet.lstSlotWeapon = v.StringList("lstSlotWeapon");
    });
}

}  // namespace game
