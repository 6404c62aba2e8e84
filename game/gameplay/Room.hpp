#pragma once
// Room: one room of the live castle: the characters standing in it, where they and the hero stand, its lock.

#include <functional>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "game/rules/CellData.hpp"
#include "game/rules/CellIndex.hpp"
#include "game/rules/Direction.hpp"
#include "game/rules/RoomType.hpp"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace game {

class CharBase;
class HeroMain;
class LevelGame;

/// A room of the castle. It owns the characters it creates (its children), shows a lock overlay while it is
/// locked, and announces the hero's arrival. Points are local to the room's centre, y up.
class Room : public engine::Component {
public:
    using Callback = std::function<void()>;
    /// Builds one decoration on a fresh child object of the room.
    using DecoBuilder = void (*)(engine::GameObject& deco);

    // Authored.
    engine::Vec2 posHero{-1.2f, -1.5f};       // where the hero and the first enemy stand
    engine::Vec2 posNormal{1.2f, -1.5f};      // where the first other character stands
    engine::Vec2 posSpace{1.0f, 0.0f};        // step from one character to the next
    engine::Vec2 posOpenRight{2.5f, -1.5f};   // the right-hand door
    engine::Vec2 posOpenLeft{-2.5f, -1.5f};   // the left-hand door
    engine::Ref<engine::GameObject> glow;     // highlight shown by TurnOnLight
    std::vector<DecoBuilder> lstObjDeco;      // one of them is placed when the room starts
    engine::Ref<engine::Renderer> border;     // the room's frame
    engine::Ref<engine::GameObject> objLock;  // shown while the room is locked

    /// The hero while it is in this room.
    engine::Ref<game::HeroMain> HeroMain;

    CellIndex IndexRoom() const { return indexRoom; }
    void SetIndexRoom(CellIndex index) { indexRoom = index; }
    RoomType Type() const { return type; }
    void SetType(RoomType roomType) { type = roomType; }
    bool IsUnLock() const { return isUnLock; }
    engine::Renderer* Border() const { return border.Get(); }
    /// The characters now in the room, front first.
    const std::vector<engine::Ref<CharBase>>& LstCharBase() const { return lstCharBase; }
    int AmountCharBase() const { return static_cast<int>(lstCharBase.size()); }

    /// World positions of the stand point and the two doors.
    engine::Vec3 GlobalHeroPositon() const;
    engine::Vec3 GlobalPosOpenRight() const;
    engine::Vec3 GlobalPosOpenLeft() const;

    /// The castle this room belongs to (set when the castle builds it), or none.
    game::LevelGame* Level() const;
    void SetLevel(game::LevelGame* level);

    /// Creates the characters of a cell, in order: the hero at the stand point (handed to the play flow), the
    /// others from `posHero` (enemies) or `posNormal` (the rest), one `posSpace` apart.
    void Show(const CellData& cellData);
    /// The lock overlay is shown exactly when `UnLock` is false.
    void SetUnLock(bool UnLock);
    /// Places the hero at the stand point as a child of the room; the hero's own room is left as it is.
    virtual void SetUpHeroPosition(game::HeroMain& hero, Callback callback);
    /// The hero enters (keeping its world position): it becomes a child and its room is this one, the rooms
    /// around unlock, and EventHeroChangeRoom goes out.
    void HeroComeIn(game::HeroMain& hero, Callback callback);
    /// The hero leaves for the scene root, keeping its world position.
    void HeroComeOut();

    /// The first character of the room, or none.
    CharBase* CharFace() const;
    /// Takes the character out of the list; the object itself is left alone.
    void RemoveChase(const CharBase& charB);
    /// Hides every character of the list but `charbase`, which is shown.
    void UnActiveCBOther(const CharBase& charbase);
    /// Shows every character again and lines the enemies up from the stand point.
    void ActiveCB();
    /// The cell next to the room in that direction; (-1, -1) for NONE. Above and below a two-by-two room the
    /// column is the half the hero stands in (the right one without a hero).
    CellIndex GetIndexCellByDirection(Direction direct) const;
    /// Shows the glow for one second of real time; a new highlight restarts the second.
    void TurnOnLight();

protected:
    /// Places one decoration, chosen at random.
    void Start() override;
    void OnDestroy() override;

private:
    CellIndex indexRoom;
    RoomType type = RoomType::NORMAL;
    bool isUnLock = false;
    std::vector<engine::Ref<CharBase>> lstCharBase;
    engine::Tween tweenOnLight;
    engine::Ref<game::LevelGame> levelGame;
};

}  // namespace game
