/*
 * Script commands that play the game through the runner, and the state keys that report what
 * happened. RegisterGameCommands fills the command table and the runner's state writer; after that
 * everything runs as lambdas, called when a script line executes or the state is written. The
 * commands look up the current play manager, hero, level and camera on each call and keep no
 * pointer to them, so a scene change between two lines is harmless. Positions in the world go
 * through ScreenPoint before Tap or Swipe gets them. The one thing shared between commands and
 * caller is the Expectations counter.
 */
#include "app/GameCommands.hpp"

#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/CommandTable.hpp"
#include "app/Runner.hpp"
#include "app/ScriptContext.hpp"
#include "app/ScriptGestures.hpp"
#include "app/StateExpect.hpp"
#include "app/StateWriter.hpp"
#include "engine/render/Camera.hpp"
#include "game/GameState.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/gameplay/GameplayState.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/gameplay/Room.hpp"
#include "game/input/CreativeManager.hpp"
#include "game/input/InputHero.hpp"
#include "game/input/InputManager.hpp"
#include "game/rules/Direction.hpp"
#include "game/ui/CollectionController.hpp"
#include "game/ui/TextNotify.hpp"
#include "game/ui/tutorial/Tutorial.hpp"
#include "game/ui/tutorial/TutorialManager.hpp"

namespace app {

namespace {

using Json = nlohmann::ordered_json;
using engine::Vec2;
using engine::Vec3;
using Status = game::HeroMain::Status;

/// A key's swipe and a scripted one reach as far from the hero.
constexpr float SWIPE_LENGTH = game::InputHero::KEY_SWIPE_LENGTH;
/// A swipe starts on the floor just below the hero's feet: a press on the hero itself would pick it up.
constexpr Vec3 SWIPE_START_BELOW_FEET{0, -0.3f, 0};
/// A drag starts in the middle of the hero's body.
constexpr Vec3 DRAG_START_ABOVE_FEET{0, 1.1f, 0};
// The longest wait of `until-idle` without an argument. Its handler dereferences the result of
// FramesFor for this value unchecked, so it must stay a length that FramesFor accepts.
constexpr double DEFAULT_IDLE_SECONDS = 30;

// Null both when the scene has no play manager and when the manager has no hero yet; callers must
// test it on each use.
game::HeroMain* CurrentHero() {
    game::GamePlayManager* play = game::GamePlayManager::Find();
    return play ? play->Hero() : nullptr;
}

// Null when there is no play manager or it holds no level, which RoomArg turns into an error text.
game::LevelGame* CurrentLevel() {
    game::GamePlayManager* play = game::GamePlayManager::Find();
    return play ? play->levelGame.Get() : nullptr;
}

double Rounded(float v) {
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}

/// The screen point of a world point, or why there is none.
std::optional<Vec2> ScreenPoint(Vec3 world, std::string& error) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        error = "there is no camera";
        return std::nullopt;
    }
    // The view need not start at (0, 0), so the test runs from its own corner to corner plus size.
    // The edges count as inside: with x = 0 and w = 720, a point at 720 passes and one at 720.5
    // fails. The error names the world point, which is what a script writer can relate to the
    // level.
    const Vec3 s = camera->WorldToScreenPoint(world);
    const engine::Rect view = camera->PixelRect();
    if (s.x < view.x || s.y < view.y || s.x > view.x + view.w || s.y > view.y + view.h) {
        error = fmt::format("({:.2f}, {:.2f}) is outside the view", world.x, world.y);
        return std::nullopt;
    }
    return Vec2{s.x, s.y};
}

/// The room at (COL, ROW) of the castle in play, or why there is none.
game::Room* RoomArg(const Arguments& args, std::string& error) {
    const game::LevelGame* level = CurrentLevel();
    if (!level) {
        error = "no level is being played";
        return nullptr;
    }
    // COL comes first, ROW second. The commands that call this declare both as Count arguments, so
    // they are checked before the handler runs. `error` is written only when the answer is null.
    game::Room* room = level->GetRoomByIndex({args.Count(0), args.Count(1)});
    if (!room) error = fmt::format("the level has no room ({}, {})", args.Count(0), args.Count(1));
    return room;
}

// An offset in world units with y upwards, to be added to a world position before it becomes a
// screen point. Words match exactly, in capitals; nullopt for other words lets the checker of
// `swipe-dir` use the same table as its handler.
std::optional<Vec2> SwipeStep(const std::string& word) {
    if (word == "LEFT") return Vec2{-SWIPE_LENGTH, 0};
    if (word == "RIGHT") return Vec2{SWIPE_LENGTH, 0};
    if (word == "TOP") return Vec2{0, SWIPE_LENGTH};
    if (word == "BOT") return Vec2{0, -SWIPE_LENGTH};
    return std::nullopt;
}

