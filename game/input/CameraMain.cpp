/*
 * Works out which part of the castle the camera shows and brings the camera there. Framing turns
 * the cells around a room into a centre and an orthographic size, RoomView raises that view for
 * the lowest rows, and Animate changes first the size and then the position. The framings share
 * one tween, so a new one replaces the one under way. The members shot and shotRoom remember what
 * is being shown, which lets Refit fit it again after the play area or the screen has changed.
 */
#include "game/input/CameraMain.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/Extentions.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/gameplay/Room.hpp"
#include "game/gameplay/RoomDirectionSupport.hpp"
#include "game/input/CameraRig.hpp"
#include "game/rules/CellStep.hpp"
#include "game/rules/LevelGameData.hpp"

namespace game {
namespace {

constexpr float CELL_W = RoomDirectionSupport::WIDTH_CELL;
constexpr float CELL_H = RoomDirectionSupport::HIGH_CELL;
// Stands in when there is no camera, giving an aspect of 720 / 1280 = 0.5625.
constexpr engine::Vec2 DEFAULT_SCREEN{720, 1280};

bool In(const std::vector<CellDataType>& list, CellDataType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

// ---- The framing rules

float CameraMain::FitSize(float width, float height, float aspect) {
    // A wider area than the screen is fitted by its width, anything else by its height.
    if (height > 0 && aspect > 0 && width / height > aspect) return 0.5f * (width / aspect);
    // An orthographic size is half the visible height. At aspect 0.5 an area of 10 x 4 is fitted
    // by width, 0.5 * (10 / 0.5) = 10, while one of 1 x 4 ends here with 2. A height or aspect of
    // 0 or less also ends here, which avoids dividing by zero.
    return 0.5f * height;
}

// MARGIN is added once per axis, so half of it lies on each side of the centred level.
engine::Vec2 CameraMain::LevelArea(const LevelGameData& levelData) {
    return {static_cast<float>(levelData.AmountCol()) * CELL_W + MARGIN,
            static_cast<float>(levelData.AmountRow()) * CELL_H + MARGIN};
}

// Counts how many cells the frame reaches beyond the room on each side, then derives the centre
// and the size from these counts. Row indices grow downwards while world y grows upwards, so the
// row above is dy = -1 but moves the centre by a positive y.
void CameraMain::Framing(CellIndex index, RoomType type, engine::Vec2 roomPosition, const LevelGameData& data,
                         float aspect, engine::Vec3& positionCenter, float& sizeOrthog,
                         float* framedHeight) const {
    // An empty optional means off the grid, which is not the same as a cell that holds no room.
    auto cell = [&](int dx, int dy) -> std::optional<CellDataType> {
        const CellIndex at = CellStep(index, dx, dy);
        const CellData* c = data.GetCellDataByXY(at.x, at.y);
        return c ? std::optional<CellDataType>(c->type) : std::nullopt;
    };
    // A room that is neither NORMAL nor BIG keeps these values and is framed as a single cell
    // without neighbours.
    int up = 0, down = 0, left = 0, right = 0, own = 1;
    if (type == RoomType::NORMAL) {
        // One neighbour per side: a half of a two-by-two room counts two cells, a plain cell one.
        auto side = [&](std::optional<CellDataType> t, const std::vector<CellDataType>& twoByTwo) {
            if (!t) return 0;
            if (In(twoByTwo, *t)) return 2;
            return In(lstAmountOne, *t) ? 1 : 0;
        };
        up = side(cell(0, -1), lstBL_BR);
        down = side(cell(0, 1), lstTL_TR);
        right = side(cell(1, 0), lstTL_BL);
        left = side(cell(-1, 0), lstTR_BR);
        // A two-by-two room touching only at a corner still widens the frame on both of its sides.
        if (cell(1, -1) == CellDataType::BIG_BL) right = up = 2;
        // These corner checks overrule the side counts: with a plain room on the right and a
        // BIG_TL at (1, 1), right goes from 1 to 2 and down becomes 2. An off-grid corner compares
        // unequal and changes nothing.
        if (cell(1, 1) == CellDataType::BIG_TL) right = down = 2;
        if (cell(-1, -1) == CellDataType::BIG_BR) left = up = 2;
        if (cell(-1, 1) == CellDataType::BIG_TR) left = down = 2;
    } else if (type == RoomType::BIG) {
        // The index of a two-by-two room is its bottom-right cell. That is why the neighbours
        // above and to the left are two steps away, and those below and to the right only one.
        own = 2;
        // Two cells along each side; the side counts none when its first cell is off the grid.
        auto side = [&](std::optional<CellDataType> first, std::optional<CellDataType> second,
                        const std::vector<CellDataType>& twoByTwo) {
            if (!first) return 0;
            if (In(twoByTwo, *first) || (second && In(twoByTwo, *second))) return 2;
            // Unlike the one-cell case, any first cell on the grid counts as one here, whatever
            // its type.
            return 1;
        };
        up = side(cell(-1, -2), cell(0, -2), lstBL_BR);
        down = side(cell(-1, 1), cell(0, 1), lstTL_TR);
        right = side(cell(1, -1), cell(1, 0), lstTL_BL);
        left = side(cell(-2, -1), cell(-2, 0), lstTR_BR);
    }
    // The centre moves half a cell for each cell that one side has more than the other. With left
    // 0, right 2, up 1 and down 0 around a one-cell room, it moves one cell right and half a cell
    // up, and the frame is 3 x 2 cells plus the margin.
    positionCenter = {roomPosition.x + static_cast<float>(right - left) * 0.5f * CELL_W,
                      roomPosition.y + static_cast<float>(up - down) * 0.5f * CELL_H, VALUE_AXIS_Z};
    const float width = static_cast<float>(left + own + right) * CELL_W + MARGIN;
    const float height = static_cast<float>(up + own + down) * CELL_H + MARGIN;
    sizeOrthog = FitSize(width, height, aspect);
    if (framedHeight) *framedHeight = height;
}

float CameraMain::BottomRowLift(CellIndex index, int rows, const std::function<bool(int, int)>& hasRoom) {
    // The lowest rows would otherwise show the empty ground below the castle; look up the column instead.
    const bool bottom = index.y == rows - 1;
    // With 4 rows, a room in row 3 is lifted two cells if row 1 of its column has a room,
    // otherwise one cell if row 2 has one. A room in row 2 can only get the one-cell lift.
    if (bottom && hasRoom(index.x, CellStep(index, 0, -2).y)) return 2.0f * CELL_H;
    if ((bottom || index.y == rows - 2) && hasRoom(index.x, CellStep(index, 0, -1).y)) return CELL_H;
    return 0.0f;
}

// The height left over between the view and the frame, on one side. A size of 10 around a frame 8
// high leaves 10 - 4 = 6; lifting by more would push the frame's lower edge out of view. A frame
// fitted by its height leaves 0.
float CameraMain::LiftRoom(float sizeOrthog, float framedHeight) {
    return std::max(0.0f, sizeOrthog - 0.5f * framedHeight);
}

// ---- The camera

void CameraMain::OnAwake() {
    if (!cameraRig) cameraRig = engine::Ref<game::CameraRig>(GetComponent<game::CameraRig>());
    // The rig moves the view only in zoom mode; until then the framings below own the camera.
    if (game::CameraRig* rig = cameraRig.Get()) rig->SetEnabled(false);
    ApplyViewport();
}

void CameraMain::OnEnable() {
    EventDispatcher::AddListener(this, &CameraMain::EventChangeRoom);
    EventDispatcher::AddListener(this, &CameraMain::EventZoomHalder);
}

void CameraMain::OnDisable() {
    EventDispatcher::RemoveListener(this, &CameraMain::EventChangeRoom);
    EventDispatcher::RemoveListener(this, &CameraMain::EventZoomHalder);
    Extentions::CheckKillTween(tween, false);
}

game::CameraRigBound* CameraMain::CameraRigBound() const {
    game::CameraRig* rig = cameraRig.Get();
    return rig ? &rig->bound : nullptr;
}

// The rig's camera takes precedence; the component on this object serves when there is no rig or
// the rig has no camera.
engine::Camera* CameraMain::GameCamera() const {
    if (game::CameraRig* rig = cameraRig.Get()) {
        if (engine::Camera* camera = rig->GameCamera()) return camera;
    }
    return GetComponent<engine::Camera>();
}

float CameraMain::Aspect() const {
    const engine::Camera* camera = GameCamera();
    return camera ? camera->Aspect() : DEFAULT_SCREEN.x / DEFAULT_SCREEN.y;
}

void CameraMain::GetInfoCameraByRoom(const Room& room, const LevelGameData& levelData,
                                     engine::Vec3& positionCenter, float& sizeOrthog,
                                     float* framedHeight) const {
    const engine::Vec3 p = room.transform().Position();
    Framing(room.IndexRoom(), room.Type(), {p.x, p.y}, levelData, Aspect(), positionCenter, sizeOrthog,
            framedHeight);
}

// Returns false, with both outputs untouched, for a room that belongs to no level.
bool CameraMain::RoomView(const Room& room, engine::Vec3& positionCenter, float& sizeOrthog) const {
    const LevelGame* level = room.Level();
    if (!level) return false;
    float framedHeight = 0;
    GetInfoCameraByRoom(room, level->LevelData(), positionCenter, sizeOrthog, &framedHeight);
    const float lift = BottomRowLift(room.IndexRoom(), level->LevelData().AmountRow(), [level](int x, int y) {
        return level->GetRoomByIndex({x, y}) != nullptr;
    });
    // The wanted lift is cut to the spare height: with a lift of 6.1 and 2 to spare, the view
    // rises by 2.
    positionCenter.y += std::min(lift, LiftRoom(sizeOrthog, framedHeight));
    return true;
}

void CameraMain::UpdateCameraByRoom(const Room& room, Callback callback) {
    engine::Vec3 positionCenter;
    float sizeOrthog = 0;
    if (!RoomView(room, positionCenter, sizeOrthog)) {
        engine::Log::Warning("[CameraMain] the room belongs to no castle; nothing to frame");
        return;
    }
    // Recorded before Animate, which can finish within the call when nothing has to move;
    // SettleFraming then already reads these values.
    shot = Shot::ROOM;
    shotRoom = engine::Ref<const Room>(&room);
    framedFor = playArea;
    framedScreen = ScreenSize();
    engine::Ref<CameraMain> self(this);
    Animate(positionCenter, sizeOrthog, [self, callback = std::move(callback)] {
        // Any late correction comes before the callback, so the caller continues with the final
        // view.
        if (CameraMain* main = self.Get()) main->SettleFraming();
        if (callback) callback();
    });
}

void CameraMain::UpdateCameraBySize(engine::Vec3 positionCenter, float sizeOrthogAfter, Callback callback) {
    // A framing of no room: nothing to fit again when the play area changes.
    shot = Shot::NONE;
    shotRoom.Reset();
    Animate(positionCenter, sizeOrthogAfter, std::move(callback));
}

// Changes the size, then moves, each at a constant speed, so the duration follows from the
// distance. A framing already under way is dropped where it stands, without running its callback.
void CameraMain::Animate(engine::Vec3 positionCenter, float sizeOrthogAfter, Callback callback) {
    Extentions::CheckKillTween(tween, false);
    engine::Camera* camera = GameCamera();
    // Without a camera there is nothing to animate, but the caller still gets its callback and can
    // go on.
    if (!camera) {
        if (callback) callback();
        return;
    }
    engine::Ref<CameraMain> self(this);
    // Both are held as Refs because either object can be destroyed while the size is still
    // changing.
    engine::Ref<engine::Camera> cam(camera);
    // The move, once the size is reached; `tween` then holds it, so a new request interrupts either phase.
    auto move = [self, cam, positionCenter, callback = std::move(callback)] {
        CameraMain* main = self.Get();
        engine::Camera* c = cam.Get();
        if (!main || !c) return;
        const float duration = (c->transform().Position() - positionCenter).Length() / main->speedMove;
        engine::Log::Info(fmt::format("[CameraMain] TimeMove:{}", duration));
        // The camera is already there: the position is set and the callback runs directly, without
        // a tween of no length.
        if (duration <= 0) {
            c->transform().SetPosition(positionCenter);
            if (callback) callback();
            return;
        }
        main->tween = engine::DOMove(c->transform(), positionCenter, duration)
                          .SetEase(engine::Ease::Linear)
                          .OnComplete(callback)
                          .SetTarget(engine::Ref<engine::Object>(main));
    };
    // Going from size 10 to 7 at a speedSize of 6, for instance, takes 0.5 seconds. At equal sizes
    // the move begins immediately.
    const float duration = std::fabs(camera->orthographicSize - sizeOrthogAfter) / speedSize;
    if (duration <= 0) {
        camera->orthographicSize = sizeOrthogAfter;
        move();
        return;
    }
    tween = engine::Engine::Current()
                .Tweens()
                .To<float>([cam] { return cam ? cam->orthographicSize : 0.0f; },
                           [cam](float v) {
                               if (engine::Camera* c = cam.Get()) c->orthographicSize = v;
                           },
                           sizeOrthogAfter, duration)
                .SetEase(engine::Ease::Linear)
                .OnComplete(std::move(move))
                .SetTarget(engine::Ref<engine::Object>(this));
}

// Jumps to a view of the whole level around the world origin, holds it for VIEW_ALL_SECONDS, then
// frames the target room. The callback is passed on to that framing, so it normally runs when the
// camera has arrived at the room.
void CameraMain::ViewAllLevel(const Room& roomTarget, const LevelGameData& levelData, Callback callback) {
    shot = Shot::WHOLE_LEVEL;
    shotRoom = engine::Ref<const Room>(&roomTarget);
    if (engine::Camera* camera = GameCamera()) {
        camera->transform().SetPosition({0, 0, VALUE_AXIS_Z});
        camera->orthographicSize = SizeCameraFromLevelGame(levelData);
    }
    // An earlier framing has to stop here, or it would go on writing the size or position just
    // set.
    Extentions::CheckKillTween(tween, false);
    engine::Ref<CameraMain> self(this);
    engine::Ref<const Room> room(&roomTarget);
    tween = engine::DelayedCall(
                VIEW_ALL_SECONDS,
                [self, room, callback = std::move(callback)] {
                    CameraMain* main = self.Get();
                    const Room* target = room.Get();
                    if (main && target) {
                        main->UpdateCameraByRoom(*target, callback);
                    } else if (callback) {
                        // The room went with its level: the level must still start.
                        callback();
                    }
                },
                true)
                .SetTarget(engine::Ref<engine::Object>(this));
}

float CameraMain::SizeCameraFromLevelGame(const LevelGameData& levelData) const {
    const engine::Vec2 area = LevelArea(levelData);
    return FitSize(area.x, area.y, Aspect());
}

void CameraMain::SetUpCameraForMiniMap(const LevelGameData& levelData) const {
    engine::Camera* map = miniMap.Get();
    if (!map) return;
    const engine::Vec2 area = LevelArea(levelData);
    // The mini map is fitted as a square, hence the aspect of 1: an area of 20 x 12 gets size 10,
    // half its longer side.
    map->orthographicSize = FitSize(area.x, area.y, 1.0f);
}

void CameraMain::AddMoveCamera(engine::Vec2 positionMore) const {
    game::CameraRig* rig = cameraRig.Get();
    const engine::Camera* camera = GameCamera();
    if (!rig || !camera) return;
    const engine::Vec3 at = camera->transform().Position();
    // The camera goes against positionMore, so the castle appears to move along with it: (2, 0)
    // puts the camera 2 units to the left.
    rig->MoveTo({at.x - positionMore.x, at.y - positionMore.y});
}

void CameraMain::Zoom(float percent) const {
    game::CameraRig* rig = cameraRig.Get();
    const engine::Camera* camera = GameCamera();
    if (!rig || !camera) return;
    // The rig receives a change of size, not a new size, in proportion to the current one: 0.1 at
    // size 10 passes 1.
    rig->Zoom(camera->orthographicSize * percent, 0);
}

// Sets edges symmetric about the origin, wide enough for the whole-level view as well as the level
// itself. An area of 30 x 20 at aspect 0.5 needs size 30, so top is max(10, 30) = 30 and right is
// max(15, 30 * 0.5) = 15.
void CameraMain::SetupBound(const LevelGameData& levelData) const {
    game::CameraRigBound* bound = CameraRigBound();
    if (!bound) return;
    const engine::Vec2 area = LevelArea(levelData);
    const float whole = FitSize(area.x, area.y, Aspect());
    const float vertical = std::max(0.5f * area.y, whole);
    const float horizontal = std::max(0.5f * area.x, whole * Aspect());
    bound->enabled = true;
    bound->top = vertical;
    bound->bottom = -vertical;
    bound->right = horizontal;
    bound->left = -horizontal;
}

void CameraMain::EventChangeRoom(const EventKey::EventHeroChangeRoom& e) {
    if (const Room* room = e.room.Get()) UpdateCameraByRoom(*room, nullptr);
}

void CameraMain::EventZoomHalder(const EventKey::EventZoom& e) {
    game::CameraRig* rig = cameraRig.Get();
    GamePlayManager* play = GamePlayManager::Find();
    if (e.Zoom) {
        const LevelGame* level = play ? play->levelGame.Get() : nullptr;
        // The boundaries are set before the rig is enabled, so that it starts with those of the
        // current level.
        if (level) SetupBound(level->LevelData());
        if (rig) rig->SetEnabled(true);
        shot = Shot::FREE;
        const HeroMain* hero = play ? play->Hero() : nullptr;
        // In free view the room is not framed; Refit only uses it to reach the level whose
        // boundaries it sets again.
        shotRoom = engine::Ref<const Room>(hero ? hero->Room() : nullptr);
        return;
    }
    // The rig is switched off before the room is framed, so that the two do not both move the
    // camera.
    if (rig) rig->SetEnabled(false);
    const HeroMain* hero = play ? play->Hero() : nullptr;
    if (const Room* room = hero ? hero->Room() : nullptr) UpdateCameraByRoom(*room, nullptr);
}

// ---- The play area

void CameraMain::SetPlayArea(PlayArea area) {
    // Clamping comes before the comparison, so an out-of-range area that clamps to the current one
    // causes no refit. The viewport is then set before Refit, whose framings read the camera's
    // aspect.
    area = area.Clamped();
    if (area == playArea) return;
    playArea = area;
    ApplyViewport();
    Refit();
}

// The bands are fractions of the screen height: top 0.1 and bottom 0.2 leave a viewport that
// starts at 0.1 and is 0.7 high, at full width.
void CameraMain::ApplyViewport() const {
    if (engine::Camera* camera = GameCamera())
        camera->viewport = {0, playArea.top, 1, 1 - playArea.top - playArea.bottom};
}

// Fits the current shot again without animation. The level is reached through shotRoom in every
// case, so nothing happens once that room is gone or has no level.
void CameraMain::Refit() {
    engine::Camera* camera = GameCamera();
    const Room* room = shotRoom.Get();
    const LevelGame* level = room ? room->Level() : nullptr;
    if (!camera || !level) return;
    switch (shot) {
        case Shot::WHOLE_LEVEL:
            // The overview's pause goes on; only its size follows the band.
            camera->orthographicSize = SizeCameraFromLevelGame(level->LevelData());
            break;
        case Shot::ROOM:
            // A framing under way keeps its callback (the level's start may hang on it): it is fitted when
            // it ends.
            if (!tween.IsActive()) SnapTo(*room);
            break;
        case Shot::FREE:
            SetupBound(level->LevelData());
            // A zoom by nothing puts the size and the centre back inside the new boundaries.
            if (game::CameraRig* rig = cameraRig.Get()) rig->Zoom(0, 0);
            break;
        case Shot::NONE:
            break;
    }
}

// Puts the camera on the room at once. It does not stop a tween, so it is called only when no
// framing is running or when one has just ended. Storing the play area and screen size marks the
// view as fitted to them.
void CameraMain::SnapTo(const Room& room) {
    engine::Camera* camera = GameCamera();
    engine::Vec3 positionCenter;
    float sizeOrthog = 0;
    if (!camera || !RoomView(room, positionCenter, sizeOrthog)) return;
    camera->orthographicSize = sizeOrthog;
    camera->transform().SetPosition(positionCenter);
    framedFor = playArea;
    framedScreen = ScreenSize();
}

void CameraMain::SettleFraming() {
    // Acts only if the play area or the screen changed while the camera was on its way; Refit left
    // that change for this moment. Another shot begun in the meantime is not touched.
    if (shot != Shot::ROOM || (framedFor == playArea && framedScreen == ScreenSize())) return;
    if (const Room* room = shotRoom.Get()) SnapTo(*room);
}

engine::Vec2 CameraMain::ScreenSize() const {
    const engine::Camera* camera = GameCamera();
    return camera ? camera->ScreenSize() : DEFAULT_SCREEN;
}

// Compares the screen size each frame and refits only on a change. fittedScreen is the size last
// seen here, while framedScreen is the one the current room framing was computed for; they differ
// when the screen changes during a move.
void CameraMain::LateUpdate() {
    const engine::Vec2 screen = ScreenSize();
    if (screen == fittedScreen) return;
    fittedScreen = screen;
    Refit();
}

}  // namespace game
