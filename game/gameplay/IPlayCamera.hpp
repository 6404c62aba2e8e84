#pragma once
// IPlayCamera: what the play flow asks of the play scene's camera when a level opens. The camera implements
// it, so the play flow reaches it without including it.

#include <functional>

namespace game {

class Room;
struct LevelGameData;

/// Implemented by the play scene's camera (found with FindSeam<IPlayCamera>). Without one
/// (tests, tools) the flow goes straight on, as if the opening view had ended.
class IPlayCamera {
public:
    using Callback = std::function<void()>;

    virtual ~IPlayCamera() = default;

    /// The opening view of a level: the whole castle of `levelData` at once, then, after a pause, the
    /// framing of `roomTarget` (the hero's room) and its neighbours. `then` runs once when that framing has
    /// ended, or at the end of the pause when the room is gone by then. Another framing asked for meanwhile
    /// replaces this one and `then` with it; nothing asks for one while the hero greets.
    virtual void ViewAllLevel(const Room& roomTarget, const LevelGameData& levelData, Callback then) = 0;
};

}  // namespace game
