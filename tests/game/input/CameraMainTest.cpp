// Camera framing: the fit, the room framings of the grid's edge cases, the bottom-row lift and how far it may
// go, the animation's timing and interruption, the overview, the zoom mode's boundaries, and the play area
// between the HUD's bars.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/time/Time.hpp"
#include "game/input/CameraMain.hpp"
#include "game/input/CameraRig.hpp"
#include "game/input/PlayArea.hpp"
#include "game/rules/LevelGameData.hpp"
#include "tests/support/EngineFixture.hpp"

namespace game {
namespace {

// Width and height of one grid cell in world units. The expected areas below are whole cells plus
// a margin of 1 in total, half a unit on each side: three by three cells give 3 * 5.025 + 1 =
// 16.075 by 3 * 3.05 + 1 = 10.15.
constexpr float W = 5.025f;
constexpr float H = 3.05f;
constexpr float PORTRAIT = 720.0f / 1280.0f;

/// A layout from rows of letters: N normal, I inactive, . none, and the quarters of a two-by-two room
/// a b (top) c d (bottom).
LevelGameData Grid(const std::vector<std::string>& rows) {
    LevelGameData data;
    for (const std::string& text : rows) {
        RowData row;
        for (char c : text) {
            CellData cell;
            switch (c) {
                case 'N':
                    cell.type = CellDataType::NORMAL;
                    break;
                case 'I':
                    cell.type = CellDataType::INACTIVE;
                    break;
                case 'a':
                    cell.type = CellDataType::BIG_TL;
                    break;
                case 'b':
                    cell.type = CellDataType::BIG_TR;
                    break;
                case 'c':
                    cell.type = CellDataType::BIG_BL;
                    break;
                case 'd':
                    cell.type = CellDataType::BIG_BR;
                    break;
                // The dot lands here, and so does a mistyped letter, which makes a hole and not an
                // error.
                default:
                    cell.type = CellDataType::NONE;
                    break;
            }
            row.lstCellLevel.push_back(cell);
        }
        // Rows go in from the top, so a larger index y means further down, while world y grows
        // upwards; this is why the downward shifts below are negative.
        data.lstLevelRow.push_back(row);
    }
    return data;
}

class CameraMainTest : public enginetest::EngineTest {
protected:
    CameraMainTest() {
        engine::GameObject& go = engine::GameObject::Create("Main Camera");
        go.tag = engine::Camera::MAIN_CAMERA_TAG;
        camera = &go.AddComponent<engine::Camera>();
        rig = &go.AddComponent<CameraRig>();
        main = &go.AddComponent<CameraMain>();
    }
    engine::Vec3 Eye() const { return camera->transform().Position(); }

