/*
 * Ties component names in templates to functions that add the component to an object and fill its
 * fields. Most numbers, flags, vectors and colours are read with the field's present value as the
 * fallback, so a template lists only what differs from the class defaults. References to other
 * objects are stored as names, and templates named by a frame manager are loaded while it is being
 * read. The frame registry is filled first and then shared by the managers built later; the
 * remaining groups of readers are registered by their own functions.
 */
#include "game/ui/UIReaders.hpp"

#include <string>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"
#include "game/ui/AuthoredReads.hpp"
#include "game/ui/FlyInReaders.hpp"
#include "game/ui/FrameList.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/FrameRegistry.hpp"
#include "game/ui/GameFrameCheat.hpp"
#include "game/ui/GameFrameIcon.hpp"
#include "game/ui/GameFrameMinimap.hpp"
#include "game/ui/GameFramePlayArea.hpp"
#include "game/ui/GradientImage.hpp"
#include "game/ui/HomeReaders.hpp"
#include "game/ui/LocalizedText.hpp"
#include "game/ui/PlayScreens.hpp"
#include "game/ui/ShopReaders.hpp"
#include "game/ui/TextNotify.hpp"
#include "game/ui/UIAnchorPosition.hpp"
#include "game/ui/UIAnimation.hpp"
#include "game/ui/UIScale.hpp"
#include "game/ui/tutorial/GuideReaders.hpp"
#include "game/ui/widgets/WidgetReaders.hpp"

