/*
 * Renders contact sheets of the generated characters, so that their looks and poses can be checked
 * by eye. RenderSheets starts one offscreen engine and hands a fresh page to each sheet function
 * in turn. Each function places skeletons frozen at a chosen moment, then saves the page as a PNG,
 * which also clears the scene for the next one. The pages share the engine, so only one may exist
 * at a time, and the first failure ends the run.
 */
#include "tools/char-gen/Sheet.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonComponents.hpp"
#include "engine/skeleton/SkeletonLibrary.hpp"
#include "tools/char-gen/Fight.hpp"

namespace chargen {

namespace {

/// One sheet being laid out: a camera and the objects on it, gone when the sheet is saved.
class Page {
public:
    // Everything on the page is parented to the root object, so destroying that one object clears
    // the whole sheet. Save does this, not a destructor, so each page must end in Save.
    Page(engine::Engine& engine, engine::RenderSystem& system, engine::SkeletonLibrary& library, float size,
         engine::Vec2 centre)
        : engine_(engine), system_(system), library_(library), root_(&engine::GameObject::Create("sheet")) {
        auto& eye = engine::GameObject::Create("camera", &root_->transform());
        eye.tag = engine::Camera::MAIN_CAMERA_TAG;
        // The camera stands back at z = -10, while the skeletons and labels are placed at z = 0.
        eye.transform().SetPosition({centre.x, centre.y, -10});
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.orthographicSize = size;
        camera.backgroundColor = {0.93f, 0.88f, 0.8f, 1};
    }

    /// A skeleton at (x, y) wearing `skins`, posed `time` seconds into `animation`.
    engine::SkeletonAnimation* Put(const std::string& skeleton, float x, float y,
                                   const std::vector<std::string>& skins, const std::string& animation,
                                   float time, int order = 0) {
        auto data = library_.Get("Skeletons/" + skeleton);
        // A skeleton the library cannot supply leaves a gap in the sheet. The sheet functions
        // ignore the returned pointer, so a gap does not fail the run.
        if (!data) return nullptr;
        auto& go = engine::GameObject::Create(skeleton, &root_->transform());
        go.transform().SetPosition({x, y, 0});
        auto& sa = go.AddComponent<engine::SkeletonAnimation>(data);
        sa.sortingLayer = "Characters";
        sa.sortingOrder = order;
        // The skeleton wears one skin at a time, so outfit and weapon are merged into a combined
        // one. Names the skeleton lacks are passed over, and an empty list gives a skin with
        // nothing in it.
        engine::Skin skin("Coppy");
        for (const std::string& name : skins)
            if (const engine::Skin* s = sa.GetSkeleton().FindSkin(name)) skin.AddSkin(*s);
        sa.GetSkeleton().SetSkin(skin);
        // Comes after SetSkin, so that the slots take their setup attachments from the combined
        // skin, and before the animation, which may then change them.
        sa.GetSkeleton().SetSlotsToSetupPose();
        // Played once, so a pose at the very end of an animation shows its end rather than its start.
        sa.GetAnimationState().SetAnimation(0, animation, false);
        // One step from the start takes the animation straight to the wanted moment.
        sa.Step(time);
        return &sa;
    }

    // The object is left at its default position, so the shapes' coordinates are those of the
    // page. The background layer keeps them apart from the characters.
    void Shapes(std::vector<engine::Shape> shapes) {
        auto& go = engine::GameObject::Create("shapes", &root_->transform());
        auto& r = go.AddComponent<engine::ShapeRenderer>();
        r.sortingLayer = "Background";
        r.shapes = std::move(shapes);
    }

    void Label(const std::string& text, float x, float y, float size = 0.22f) {
        auto& go = engine::GameObject::Create("label", &root_->transform());
        go.transform().SetPosition({x, y, 0});
        auto& t = go.AddComponent<engine::TextMesh>();
        t.text = text;
        t.size = size;
        t.color = {0.2f, 0.15f, 0.1f, 1};
        t.sortingLayer = "UI";
    }