// Whether `until-idle` may stop waiting. A missing hero counts as not settled, so the wait also
// spans the frames before a hero exists. WIN and DIE count as settled, since a hero that stays in
// one of them would otherwise use up the whole time limit.
bool HeroSettled() {
    const game::HeroMain* hero = CurrentHero();
    if (!hero) return false;
    const Status s = hero->STTHero();
    return s == Status::IDLE || s == Status::WIN || s == Status::DIE;
}

// Fills `hero` and gives an error when there is none. Callers write `if (CommandError e =
// NeedHero(hero)) return e;` and may use the pointer after that line.
CommandError NeedHero(game::HeroMain*& hero) {
    hero = CurrentHero();
    if (!hero) return std::string("no hero is in play");
    return std::nullopt;
}

/// `click NAME [N]`: the N-th (from 0) of the buttons named NAME that `ui` lists now, the topmost screen
/// first and each screen's in drawing order; cards repeat their buttons' names.
ScriptCommand ClickCommand() {
    ScriptCommand click;
    click.name = "click";
    click.usage = "NAME [N]";
    click.check = [](const Arguments& args) -> CommandError {
        // N is optional, which the fixed parameter list below can't express: a lone NAME is
        // accepted here, and other counts go to CheckArguments.
        if (args.Size() == 1) return std::nullopt;
        return CheckArguments({{"NAME", ArgKind::Word}, {"N", ArgKind::Count}}, args);
    };
    click.run = [](ScriptContext& ctx, const Arguments& args) -> CommandError {
        const std::string& name = args.Word(0);
        const int wanted = args.Size() > 1 ? args.Count(1) : 0;
        // Read when the command runs, so the buttons are those on screen at this point of the
        // script.
        const game::VisibleUi ui = game::ReadVisibleUi(ctx.GetRunner().GetUI());
        int found = 0;
        for (size_t i = 0; i < ui.buttons.size(); ++i) {
            if (ui.buttons[i] != name) continue;
            // The counter rises at each match, after the comparison. With buttons Play, Buy, Buy,
            // `click Buy 1` finds the first Buy at count 0, passes on, and taps the second at
            // count 1. Names and centres are parallel lists, so the index i of the name also picks
            // the centre.
            if (found++ == wanted) {
                Tap(ctx.GetRunner(), ui.buttonCentres[i]);
                return std::nullopt;
            }
        }
        // Two messages, so that a misspelt or hidden button can be told from an N that is too
        // high: `click Buy 2` with two such buttons reports number 2 with 2 shown.
        if (found == 0) return "no visible button named \"" + name + "\"";
        return fmt::format("no visible button named \"{}\" number {} ({} shown, counted from 0)", name,
                           wanted, found);
    };
    return click;
}