namespace game {

namespace {

using engine::AuthoredValues;
using engine::GameObject;

// Fills the fields common to both kinds of transition. They must be set before UITransition::Awake
// runs, because it resolves the target from `targetName`; an empty name there means the
// transition's own object.
void ReadTransition(UITransition& t, const AuthoredValues& v) {
    t.delay = v.Float("delay", t.delay);
    t.duration = v.Float("duration", t.duration);
    t.ease = ReadEase(v, "ease", t.ease);
    // Has no fallback to the field, unlike the ease above; when a curve is set, UITransition::Keep
    // uses it and ignores the ease.
    t.curve = ReadCurve(v, "curve");
    t.targetName = v.String("target");
}

// Answers null for an unknown name, after logging it with the object that asked, so a caller has
// to allow for a missing template.
const engine::Template* TemplateNamed(const std::string& name, const GameObject& go) {
    const engine::Template* tpl = engine::LoadTemplate(name);
    if (!tpl) engine::Log::Error("[FrameManager] unknown frame template \"" + name + "\" in " + go.name);
    return tpl;
}

/// The parts of the play screen's HUD.
void RegisterHudReaders(engine::Resources& resources) {
    resources.RegisterComponent("GameFrameIcon", [](GameObject& go, const AuthoredValues& v) {
        auto& icon = go.AddComponent<GameFrameIcon>();
        icon.targetName = v.String("target");
        icon.anchoShow = ReadVec2(v, "anchoShow", icon.anchoShow);
        icon.anchoHide = ReadVec2(v, "anchoHide", icon.anchoHide);
        icon.duration = v.Float("duration", icon.duration);
    });
    // Children are passed on by name; nothing is looked up here. The button has a default name to
    // fall back on, while the three rects have none.
    resources.RegisterComponent("GameFrameMinimap", [](GameObject& go, const AuthoredValues& v) {
        auto& map = go.AddComponent<GameFrameMinimap>();
        map.miniMap_min = v.Bool("miniMap_min", map.miniMap_min);
        map.btnName = v.String("btn_Minimap", map.btnName);
        map.rectName = v.String("rect");
        map.rectMinName = v.String("rectMin");
        map.rectMaxName = v.String("rectMax");
        map.speed = v.Float("speed", map.speed);
        map.scale = v.Float("scale", map.scale);
    });
    // The three buttons fall back on default names; the list of objects has no fallback and is
    // replaced by what the template gives.
    resources.RegisterComponent("GameFrameCheat", [](GameObject& go, const AuthoredValues& v) {
        auto& cheat = go.AddComponent<GameFrameCheat>();
        cheat.btnCheatName = v.String("btn_Cheat", cheat.btnCheatName);
        cheat.btnNextName = v.String("btn_Next", cheat.btnNextName);
        cheat.btnBackName = v.String("btn_Back", cheat.btnBackName);
        cheat.lstObjectUnActiveNames = v.StringList("lstObjectUnActive");
    });
    resources.RegisterComponent("GameFramePlayArea", [](GameObject& go, const AuthoredValues& v) {
        auto& area = go.AddComponent<GameFramePlayArea>();
        area.topBarName = v.String("topBar", area.topBarName);
        area.bottomBarName = v.String("bottomBar", area.bottomBarName);
    });
}

}  // namespace

std::shared_ptr<const FrameRegistry> RegisterUIReaders(engine::Resources& resources) {
    auto frames = std::make_shared<FrameRegistry>();
    RegisterFrames(*frames, resources);
    RegisterHudReaders(resources);

    // The lambda holds its own share of the registry, so the registry lives as long as this reader
    // does, even if the caller drops the returned pointer. Each manager built is pointed at the
    // same one.
    resources.RegisterComponent("FrameManager", [frames](GameObject& go, const AuthoredValues& v) {
        auto& manager = go.AddComponent<FrameManager>();
        manager.frameRegistry = frames;
        // An unknown name leaves `firstFrame` null here, whereas the list below drops such
        // entries.
        if (v.Has("firstFrame")) manager.firstFrame = TemplateNamed(v.String("firstFrame"), go);
        // Template order is kept, and an unknown name is skipped, so the list never receives a
        // null and can be shorter than the one authored.
        for (const std::string& name : v.StringList("lstFrameCollectes"))
            if (const engine::Template* tpl = TemplateNamed(name, go))
                manager.lstFrameCollectes.emplace_back(tpl);
    });

    // Takes no values: UIAnimation::Awake gathers the transitions found on the same object, so
    // these must have been added by the time it wakes.
    resources.RegisterComponent(
        "UIAnimation", [](GameObject& go, const AuthoredValues&) { go.AddComponent<UIAnimation>(); });
    resources.RegisterComponent("UIScale", [](GameObject& go, const AuthoredValues& v) {
        auto& scale = go.AddComponent<UIScale>();
        ReadTransition(scale, v);
        scale.from = ReadVec3(v, "from", scale.from);
        scale.to = ReadVec3(v, "to", scale.to);
    });
    resources.RegisterComponent("UIAnchorPosition", [](GameObject& go, const AuthoredValues& v) {
        auto& move = go.AddComponent<UIAnchorPosition>();
        ReadTransition(move, v);
        move.from = ReadVec2(v, "from", move.from);
        move.to = ReadVec2(v, "to", move.to);
        move.snapping = v.Bool("snapping", move.snapping);
    });
    // The label is not read from the template; TextNotify::OnAwake finds it by name below the
    // object.
    resources.RegisterComponent("TextNotify", [](GameObject& go, const AuthoredValues& v) {
        auto& notice = go.AddComponent<TextNotify>();
        notice.hightMore = v.Float("hightMore", notice.hightMore);
        notice.timeDisapear = v.Float("timeDisapear", notice.timeDisapear);
    });
    // The id has no fallback, so it is overwritten even when the template gives none.
    resources.RegisterComponent("LocalizedText", [](GameObject& go, const AuthoredValues& v) {
        go.AddComponent<LocalizedText>().id = v.String("id");
    });
    resources.RegisterComponent(
        "PlayScreens", [](GameObject& go, const AuthoredValues&) { go.AddComponent<PlayScreens>(); });
    resources.RegisterComponent("GradientImage", [](GameObject& go, const AuthoredValues& v) {
        auto& image = go.AddComponent<GradientImage>();
        image.top = ReadColor(v, "top", image.top);
        image.bottom = ReadColor(v, "bottom", image.bottom);
        image.bandPixels = v.Float("bandPixels", image.bandPixels);
        image.color = ReadColor(v, "color", image.color);
        image.raycastTarget = v.Bool("raycastTarget", image.raycastTarget);
    });
    // These take the same `resources`, so the component names they register share one set with
    // those above.
    RegisterFlyInReaders(resources);
    RegisterShopReaders(resources);
    RegisterWidgetReaders(resources);
    RegisterGuideReaders(resources);
    RegisterHomeReaders(resources);
    return frames;
}

}  // namespace game