    // The zero-length tick lets the new objects update without moving any pose on from the time
    // Put chose. The clean-up runs even when the screenshot fails, with the result held in `ok`.
    // The second tick lets the destruction take effect before the next page is built. The page
    // must not be used afterwards, because its root is gone.
    bool Save(const std::filesystem::path& file, std::string* error) {
        engine_.Tick(0);
        const bool ok = system_.SaveScreenshot(file, error);
        engine::Object::Destroy(root_);
        engine_.Tick(0);
        return ok;
    }

private:
    engine::Engine& engine_;
    engine::RenderSystem& system_;
    engine::SkeletonLibrary& library_;
    engine::GameObject* root_;
};

const char* const OUTFITS[] = {"skin/skin_00", "skin/skin_01", "skin/skin_02", "skin/skin_03",
                               "skin/skin_04", "skin/skin_05", "skin/skin_06", "skin/skin_07"};
// The index is the weapon family, with 0 for bare hands. Fights also uses it as the weapon number
// it passes to FightName, so the order must not change.
const char* const WEAPONS[] = {"weapon/weapon00_0", "weapon/weapon01_2", "weapon/weapon02_1",
                               "weapon/weapon03_2", "weapon/weapon04_0"};
// Runs parallel to WEAPONS: the idle at an index is the one for the weapon at that index.
const char* const IDLES[] = {"idle", "idle_weapon01", "idle_weapon02", "idle_weapon03", "idle_weapon04"};
/// Where each enemy family draws its creature in front of its origin.
const float ENEMY_ROOT[] = {ENEMY_X, ENEMY_X, ENEMY_X, 1.6f, 1.4f};

// One row for each outfit and one column for each weapon family, so every pairing is seen once.
// The columns run from x = -2.8 to 2.8 and the rows from y = 6.4 down to -7.25.
bool Outfits(Page page, const std::filesystem::path& out, std::string* error) {
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 5; ++col) {
            const float x = -2.8f + 1.4f * static_cast<float>(col),
                        y = 6.4f - 1.95f * static_cast<float>(row);
            page.Put("hero", x, y, {OUTFITS[row], WEAPONS[col]}, IDLES[col], 0.3f);
        }
    }
    return page.Save(out / "hero_outfits.png", error);
}

/// The hero's moves, each caught at a telling moment, in rows of four.
bool Moves(Page page, const std::filesystem::path& out, std::string* error) {
    struct Shot {
        const char* animation;
        float time;
        const char* weapon;
    };
    // The weapon goes with the move: the idles of families 3 and 4 hold a weapon of that family.
    // Each time has to lie within its animation to catch the pose meant.
    const Shot shots[] = {{"idle_look", 0.6f, WEAPONS[0]},
                          {"run", 0.1f, WEAPONS[1]},
                          {"select", 0.2f, WEAPONS[0]},
                          {"get_weapon", 0.52f, WEAPONS[3]},
                          {"tele_before", 0.3f, WEAPONS[0]},
                          {"power", 0.6f, WEAPONS[0]},
                          {"win", 0.42f, WEAPONS[0]},
                          {"win_b", 0.3f, WEAPONS[2]},
                          {"lose", 0.8f, WEAPONS[1]},
                          {"door_right", 0.2f, WEAPONS[0]},
                          {"door_left", 0.25f, WEAPONS[0]},
                          {"dance", 0.25f, WEAPONS[0]},
                          {"drop_start_1", 1.82f, WEAPONS[0]},
                          {"drop", 0.1f, WEAPONS[0]},
                          {"idle_weapon03_b", 0.2f, WEAPONS[3]},
                          {"idle_weapon04_b", 0.2f, WEAPONS[4]}};
    // The count must match the table above. Shot 5, for instance, lands in column 1 of row 1, at x
    // = -0.9 and y = 1.8. The outfits go round every eight shots, so the second half repeats those
    // of the first.
    for (int i = 0; i < 16; ++i) {
        const float x = -2.7f + 1.8f * static_cast<float>(i % 4), y = 4.4f - 2.6f * static_cast<float>(i / 4);
        page.Put("hero", x, y, {OUTFITS[i % 8], shots[i].weapon}, shots[i].animation, shots[i].time);
        page.Label(shots[i].animation, x, y - 0.3f);
    }
    return page.Save(out / "hero_moves.png", error);
}

