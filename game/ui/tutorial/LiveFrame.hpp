#pragma once
// LiveGameFrame: the play screen the tutorials point at.

namespace game {

class GameFrame;

/// The play scene's HUD: its frame manager's, else any in the scene; none outside play.
GameFrame* LiveGameFrame();

}  // namespace game
