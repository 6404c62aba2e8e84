#pragma once
// IPlayFlow: what the castle, its rooms and its hero ask of the play flow that runs the level.

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class HeroMain;
class Room;

/// Implemented by the component that owns the live level (the play flow); the level is built as a child of
/// that component's object, so rooms and characters find it by walking up from themselves. Without one (a
/// castle shown on its own) these calls are simply not made.
class IPlayFlow {
public:
    virtual ~IPlayFlow() = default;

    /// A room has created the hero of the level; a hero that existed before is the flow's to destroy.
    virtual void SetHero(HeroMain& hero) = 0;
    /// A handling has left `room` empty: the victory test runs here.
    virtual void AffterClearFloor(Room& room) = 0;
    /// The enemy's side of a lost fight has ended: the defeat screen.
    virtual void SetUpLoser() = 0;
    /// A one-line notice for the player, by its text id (`NoticeText::AD_NOT_LOADED` when a weapon's ad was
    /// not watched).
    virtual void ShowNotice(std::string_view textId) = 0;
};

/// The play flow above `object` (its own components first, then its parents'), or none.
IPlayFlow* FindPlayFlow(const engine::GameObject& object);

}  // namespace game
