/*
 * Creates the play scene's objects in code and joins their components through Refs. BuildPlayScene
 * makes the cameras first, because the zoom input needs the CameraMain that BuildCameras returns.
 * Input and the notice line follow, and GamePlayManager comes last, so the others exist by the
 * time it starts.
 */
#include "game/input/PlayScene.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/input/CameraMain.hpp"
#include "game/input/CameraRig.hpp"
#include "game/input/InputHero.hpp"
#include "game/input/InputManager.hpp"
#include "game/input/InputZoom.hpp"
#include "game/ui/TextNotify.hpp"

namespace game {
namespace {

// The night sky behind the castle.
constexpr engine::Color SKY{0.10f, 0.12f, 0.22f, 1};
// Above the frame stack (order 0): a notice shows over any screen.
constexpr int NOTICE_CANVAS_ORDER = 20;
constexpr engine::Vec2 NOTICE_HOME{0, 260};  // canvas units above the screen's centre
constexpr engine::Vec2 NOTICE_SIZE{700, 80};

CameraMain& BuildCameras() {
    // The minimap camera is made before the main one so that CameraMain can be given a reference
    // to it below.
    engine::GameObject& mini = engine::GameObject::Create("MiniMap Camera");
    mini.transform().SetPosition({0, 0, CameraMain::VALUE_AXIS_Z});
    auto& map = mini.AddComponent<engine::Camera>();
    map.depth = 1;
    // Drawn only where a minimap panel places it.
    map.manualRender = true;

    engine::GameObject& main = engine::GameObject::Create("Main Camera");
    main.tag = engine::Camera::MAIN_CAMERA_TAG;
    main.transform().SetPosition({0, 0, CameraMain::VALUE_AXIS_Z});
    auto& camera = main.AddComponent<engine::Camera>();
    camera.backgroundColor = SKY;
    auto& rig = main.AddComponent<CameraRig>();
    auto& framing = main.AddComponent<CameraMain>();
    framing.cameraRig = engine::Ref<CameraRig>(&rig);
    framing.miniMap = engine::Ref<engine::Camera>(&map);
    // The rig starts switched off, but CameraMain keeps its reference to it through cameraRig.
    rig.SetEnabled(false);
    return framing;
}

void BuildInput(CameraMain& camera) {
    engine::GameObject& go = engine::GameObject::Create("InputManager");
    // Both inputs go onto the object before the manager does. InputManager's OnAwake looks for
    // them there when its references are still empty, so it finds them even if it runs before the
    // assignments below.
    auto& hero = go.AddComponent<InputHero>();
    auto& zoom = go.AddComponent<InputZoom>();
    zoom.cameraMain = engine::Ref<CameraMain>(&camera);
    auto& manager = go.AddComponent<InputManager>();
    manager.inputHero = engine::Ref<InputHero>(&hero);
    manager.inputZoom = engine::Ref<InputZoom>(&zoom);
    // Matches the manager's initial Zoom value of false: the scene begins with hero input.
    zoom.SetEnabled(false);
}

void BuildNotice() {
    engine::GameObject& root = engine::GameObject::Create("TextNotify");
    root.AddComponent<engine::Canvas>().sortingOrder = NOTICE_CANVAS_ORDER;
    // The area carries the position on the canvas; the label below it has the same size and no
    // offset of its own, so moving the area moves the notice.
    engine::GameObject& area = engine::GameObject::Create("NoticeArea", &root.transform());
    auto& areaRect = area.AddComponent<engine::RectTransform>();
    areaRect.SetSizeDelta(NOTICE_SIZE);
    areaRect.SetAnchoredPosition(NOTICE_HOME);
    engine::GameObject& label = engine::GameObject::Create("txt_Notify", &area.transform());
    label.AddComponent<engine::RectTransform>().SetSizeDelta(NOTICE_SIZE);
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = 44;
    text.alignment = engine::TextAnchor::MiddleCenter;
    // A notice stays on one line: two lines at font size 44 would need at least 88 units, and the
    // area is 80 high.
    text.wrap = false;
    text.color = {1.0f, 0.93f, 0.55f, 1};
    text.outlineColor = engine::Color{0.18f, 0.08f, 0.02f, 1};
    auto& notice = root.AddComponent<TextNotify>();
    // TextNotify sits on the root, while the text it writes to is two levels below, hence the
    // explicit reference.
    notice.txt_Notify = engine::Ref<engine::Text>(&text);
}

}  // namespace

void BuildPlayScene() {
    CameraMain& camera = BuildCameras();
    BuildInput(camera);
    BuildNotice();
    engine::GameObject::Create("GamePlayManager").AddComponent<GamePlayManager>();
}

}  // namespace game
