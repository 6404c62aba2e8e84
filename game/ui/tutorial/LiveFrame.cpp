/*
 * Asks the frame manager first; searches the scene only when there is no manager or it has no
 * GameFrame.
 */
#include "game/ui/tutorial/LiveFrame.hpp"

#include "engine/object/FindObject.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/GameFrame.hpp"

namespace game {

GameFrame* LiveGameFrame() {
    if (FrameManager* frames = FrameManager::Find())
        if (GameFrame* frame = frames->GetFrame<GameFrame>()) return frame;
    return engine::FindObjectOfType<GameFrame>();
}

}  // namespace game
