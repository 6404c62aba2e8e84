#pragma once
// CameraMain: frames the castle: the whole level first, then the hero's room and its neighbours whenever the
// hero enters a room, and hands the view to the rig in zoom mode; all of it inside the screen's play area.

#include <functional>
#include <vector>

#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/Singleton.hpp"
#include "game/gameplay/IPlayCamera.hpp"
#include "game/input/PlayArea.hpp"
#include "game/rules/CellDataType.hpp"
#include "game/rules/CellIndex.hpp"
#include "game/rules/RoomType.hpp"

namespace engine {
class Camera;
}

namespace game {

class CameraRig;
class LevelGame;
class Room;
struct CameraRigBound;
struct LevelGameData;

/// The scene singleton on the game camera. Framings are computed from the level's cells and the aspect of the
/// play area (the camera's viewport: the screen between the HUD's bars, the whole screen without a HUD) and
/// animated at constant speed: first the orthographic size, then the position. A new framing interrupts the
/// one under way, whose callback then never runs.
class CameraMain : public Singleton<CameraMain>, public IPlayCamera {
public:
    using Callback = std::function<void()>;

    static constexpr float VALUE_AXIS_Z = -10.0f;
    /// Every framed area gets this much added to its width and to its height.
    static constexpr float MARGIN = 1.0f;
    /// Seconds the whole castle is shown before the camera goes to the hero's room.
    static constexpr float VIEW_ALL_SECONDS = 2.0f;

    // Authored.
    engine::Ref<engine::Camera> miniMap;
    engine::Ref<game::CameraRig> cameraRig;
    float speedMove = 20.0f;  // world units per second
    float speedSize = 20.0f;  // orthographic size per second

    /// Neighbour cells that add one cell to the framing, and the halves of a two-by-two room.
    std::vector<CellDataType> lstAmountOne{CellDataType::NORMAL, CellDataType::INACTIVE, CellDataType::NONE};
    std::vector<CellDataType> lstBL_BR{CellDataType::BIG_BL, CellDataType::BIG_BR};
    std::vector<CellDataType> lstTL_TR{CellDataType::BIG_TL, CellDataType::BIG_TR};
    std::vector<CellDataType> lstTL_BL{CellDataType::BIG_TL, CellDataType::BIG_BL};
    std::vector<CellDataType> lstTR_BR{CellDataType::BIG_TR, CellDataType::BIG_BR};

    game::CameraRig* CameraRig() const { return cameraRig.Get(); }
    /// The rig's boundaries; null without a rig.
    game::CameraRigBound* CameraRigBound() const;
    /// The game camera: the rig's, else the camera on this object.
    engine::Camera* GameCamera() const;
    /// The framing animation (or the overview's delay) under way.
    const engine::Tween& FramingTween() const { return tween; }

    /// Frames `room` and its neighbours (with the bottom-row lift, as far as it keeps them in view);
    /// `callback` when the move ends.
    void UpdateCameraByRoom(const Room& room, Callback callback);
    /// Resizes to `sizeOrthogAfter`, then moves to `positionCenter`, each at its constant speed.
    void UpdateCameraBySize(engine::Vec3 positionCenter, float sizeOrthogAfter, Callback callback);
    /// The framing of `room` in `levelData` for this camera's play area.
    void GetInfoCameraByRoom(const Room& room, const LevelGameData& levelData, engine::Vec3& positionCenter,
                             float& sizeOrthog, float* framedHeight = nullptr) const;
    /// Shows the whole level at once, and two seconds of real time later frames `roomTarget` (IPlayCamera).
    void ViewAllLevel(const Room& roomTarget, const LevelGameData& levelData, Callback callback) override;
    /// The orthographic size that shows the whole level on this camera's screen.
    float SizeCameraFromLevelGame(const LevelGameData& levelData) const;
    /// Sizes the minimap camera (a square view) for the whole level.
    void SetUpCameraForMiniMap(const LevelGameData& levelData) const;
    /// Moves the rig's view at once by -`positionMore`, so the castle follows a finger.
    void AddMoveCamera(engine::Vec2 positionMore) const;
    /// Changes the orthographic size at once by `percent` of itself, through the rig.
    void Zoom(float percent) const;
    /// The rig's boundaries for the level.
    void SetupBound(const LevelGameData& levelData) const;

    /// The HUD's bars: the world is drawn, and framed, only between them from now on. What the camera shows
    /// is fitted to the new band at once (the whole castle, the room at rest, the free view); a framing
    /// under way ends where it was going and is then fitted. The same area again changes nothing.
    void SetPlayArea(PlayArea area);
    PlayArea GetPlayArea() const { return playArea; }

    // ---- The framing rules, on plain values.
    /// The orthographic size that shows a W x H area at screen aspect A (width / height).
    static float FitSize(float width, float height, float aspect);
    /// Width and height of the whole level, margin included.
    static engine::Vec2 LevelArea(const LevelGameData& levelData);
    /// The framing of a room of `type` indexed `index` whose world position is `roomPosition`, on a screen
    /// of aspect `aspect` (without the bottom-row lift).
    /// `framedHeight`, when given, receives the height of the framed area (margin included).
    void Framing(CellIndex index, RoomType type, engine::Vec2 roomPosition, const LevelGameData& data,
                 float aspect, engine::Vec3& positionCenter, float& sizeOrthog,
                 float* framedHeight = nullptr) const;
    /// How far the centre rises for a room in the last two rows with rooms above it in its column;
    /// `hasRoom(x, y)` tells whether a room is indexed there.
    static float BottomRowLift(CellIndex index, int rows, const std::function<bool(int, int)>& hasRoom);
    /// The most the bottom-row lift may raise a framing of `sizeOrthog` whose framed area is `framedHeight`
    /// high: as far as that area stays in view. A view with room to spare above it (a tall screen) takes the
    /// whole lift; one that the area fills (a wide play area) none, so the hero's room never leaves it.
    static float LiftRoom(float sizeOrthog, float framedHeight);

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// A window that changed its shape (or a first frame drawn at the window's size) is fitted like a new
    /// play area.
    void LateUpdate() override;

private:
    /// What the camera is showing, so that a new play area can be fitted to it.
    enum class Shot { NONE, WHOLE_LEVEL, ROOM, FREE };

    void EventChangeRoom(const EventKey::EventHeroChangeRoom& e);
    void EventZoomHalder(const EventKey::EventZoom& e);
    float Aspect() const;
    engine::Vec2 ScreenSize() const;
    /// The framing of `room` with the bottom-row lift; false when the room belongs to no castle.
    bool RoomView(const Room& room, engine::Vec3& positionCenter, float& sizeOrthog) const;
    void Animate(engine::Vec3 positionCenter, float sizeOrthogAfter, Callback callback);
    void ApplyViewport() const;
    /// Fits what is shown to the play area now.
    void Refit();
    /// Puts the camera on `room`'s framing at once.
    void SnapTo(const Room& room);
    /// A room framing has ended: fitted again if the play area changed while it ran.
    void SettleFraming();

    engine::Tween tween;
    PlayArea playArea;
    Shot shot = Shot::NONE;
    engine::Ref<const Room> shotRoom;  // the room of WHOLE_LEVEL (its castle) and ROOM
    PlayArea framedFor;                // the play area the last room framing was computed for
    engine::Vec2 framedScreen;         // and the screen
    engine::Vec2 fittedScreen;         // the screen the shot was last fitted to
};

}  // namespace game