// Shows four variants of each of the first three families, then the remaining two and the girl
// below. The creatures are drawn ahead of their origin, so that distance is taken off x to bring
// each one onto its column and over its label.
bool Enemies(Page page, const std::filesystem::path& out, std::string* error) {
    for (int family = 0; family < 3; ++family) {
        for (int v = 0; v < 4; ++v) {
            const float x = -2.7f + 1.8f * static_cast<float>(v),
                        y = 3.4f - 2.3f * static_cast<float>(family);
            const std::string skin = "weapon/enemy" + std::to_string(family) + "_" + std::to_string(v);
            page.Put("enemy" + std::to_string(family), x - ENEMY_ROOT[family], y, {skin}, "idle", 0.2f);
            // Dropping the 7 characters of "weapon/" leaves a label such as "enemy1_2".
            page.Label(skin.substr(7), x, y - 0.25f);
        }
    }
    // With a root distance of 1.6 this origin goes to x = -3.2, so the creature itself appears at
    // -1.6.
    page.Put("enemy3", -1.6f - ENEMY_ROOT[3], -3.6f, {"weapon/enemy3_0"}, "idle", 0.2f);
    page.Put("enemy4", 1.0f - ENEMY_ROOT[4], -3.6f, {"weapon/enemy4_0"}, "idle", 0.2f);
    page.Put("girl", 2.9f - ENEMY_X, -3.6f, {}, "idle", 0.2f);
    // The same two creatures again without a weapon skin and later in their idle, to show what the
    // default skin draws alone.
    page.Put("enemy3", -1.6f - ENEMY_ROOT[3], -6.2f, {}, "idle", 0.9f);
    page.Put("enemy4", 1.0f - ENEMY_ROOT[4], -6.2f, {}, "idle", 0.9f);
    return page.Save(out / "enemies.png", error);
}

// One row for each enemy family and one column for each beat, so a column shows the same moment
// against every enemy.
bool Fights(Page page, const std::filesystem::path& out, std::string* error) {
    struct Beat {
        bool win;
        int weapon;
        float time;
    };
    // The beats are an early hit, the enemy's counter, just after the second hit, and the last
    // frame of a lost fight. That last one works because Put plays an animation once instead of
    // looping it.
    const Beat beats[] = {{true, 0, FightBeats::HIT1},
                          {true, 1, FightBeats::WIN_COUNTER},
                          {true, 3, FightBeats::WIN_HIT2 + 0.02f},
                          {false, 4, FightBeats::LOSE_DURATION}};
    for (int family = 0; family < ENEMY_FAMILIES; ++family) {
        for (int c = 0; c < 4; ++c) {
            const Beat& b = beats[c];
            const float x = -5.6f + 3.3f * static_cast<float>(c),
                        y = 6.6f - 3.0f * static_cast<float>(family);
            const std::string name = FightName(family, b.win, b.weapon);
            // Hero and enemy stand on the same origin and play the animation of the same name at
            // the same time. The gap between them comes from the enemy's own drawing distance, so
            // neither x may be shifted alone. Order 1 puts the hero in front.
            page.Put("hero", x, y, {OUTFITS[(family + c) % 8], WEAPONS[b.weapon]}, name, b.time, 1);
            // The first three families have several variants, and the last column shows "_3" for
            // variety. The others use "_0".
            const std::string variant = family < 3 ? (c == 3 ? "_3" : "_1") : "_0";
            page.Put("enemy" + std::to_string(family), x, y,
                     {"weapon/enemy" + std::to_string(family) + variant}, name, b.time);
        }
    }
    return page.Save(out / "fights.png", error);
}

/// One fight frame by frame: the hero with a sword against a goblin warrior, won on the left, lost on the
/// right.
bool Sequence(Page page, const std::filesystem::path& out, std::string* error) {
    for (int row = 0; row < 8; ++row) {
        for (int side = 0; side < 2; ++side) {
            const bool win = side == 0;
            const float duration = win ? FightBeats::WIN_DURATION : FightBeats::LOSE_DURATION;
            // Dividing by 7 spreads the eight rows over the whole fight: row 0 is its start and
            // row 7 exactly its end.
            const float t = duration * static_cast<float>(row) / 7.0f;
            const float x = win ? -2.6f : 1.4f, y = 8.2f - 2.3f * static_cast<float>(row);
            // The first 1 is the enemy family and the last 1 the weapon, so they must agree with
            // "enemy1" and WEAPONS[1] in the next two lines.
            const std::string name = FightName(1, win, 1);
            page.Put("hero", x, y, {OUTFITS[0], WEAPONS[1]}, name, t, 1);
            page.Put("enemy1", x, y, {"weapon/enemy1_1"}, name, t);
            // Keeps the first four characters, so 0.571429 reads "0.57": cut off, not rounded.
            page.Label(std::to_string(t).substr(0, 4) + " s", x + 0.6f, y - 0.3f);
        }
    }
    return page.Save(out / "fight_sequence.png", error);
}

