/*
 * Creates the play scene's cameras, input object and play flow object in code and joins their
 * components through Refs. BuildPlayScene runs the steps in order: the cameras come first, because
 * the zoom input needs the CameraMain that BuildCameras returns. The component that holds a Ref is
 * added after the one it points to, so each Ref is taken from a component that exists.
 */
#include "game/input/PlayScene.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/input/CameraMain.hpp"
#include "game/input/CameraRig.hpp"
#include "game/input/InputHero.hpp"
#include "game/input/InputManager.hpp"
#include "game/input/InputZoom.hpp"

namespace game {
namespace {

// The night sky behind the castle.
constexpr engine::Color SKY{0.10f, 0.12f, 0.22f, 1};

CameraMain& BuildCameras() {
    engine::GameObject& mini = engine::GameObject::Create("MiniMap Camera");
    mini.transform().SetPosition({0, 0, CameraMain::VALUE_AXIS_Z});
    auto& map = mini.AddComponent<engine::Camera>();
    map.depth = 1;
    map.backgroundColor = SKY;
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
    // The rig starts switched off, although framing already holds its Ref.
    rig.SetEnabled(false);
    return framing;
}

void BuildInput(CameraMain& camera) {
    engine::GameObject& go = engine::GameObject::Create("InputManager");
    auto& hero = go.AddComponent<InputHero>();
    auto& zoom = go.AddComponent<InputZoom>();
    zoom.cameraMain = engine::Ref<CameraMain>(&camera);
    auto& manager = go.AddComponent<InputManager>();
    manager.inputHero = engine::Ref<InputHero>(&hero);
    manager.inputZoom = engine::Ref<InputZoom>(&zoom);
    // Play starts outside zoom mode, so the free view is off until InputManager, which now holds
    // its Ref, switches it on.
    zoom.SetEnabled(false);
}

}  // namespace

void BuildPlayScene() {
    CameraMain& camera = BuildCameras();
    BuildInput(camera);
    engine::GameObject::Create("GamePlayManager").AddComponent<GamePlayManager>();
}

}  // namespace game
