#pragma once
// PlayScene: the objects of the play scene "Game" besides its authored ones (frames, notice line, screens):
// camera, input, play flow.

namespace game {

/// Builds, in the active scene: the game camera (tagged MainCamera, with CameraMain and its rig) and the
/// minimap camera; the input catcher (InputManager over InputHero and InputZoom); and the play flow
/// (GamePlayManager), which builds the castle as its child when it starts.
void BuildPlayScene();

}  // namespace game