    engine::Camera* camera = nullptr;
    CameraRig* rig = nullptr;
    CameraMain* main = nullptr;
};

TEST(CameraFitTest, AnAreaWiderThanTheScreenIsFittedByItsWidthElseByItsHeight) {
    // The size is half the visible height. At 0.5625 the square area is wider than the screen's
    // shape: 0.5 * 10 / 0.5625 = 8.89, more than the 5 its height alone would need.
    EXPECT_FLOAT_EQ(CameraMain::FitSize(10, 10, PORTRAIT), 0.5f * 10 / PORTRAIT);
    EXPECT_FLOAT_EQ(CameraMain::FitSize(10, 10, 16.0f / 9.0f), 5.0f);
    EXPECT_FLOAT_EQ(CameraMain::FitSize(4, 10, 0.4f), 5.0f) << "exactly the screen's shape: by its height";
    EXPECT_FLOAT_EQ(CameraMain::FitSize(10, 10, 1.0f), 5.0f) << "the minimap's square";
}

// One framing to check: the layout, the room asked for and the area that should fill the view. The
// index is column then row, and for the big rooms below it is that of the bottom-right quarter,
// letter d.
struct FramingCase {
    const char* name;
    std::vector<std::string> rows;
    CellIndex index;
    RoomType type;
    engine::Vec2 shift;  // centre minus the room's position
    float width;         // of the framed area
    float height;
};

class FramingTest : public CameraMainTest, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(FramingTest, ReachesAsFarAsTheNeighbours) {
    const FramingCase& c = GetParam();
    // A position off the origin, so a centre that ignored where the room stands would fail.
    const engine::Vec2 room{7, -3};
    engine::Vec3 centre;
    float size = 0;
    main->Framing(c.index, c.type, room, Grid(c.rows), PORTRAIT, centre, size);
    EXPECT_NEAR(centre.x - room.x, c.shift.x, 1e-4f);
    EXPECT_NEAR(centre.y - room.y, c.shift.y, 1e-4f);
    EXPECT_FLOAT_EQ(centre.z, -10.0f);
    EXPECT_NEAR(size, CameraMain::FitSize(c.width, c.height, PORTRAIT), 1e-4f);
}

// The area grows by one cell towards a side that still has a cell in the grid, or by two where a
// big room lies there, even if it touches only at a corner. Growth on one side alone moves the
// centre by half of it: the top left corner gains one cell right and one down, so the shift is
// (0.5 * W, -0.5 * H). Holes and inactive cells count as one, but beyond the grid's edge nothing
// is added.
INSTANTIATE_TEST_SUITE_P(Grid, FramingTest,
                         ::testing::Values(FramingCase{"NormalRoomAmongNormalOnes",
                                                       {"NNN", "NNN", "NNN"},
                                                       {1, 1},
                                                       RoomType::NORMAL,
                                                       {0, 0},
                                                       16.075f,
                                                       10.15f},
                                           FramingCase{"HolesAndInactiveCellsCountOne",
                                                       {".N.", "INI", "..."},
                                                       {1, 1},
                                                       RoomType::NORMAL,
                                                       {0, 0},
                                                       16.075f,
                                                       10.15f},
                                           FramingCase{"TopLeftCorner",
                                                       {"NNN", "NNN"},
                                                       {0, 0},
                                                       RoomType::NORMAL,
                                                       {0.5f * W, -0.5f * H},
                                                       2 * W + 1,
                                                       2 * H + 1},
                                           FramingCase{"RightNeighbourIsTheLeftHalfOfABigRoom",
                                                       {"Nab", "Ncd"},
                                                       {0, 0},
                                                       RoomType::NORMAL,
                                                       {W, -0.5f * H},
                                                       3 * W + 1,
                                                       2 * H + 1},
                                           FramingCase{"BigRoomTouchingOnlyAtACorner",
                                                       {".ab", ".cd", "N.."},
                                                       {0, 2},
                                                       RoomType::NORMAL,
                                                       {W, H},
                                                       3 * W + 1,
                                                       3 * H + 1},
                                           FramingCase{"BigRoomInTheTopRowOverNormalRooms",
                                                       {"NabN", "NcdN", "NNNN"},
                                                       {2, 1},
                                                       RoomType::BIG,
                                                       {0, -0.5f * H},
                                                       21.1f,
                                                       10.15f},
                                           FramingCase{"BigRoomWithABigNeighbourBelow",
                                                       {"ab", "cd", "ab", "cd"},
                                                       {1, 1},
                                                       RoomType::BIG,
                                                       {0, -H},
                                                       2 * W + 1,
                                                       4 * H + 1},
                                           FramingCase{"OtherRoomTypesFrameOnlyThemselves",
                                                       {"NNN", "NNN"},
                                                       {1, 0},
                                                       RoomType::BIG_NOBORDER,
                                                       {0, 0},
                                                       W + 1,
                                                       H + 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The lift is the distance to the farthest room looked at, straight up the same column, so a gap
// in between does not stop it: with four rows, row 3 and a room only in row 1 give 2 * 3.05 = 6.1.
// Row 2 looks a single row up and row 1 not at all.
TEST(BottomRowLiftTest, TheLastTwoRowsLookUpTheirColumn) {
    const struct {
        CellIndex index;
        std::vector<CellIndex> rooms;
        float lift;
    } cases[] = {
        {{0, 3}, {{0, 1}, {0, 2}}, 2 * H},  // bottom row, rooms one and two rows above
        {{0, 3}, {{0, 2}}, H},              // only the one right above
        {{0, 3}, {{0, 1}}, 2 * H},          // two above, one above missing
        {{0, 2}, {{0, 1}, {0, 0}}, H},      // the row before the last: one row only
        {{0, 2}, {{0, 0}}, 0},
        {{0, 1}, {{0, 0}}, 0},  // higher rows are not lifted
        {{0, 3}, {{1, 2}}, 0},  // another column
    };
    for (const auto& c : cases) {
        auto has = [&](int x, int y) {
            for (const CellIndex& r : c.rooms)
                if (r.x == x && r.y == y) return true;
            return false;
        };
        EXPECT_FLOAT_EQ(CameraMain::BottomRowLift(c.index, 4, has), c.lift) << c.index.x << ", " << c.index.y;
    }
}

TEST_F(CameraMainTest, ResizesThenMovesAtConstantSpeed) {
    camera->orthographicSize = 5;
    camera->transform().SetPosition({0, 0, -10});
    int done = 0;
    // Both steps run at 20 units a second: size 5 to 15 takes 0.5 s, then the 10 units of travel
    // another 0.5 s. The checks fall at about 0.25, 0.75 and 1.05 s: mid-resize, mid-move and
    // done.
    main->UpdateCameraBySize({10, 0, -10}, 15, [&] { ++done; });
    Tick(static_cast<int>(0.25f / enginetest::STEP));
    // Within two frames (a tween starts at the frame after it is made): 20 a second is a third a frame.
    EXPECT_NEAR(camera->orthographicSize, 10, 0.7f) << "10 units of size at 20 a second";
    EXPECT_FLOAT_EQ(Eye().x, 0) << "the move waits for the size";
    Tick(static_cast<int>(0.5f / enginetest::STEP));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 15);
    EXPECT_NEAR(Eye().x, 5, 0.7f);
    EXPECT_EQ(done, 0);
    Tick(static_cast<int>(0.3f / enginetest::STEP));
    EXPECT_FLOAT_EQ(Eye().x, 10);
    EXPECT_EQ(done, 1);
}

TEST_F(CameraMainTest, ANewFramingInterruptsTheResizeAndTheFirstCallbackNeverRuns) {
    camera->orthographicSize = 5;
    int first = 0, second = 0;
    // 5 to 25 would need a full second, so five frames in the resize is still running and the move
    // has not begun.
    main->UpdateCameraBySize({10, 0, -10}, 25, [&] { ++first; });
    Tick(5);
    main->UpdateCameraBySize({-4, 2, -10}, 5, [&] { ++second; });
    Tick(static_cast<int>(3.0f / enginetest::STEP));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(engine::NearlyEqual(Eye(), {-4, 2, -10}));
}

TEST_F(CameraMainTest, NoDistanceTakesNoTime) {
    camera->orthographicSize = 7;
    camera->transform().SetPosition({1, 2, -10});
    int done = 0;
    // No frame is ticked: with size and position already reached, a callback put off to the next
    // frame would leave the count at 0.
    main->UpdateCameraBySize({1, 2, -10}, 7, [&] { ++done; });
    EXPECT_EQ(done, 1) << "at once, within the call";
}

TEST_F(CameraMainTest, TheRigIsOffUntilZoomMode) {
    EXPECT_FALSE(rig->Enabled());
    camera->transform().SetPosition({0, 0, -10});
    // Asked to move while the rig is off, the camera must stay put; otherwise a drag would pull it
    // out of a running framing.
    main->AddMoveCamera({3, 3});
    EXPECT_TRUE(engine::NearlyEqual(Eye(), {0, 0, -10})) << "the framings own the camera";
}

TEST_F(CameraMainTest, BoundariesHoldTheWholeLevelAndNoMore) {
    const LevelGameData level = Grid({"NNN", "NNN"});  // 16.075 x 7.1 with the margin
    main->SetupBound(level);
    const CameraRigBound& b = rig->bound;
    // 0.5 * 16.075 / 0.5625 is about 14.29, well over the castle's half height of 3.55, so it
    // becomes the top limit. Sideways the fitted view is exactly the castle's half width, 14.29 *
    // 0.5625 = 8.0375.
    const float whole = CameraMain::FitSize(16.075f, 7.1f, PORTRAIT);
    EXPECT_FLOAT_EQ(b.top, whole) << "the fitted size is taller than half the castle";
    EXPECT_FLOAT_EQ(b.bottom, -whole);
    EXPECT_FLOAT_EQ(b.right, 16.075f * 0.5f);
    EXPECT_FLOAT_EQ(b.left, -16.075f * 0.5f);

    // Without this the move below would do nothing.
    rig->SetEnabled(true);
    camera->orthographicSize = 4;
    // The camera goes against the given movement, so a large negative one drives it to the right
    // and top limits. Half the view is 4 high and 4 * 0.5625 = 2.25 wide, which leaves the eye at
    // about (5.79, 10.29).
    main->AddMoveCamera({-100, -100});
    EXPECT_NEAR(Eye().x, b.right - 4 * PORTRAIT, 1e-3f) << "the view's edge stops at the boundary";
    EXPECT_NEAR(Eye().y, b.top - 4, 1e-3f);
    // A positive amount zooms out. The limit is whichever boundary the view fills first; here both
    // give about 14.29.
    main->Zoom(1);
    main->Zoom(1);
    EXPECT_NEAR(camera->orthographicSize, std::min(b.top, b.right / PORTRAIT), 1e-3f)
        << "zooming out stops where the boundaries are filled";
}

TEST_F(CameraMainTest, TheWholeLevelFitsTheScreenAndTheMinimapItsSquare) {
    const LevelGameData level = Grid({"NNNN", "NNNN", "NNNN"});
    engine::GameObject& mapObject = engine::GameObject::Create("MiniMap Camera");
    auto& map = mapObject.AddComponent<engine::Camera>();
    main->miniMap = engine::Ref<engine::Camera>(&map);
    main->SetUpCameraForMiniMap(level);
    // Four by three cells are 21.1 by 10.15. The square needs 10.55, the portrait screen 21.1 / 2
    // / 0.5625, about 18.76.
    EXPECT_FLOAT_EQ(map.orthographicSize, 0.5f * (4 * W + 1)) << "wider than high: by its width";
    EXPECT_FLOAT_EQ(main->SizeCameraFromLevelGame(level), 0.5f * (4 * W + 1) / PORTRAIT);
    // One column of three is 6.025 by 10.15, higher than wide, so the height decides: 5.075.
    main->SetUpCameraForMiniMap(Grid({"N", "N", "N"}));
    EXPECT_FLOAT_EQ(map.orthographicSize, 0.5f * (3 * H + 1));
}

// The room is the half height of the view less the half height of the framed area, and never below
// 0: 9.15 - 10.15 / 2 = 4.075, whereas 4 - 5.075 is negative and gives 0.
TEST(BottomRowLiftTest, TheLiftGoesOnlyAsFarAsTheFramedRoomsStayInView) {
    const struct {
        float size;
        float framedHeight;
        float room;
    } cases[] = {
        {14.3f, 10.15f, 14.3f - 5.075f},  // a tall view: more room than the whole lift of 6.1
        {9.15f, 10.15f, 9.15f - 5.075f},  // the band of a portrait HUD: part of it
        {5.075f, 10.15f, 0},              // a wide band, filled by the framing's height: none
        {4.0f, 10.15f, 0},                // never downwards
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CameraMain::LiftRoom(c.size, c.framedHeight), c.room, 1e-4f) << c.size;
}

// Each bar is a fraction of the screen's height. A negative or NaN bar becomes 0 on its own and
// the other one is kept, but when both together leave too little, both go: 0.5 + 0.35 leaves 0.15,
// while 0.15 + 0.2 leaves 0.65 and stands.
TEST(PlayAreaTest, BarsThatLeaveTooLittleOrMakeNoSenseAreNoBars) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        PlayArea bars;
        PlayArea kept;
    } cases[] = {
        {{0.15f, 0.2f}, {0.15f, 0.2f}},
        {{-0.1f, 0.2f}, {0, 0.2f}},
        {{nan, 0.2f}, {0, 0.2f}},
        {{0.5f, 0.35f}, {}},  // 15% left for the castle
        {{1.5f, 0}, {}},
    };
    for (const auto& c : cases) {
        const PlayArea got = c.bars.Clamped();
        EXPECT_FLOAT_EQ(got.top, c.kept.top) << c.bars.top << ", " << c.bars.bottom;
        EXPECT_FLOAT_EQ(got.bottom, c.kept.bottom) << c.bars.top << ", " << c.bars.bottom;
    }
}

TEST_F(CameraMainTest, ThePlayAreaIsTheViewAndEveryFitIsMadeForIt) {
    const LevelGameData level = Grid({"NNN", "NNN"});  // 16.075 x 7.1 with the margin
    const struct { engine::Vec2 screen; } windows[] = {{{720, 1280}}, {{1280, 720}}};
    for (const auto& w : windows) {
        camera->SetScreenSize(w.screen);
        // Scaled to the window, bars of 200 and 260 in 1280 leave 820 pixels of the tall window
        // and about 461 of the wide one, so the aspects are about 0.88 and 2.78.
        main->SetPlayArea({200.0f / 1280, 260.0f / 1280});
        const engine::Rect view = camera->PixelRect();
        const float scale = w.screen.y / 1280;
        EXPECT_NEAR(view.y, 200 * scale, 1) << w.screen.x;
        EXPECT_NEAR(view.h, w.screen.y - 460 * scale, 1) << w.screen.x;
        const float aspect = view.w / view.h;
        EXPECT_FLOAT_EQ(main->SizeCameraFromLevelGame(level), CameraMain::FitSize(16.075f, 7.1f, aspect));

        main->SetupBound(level);
        // Each window makes another side of the limits decide. The tall band fits by width, 8.0375
        // / 0.878 = 9.15, above 3.55; the wide one fits by height, 3.55, and its half width of
        // 3.55 * 2.775 = 9.85 exceeds 8.0375.
        const float whole = CameraMain::FitSize(16.075f, 7.1f, aspect);
        EXPECT_FLOAT_EQ(rig->bound.top, std::max(3.55f, whole)) << "zoom mode's limits are the band's too";
        EXPECT_FLOAT_EQ(rig->bound.right, std::max(8.0375f, whole * aspect));
        // Takes the bars away again, which the check after the loop relies on.
        main->SetPlayArea({});
    }
    EXPECT_FLOAT_EQ(camera->PixelRect().y, 0) << "no bars: the whole screen";
}

}  // namespace
}  // namespace game