bool Props(Page page, const std::filesystem::path& out, std::string* error) {
    const char* weapons[] = {
        "weapon/weapon01_0", "weapon/weapon01_1", "weapon/weapon01_2", "weapon/weapon01_3",
        "weapon/weapon01_4", "weapon/weapon02_0", "weapon/weapon02_1", "weapon/weapon02_2",
        "weapon/weapon02_3", "weapon/weapon02_4", "weapon/weapon03_0", "weapon/weapon03_1",
        "weapon/weapon03_2", "weapon/weapon03_3", "weapon/weapon04_0", "weapon/weapon04_1",
        "weapon/weapon04_2", "weapon/weapon04_3", "weapon/weapon04_4"};
    // The count must match the list. Rows of five put the 19 weapons at y = 4.4, 2.6, 0.8 and
    // -1.0, which leaves the row at -3.6 free for the objects below.
    for (int i = 0; i < 19; ++i) {
        const float x = -2.8f + 1.4f * static_cast<float>(i % 5), y = 4.4f - 1.8f * static_cast<float>(i / 5);
        page.Put("weapons", x, y, {weapons[i]}, "idle", 0.1f);
    }
    const char* objects[] = {"harmful/harmful_add", "harmful/harmful_mutiple", "harmful/harmful_trap1",
                             "harmful/harmful_trap2", "harmful/harmful_trap3"};
    // Uses the same column spacing as the weapons, so the two groups line up.
    for (int i = 0; i < 5; ++i)
        page.Put("harmful", -2.8f + 1.4f * static_cast<float>(i), -3.6f, {objects[i]}, "idle", 0.1f);
    return page.Save(out / "props.png", error);
}