// Adding a command replaces one of the same name, so the built-in `click` must already be in the
// table when this runs, or it would take the place of the one added here.
void AddCommands(CommandTable& table, const std::shared_ptr<Expectations>& results) {
    const std::vector<Param> cell = {{"COL", ArgKind::Count}, {"ROW", ArgKind::Count}};
    table.Add(ClickCommand());

    // Taps the position of the room's transform. A room outside the view is an error; the camera
    // is not moved to it.
    table.Add("tap-room", cell, [](ScriptContext& ctx, const Arguments& args) -> CommandError {
        std::string error;
        const game::Room* room = RoomArg(args, error);
        if (!room) return error;
        const std::optional<Vec2> at = ScreenPoint(room->transform().Position(), error);
        if (!at) return fmt::format("room ({}, {}): {}", args.Count(0), args.Count(1), error);
        Tap(ctx.GetRunner(), *at);
        return std::nullopt;
    });

    // Built by hand because its argument is one of four fixed words. The checker refuses other
    // words before the handler runs, which is why the handler may dereference SwipeStep directly.
    ScriptCommand swipe;
    swipe.name = "swipe-dir";
    swipe.usage = "LEFT|RIGHT|TOP|BOT";
    swipe.check = [](const Arguments& args) -> CommandError {
        if (args.Size() != 1)
            return "expected 1 argument (LEFT|RIGHT|TOP|BOT), got " + std::to_string(args.Size());
        if (!SwipeStep(args.Word(0)))
            return "bad direction \"" + args.Word(0) + "\" (LEFT, RIGHT, TOP or BOT)";
        return std::nullopt;
    };
    swipe.run = [](ScriptContext& ctx, const Arguments& args) -> CommandError {
        game::HeroMain* hero = nullptr;
        if (CommandError e = NeedHero(hero)) return e;
        const Vec3 start = hero->transform().Position() + SWIPE_START_BELOW_FEET;
        std::string error;
        const std::optional<Vec2> from = ScreenPoint(start, error);
        // Both ends must lie in the view; the swipe is not shortened to fit. Both are computed
        // before the test, so when both are outside, the message names the end point, which was
        // written last.
        const std::optional<Vec2> to = ScreenPoint(start + Vec3(*SwipeStep(args.Word(0))), error);
        if (!from || !to) return "the swipe: " + error;
        Swipe(ctx.GetRunner(), *from, *to, DRAG_MOVES);
        return std::nullopt;
    };
    table.Add(std::move(swipe));

    // Swipes from the hero's body to the room's position. The hero and the room are both looked up
    // before a point is computed, and each error says which end was at fault.
    table.Add("drag-hero", cell, [](ScriptContext& ctx, const Arguments& args) -> CommandError {
        game::HeroMain* hero = nullptr;
        if (CommandError e = NeedHero(hero)) return e;
        std::string error;
        const game::Room* room = RoomArg(args, error);
        if (!room) return error;
        const std::optional<Vec2> from =
            ScreenPoint(hero->transform().Position() + DRAG_START_ABOVE_FEET, error);
        if (!from) return "the hero: " + error;
        const std::optional<Vec2> to = ScreenPoint(room->transform().Position(), error);
        if (!to) return fmt::format("room ({}, {}): {}", args.Count(0), args.Count(1), error);
        Swipe(ctx.GetRunner(), *from, *to, DRAG_MOVES);
        return std::nullopt;
    });

    ScriptCommand idle;
    idle.name = "until-idle";
    idle.usage = "[SECONDS]";
    idle.check = [](const Arguments& args) -> CommandError {
        if (args.Size() > 1)
            return "expected at most 1 argument (SECONDS), got " + std::to_string(args.Size());
        if (args.Size() == 1) {
            if (CommandError e = CheckArguments({{"SECONDS", ArgKind::Seconds}}, args)) return e;
            // Refusing a length that has no frame count here is what allows the handler to
            // dereference FramesFor without a test.
            if (!FramesFor(args.Number(0))) return "SECONDS is too long, got \"" + args.Word(0) + "\"";
        }
        return std::nullopt;
    };
    idle.run = [](ScriptContext& ctx, const Arguments& args) -> CommandError {
        const int frames = *FramesFor(args.Size() == 1 ? args.Number(0) : DEFAULT_IDLE_SECONDS);
        // The hero is tested before each step, so one already settled costs no frame. Step gives
        // false when the run is stopping. Running out of frames is not an error; a script that
        // depends on the outcome has to follow with `expect`.
        for (int i = 0; i < frames && !HeroSettled(); ++i)
            if (!ctx.GetRunner().Step()) break;
        return std::nullopt;
    };
    table.Add(std::move(idle));

    ScriptCommand expect;
    expect.name = "expect";
    expect.usage = "PATH VALUE";
    expect.check = [](const Arguments& args) -> CommandError {
        // A lower bound only, because further words belong to the value.
        if (args.Size() < 2) return "expected 2 arguments (PATH VALUE), got " + std::to_string(args.Size());
        return std::nullopt;
    };
    expect.run = [results](ScriptContext& ctx, const Arguments& args) -> CommandError {
        // The value may hold spaces (a JSON text such as "房间上锁了!! "): it is the rest of the line.
        std::string value = args.Word(1);
        for (size_t i = 2; i < args.Size(); ++i) value += " " + args.Word(i);
        const Json state = ctx.GetRunner().State().Write();
        // The failure is printed and counted here and not returned as a command error, so the
        // handler gives nullopt in both cases. The counter is what tells the caller about it after
        // the script.
        if (std::optional<std::string> failure = CheckExpectation(state, args.Word(0), value)) {
            ctx.PrintError(*failure);
            ++results->failed;
            ctx.Stop();
        }
        return std::nullopt;
    };
    table.Add(std::move(expect));

    table.Add("revive", {}, [](ScriptContext&, const Arguments&) -> CommandError {
        game::HeroMain* hero = nullptr;
        if (CommandError e = NeedHero(hero)) return e;
        if (hero->STTHero() != Status::DIE) return std::string("the hero has not lost");
        // The manager needs no null test: NeedHero got the hero through the same lookup just
        // above.
        game::GamePlayManager::Find()->Revive(true);
        return std::nullopt;
    });

    table.Add("wheel", {{"NOTCHES", ArgKind::Number}},
              [](ScriptContext& ctx, const Arguments& args) -> CommandError {
                  const engine::Camera* camera = engine::Camera::Main();
                  // Without a camera the wheel turns at (360, 640), the middle of the default 720
                  // by 1280 window.
                  const Vec2 centre = camera ? camera->PixelRect().Center() : Vec2{360, 640};
                  TurnWheel(ctx.GetRunner(), static_cast<float>(args.Number(0)), centre);
                  return std::nullopt;
              });

    table.Add("zoom", {{"on|off", ArgKind::Switch}},
              [](ScriptContext&, const Arguments& args) -> CommandError {
                  game::InputManager* input = game::InputManager::Find();
                  if (!input) return std::string("the scene has no play field input");
                  game::HeroMain* hero = nullptr;
                  if (CommandError e = NeedHero(hero)) return e;
                  // As the play screen's zoom button: only an idle hero lets the view go.
                  if (args.Switch(0) && hero->STTHero() != Status::IDLE)
                      return std::string("the hero is not idle");
                  input->SetZoom(args.Switch(0));
                  return std::nullopt;
              });
}