/// Three floors of three rooms, seen as the camera frames a room and its neighbours in play.
bool GameScale(Page page, const std::filesystem::path& out, std::string* error) {
    // Room width and floor height in world units. H has the same value as FLOOR_HEIGHT, the height
    // of the hero's jump.
    constexpr float W = 5.025f, H = 3.05f;
    std::vector<engine::Shape> rooms;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The middle room is centred on the origin and row 0 is the top floor: column 0 of row
            // 0 is at (-5.025, 3.05).
            const engine::Vec2 centre{(static_cast<float>(c) - 1) * W, (1 - static_cast<float>(r)) * H};
            // Each room is drawn 0.1 smaller than its cell, which leaves a thin gap between
            // neighbours.
            rooms.push_back(engine::Shape::Box(centre, {W - 0.1f, H - 0.1f}, {0.55f, 0.45f, 0.4f, 1}));
            // The floor strip is 0.16 high and rests on the bottom edge of the cell, from 1.525 to
            // 1.365 below the centre.
            rooms.push_back(engine::Shape::Box(centre + engine::Vec2{0, -H / 2 + 0.08f}, {W - 0.1f, 0.16f},
                                               {0.35f, 0.27f, 0.22f, 1}));
        }
    }
    page.Shapes(std::move(rooms));
    // Turns a column, a row and an offset from the room's middle into a standing place. The feet
    // go 1.5 below the centre, which is inside the floor strip. at(0, 1, -1.2) gives (-6.225,
    // -1.5).
    auto at = [&](int c, int r, float localX) {
        return engine::Vec2{(static_cast<float>(c) - 1) * W + localX, (1 - static_cast<float>(r)) * H - 1.5f};
    };
    engine::Vec2 p = at(1, 1, -1.2f);
    page.Put("hero", p.x, p.y, {OUTFITS[0], WEAPONS[1]}, IDLES[1], 0.2f, 1);
    p = at(0, 1, -1.2f);
    page.Put("enemy1", p.x, p.y, {"weapon/enemy1_1"}, "idle", 0.2f);
    p = at(0, 1, -0.2f);
    // A later time than its neighbour's, so the two do not stand in the same pose.
    page.Put("enemy1", p.x, p.y, {"weapon/enemy1_0"}, "idle", 0.5f);
    p = at(2, 1, -1.2f);
    page.Put("enemy0", p.x, p.y, {"weapon/enemy0_2"}, "idle", 0.2f);
    p = at(2, 1, 1.2f);
    page.Put("weapons", p.x, p.y, {"weapon/weapon03_1"}, "idle", 0.2f);
    p = at(1, 0, 1.2f);
    page.Put("harmful", p.x, p.y, {"harmful/harmful_add"}, "idle", 0.2f);
    p = at(1, 0, -1.2f);
    page.Put("enemy2", p.x, p.y, {"weapon/enemy2_3"}, "idle", 0.2f);
    p = at(0, 0, 1.2f);
    page.Put("harmful", p.x, p.y, {"harmful/harmful_mutiple"}, "idle", 0.2f);
    p = at(2, 0, -1.2f);
    page.Put("enemy3", p.x - ENEMY_X + ENEMY_X, p.y, {"weapon/enemy3_0"}, "idle", 0.2f);
    p = at(1, 2, -1.2f);
    // The fight is enemy family 4 against weapon 1, and both fighters take the same origin and the
    // same time, as on the fights sheet.
    const std::string fight = FightName(4, true, 1);
    page.Put("hero", p.x, p.y, {OUTFITS[7], WEAPONS[1]}, fight, FightBeats::WIN_HIT2, 1);
    page.Put("enemy4", p.x, p.y, {"weapon/enemy4_0"}, fight, FightBeats::WIN_HIT2);
    p = at(0, 2, 1.2f);
    page.Put("harmful", p.x, p.y, {"harmful/harmful_trap1"}, "idle", 0.2f);
    p = at(2, 2, 1.2f);
    page.Put("harmful", p.x, p.y, {"harmful/harmful_trap3"}, "idle", 0.2f);
    return page.Save(out / "game_scale.png", error);
}

}  // namespace

// Returns false at the first sheet that cannot be saved, or when no render system can be made.
// Sheets saved before a failure stay on disk.
bool RenderSheets(const std::filesystem::path& assets, const std::filesystem::path& outDir,
                  std::string* error) {
    engine::EngineConfig config;
    config.assetsDir = assets;
    config.persistentSettings = false;
    engine::Engine engine(config);
    // Has to come before any page is built, since Put adds skeleton components and loads its data
    // through this library.
    std::shared_ptr<engine::SkeletonLibrary> library = engine::RegisterSkeletonComponents(engine.Assets());
    engine::RenderOptions options;
    options.backend = engine::RenderOptions::Backend::Offscreen;
    // Declared after the engine and the library, so it is destroyed before them.
    std::unique_ptr<engine::RenderSystem> system = engine::CreateRenderSystem(options, error);
    if (!system) return false;
    // The ticks in Save serve to update the scene, and the picture itself is taken by
    // SaveScreenshot.
    system->SetDrawEveryFrame(false);
    // Builds a page only when called. The && chain below runs left to right, so each page is made
    // after the one before has been saved and cleared. Making them all up front would put several
    // main cameras and overlapping scenes into the one engine.
    auto page = [&](float size, engine::Vec2 centre) {
        return Page(engine, *system, *library, size, centre);
    };
    // At play the camera frames a room and its neighbours: 16 units across 720 pixels.
    return Outfits(page(8.4f, {0, 0}), outDir, error) && Moves(page(6.4f, {0, -0.4f}), outDir, error) &&
           Enemies(page(7.2f, {0, -0.6f}), outDir, error) &&
           Fights(page(11.8f, {0.4f, 0.6f}), outDir, error) &&
           Sequence(page(9.6f, {0.2f, 0.2f}), outDir, error) && Props(page(6.0f, {0, 0.4f}), outDir, error) &&
           GameScale(page(14.3f, {0, 0}), outDir, error);
}

}  // namespace chargen