// The lambdas capture nothing and look up their objects at each write, so the keys can be
// registered before a scene has them. Without its object a key still appears: as null, or for
// "collection" and "intro" as an object holding 0 or false.
void AddStateKeys(StateWriter& state) {
    state.AddStateProvider("hero", [] {
        const game::HeroMain* hero = CurrentHero();
        return hero ? game::HeroStateJson(*hero) : Json(nullptr);
    });
    state.AddStateProvider("level", [] {
        const game::GamePlayManager* play = game::GamePlayManager::Find();
        // Goes through the manager and not CurrentLevel because levelLoad is needed too; a level
        // that is not null implies a manager that is not null.
        const game::LevelGame* level = play ? play->levelGame.Get() : nullptr;
        return level ? game::LevelStateJson(*level, play->levelLoad) : Json(nullptr);
    });
    state.AddStateProvider("camera", [] {
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return Json(nullptr);
        const Vec3 at = camera->transform().Position();
        Json j = Json::object();
        j["x"] = Rounded(at.x);
        j["y"] = Rounded(at.y);
        j["size"] = Rounded(camera->orthographicSize);
        return j;
    });
    state.AddStateProvider("collection", [] {
        const game::CollectionController* flyIn = game::CollectionController::Find();
        Json j = Json::object();
        j["flying"] = flyIn ? flyIn->Flying() : 0;
        return j;
    });
    // The tutorial under way, while it teaches: {"id": "LEVEL0", "step": 1}; null once it has finished.
    state.AddStateProvider("tutorial", [] {
        const game::TutorialManager* tutorials = game::TutorialManager::Find();
        // CurTutorial is asked only after HasTutorial says there is one.
        const game::Tutorial* live =
            tutorials && tutorials->HasTutorial() ? tutorials->CurTutorial() : nullptr;
        if (!live) return Json(nullptr);
        Json j = Json::object();
        j["id"] = game::ToString(live->TutoriaID());
        j["step"] = live->Step();
        return j;
    });
    state.AddStateProvider("intro", [] {
        const game::CreativeManager* intro = game::CreativeManager::Find();
        Json j = Json::object();
        j["playing"] = intro && intro->Playing();
        return j;
    });
    state.AddStateProvider("notice", [] {
        const game::TextNotify* notice = game::TextNotify::Find();
        // An empty text is reported as null, just like a scene without notices.
        return notice && !notice->LastText().empty() ? Json(notice->LastText()) : Json(nullptr);
    });
}

/// "ui": what the player sees of the screens, in any scene.
void AddUiStateKey(Runner& runner) {
    // Uses the same reading as `click`, so the N-th equal name in "buttons" is the one that `click
    // NAME N` taps. The lambda keeps a reference to the runner, which must outlive its use.
    runner.State().AddStateProvider("ui", [&runner] {
        const game::VisibleUi ui = game::ReadVisibleUi(runner.GetUI());
        Json j = Json::object();
        j["buttons"] = ui.buttons;
        j["texts"] = ui.texts;
        return j;
    });
}

}  // namespace

// Call it before the script runs and read the answer afterwards. The `expect` handler in the table
// shares ownership of the counter, so table and caller may be destroyed in either order; the
// caller's view is const.
std::shared_ptr<const Expectations> RegisterGameCommands(Runner& runner, CommandTable& table) {
    auto results = std::make_shared<Expectations>();
    AddCommands(table, results);
    AddStateKeys(runner.State());
    AddUiStateKey(runner);
    return results;
}

}  // namespace app
