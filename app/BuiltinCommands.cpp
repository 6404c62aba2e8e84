/*
 * Fills the command table with the commands that do not depend on the game's own rules: running
 * frames, pointer and key input, app events, the clock, the log, the state line and screenshots.
 * Each entry pairs a description of its arguments with a function that reaches the engine through
 * the script context's runner. A run function returns nullopt on success or the message of the
 * error, and it reads its arguments by position, trusting that they were checked before.
 */
#include "app/BuiltinCommands.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandTable.hpp"
#include "app/Runner.hpp"
#include "app/ScriptContext.hpp"
#include "app/ScriptGestures.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UISystem.hpp"

namespace app {

namespace {

using engine::PointerPhase;

std::vector<Param> PointParams() {
    return {{"X", ArgKind::Number}, {"Y", ArgKind::Number}};
}
constexpr const char* CLOCK_USAGE = "ISO-TIME|+SECONDS";

// Reads two arguments in a row as X and Y, so `first` must have one more argument after it.
engine::Vec2 Point(const Arguments& args, size_t first) {
    return {static_cast<float>(args.Number(first)), static_cast<float>(args.Number(first + 1))};
}

/// `clock` takes a date and time to set, or +SECONDS to move the clock on.
CommandError CheckClock(const Arguments& args) {
    if (args.Size() != 1)
        return "expected 1 argument (" + std::string(CLOCK_USAGE) + "), got " + std::to_string(args.Size());
    const std::string& word = args.Word(0);
    if (word.starts_with('+')) {
        // The plus sign is cut off before parsing: "+90" is read as 90. A number that is
        // unreadable, negative or over the limit falls through to the one error message at the
        // end.
        const std::optional<double> seconds = ParseNumber(std::string_view(word).substr(1));
        // More than the whole range of dates says nothing more, and would overflow the clock's arithmetic.
        const double limit = static_cast<double>(engine::DateTime::MaxValue().TotalSeconds());
        if (seconds && *seconds >= 0 && *seconds <= limit) return std::nullopt;
    } else if (engine::DateTime::ParseIso(word)) {
        return std::nullopt;
    }
    return "bad time \"" + word + "\" (expected YYYY-MM-DDTHH:MM:SS or +SECONDS)";
}

// Relies on CheckClock having accepted the word: the ISO branch dereferences the parsed time
// without a test. Both functions choose by the leading plus sign and must keep doing so alike.
CommandError RunClock(ScriptContext& ctx, const Arguments& args) {
    engine::Clock& clock = ctx.GetRunner().GetEngine().GetPlatform().GetClock();
    const std::string& word = args.Word(0);
    if (word.starts_with('+')) {
        clock.AdvanceBy(ParseNumber(std::string_view(word).substr(1)).value_or(0));
    } else {
        clock.Set(*engine::DateTime::ParseIso(word));
    }
    return std::nullopt;
}

// Names are matched with their exact case: "Left" and "A" are keys, "left" and "a" are not. Digits
// are refused too, as the last test admits only a single capital letter.
bool IsKeyName(const std::string& name) {
    static constexpr std::string_view NAMES[] = {"Left",  "Right",  "Up",     "Down",
                                                 "Space", "Return", "Escape", "F11"};
    for (std::string_view n : NAMES)
        if (name == n) return true;
    return name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z';
}

}  // namespace

void RegisterBuiltinCommands(CommandTable& table) {
    table.Add("frames", {{"N", ArgKind::Count}},
              [](ScriptContext& ctx, const Arguments& args) -> CommandError {
                  ctx.GetRunner().RunFrames(args.Count(0));
                  return std::nullopt;
              });

    // `wait` brings its own check because a well-formed number of seconds can still be too long to
    // turn into a frame count.
    ScriptCommand wait;
    wait.name = "wait";
    wait.usage = "S";
    wait.check = [](const Arguments& args) -> CommandError {
        // Must come first: Number(0) below is read only once the count and kind of the arguments
        // are known to be right.
        if (auto error = CheckArguments({{"S", ArgKind::Seconds}}, args)) return error;
        if (!FramesFor(args.Number(0))) return "S is too long, got \"" + args.Word(0) + "\"";
        return std::nullopt;
    };
    wait.run = [](ScriptContext& ctx, const Arguments& args) -> CommandError {
        // The check has already seen that FramesFor gives a value for this argument, so it is
        // dereferenced without a test.
        ctx.GetRunner().RunFrames(*FramesFor(args.Number(0)));
        return std::nullopt;
    };
    table.Add(std::move(wait));

    // The three commands differ only in the phase they queue, so one loop registers them all. A
    // script builds its own drag by pressing, moving and releasing, with `frames` in between where
    // time should pass.
    const struct {
        const char* name;
        PointerPhase phase;
    } pointerCommands[] = {
        {"press", PointerPhase::Down}, {"move", PointerPhase::Move}, {"release", PointerPhase::Up}};
    for (const auto& c : pointerCommands) {
        // Copied out of the array so that the lambda holds its own value; the array is gone once
        // this function returns, while the table keeps the command.
        const PointerPhase phase = c.phase;
        table.Add(c.name, PointParams(), [phase](ScriptContext& ctx, const Arguments& args) -> CommandError {
            QueuePointer(ctx.GetRunner(), phase, Point(args, 0));
            return std::nullopt;
        });
    }

    table.Add("tap", PointParams(), [](ScriptContext& ctx, const Arguments& args) -> CommandError {
        Tap(ctx.GetRunner(), Point(args, 0));
        return std::nullopt;
    });

    table.Add(
        "swipe",
        {{"X1", ArgKind::Number}, {"Y1", ArgKind::Number}, {"X2", ArgKind::Number}, {"Y2", ArgKind::Number}},
        [](ScriptContext& ctx, const Arguments& args) -> CommandError {
            // The points start at arguments 0 and 2: `swipe 10 20 30 40` goes from (10, 20) to
            // (30, 40).
            Swipe(ctx.GetRunner(), Point(args, 0), Point(args, 2), SWIPE_MOVES);
            return std::nullopt;
        });

    table.Add("pause", {}, [](ScriptContext& ctx, const Arguments&) -> CommandError {
        ctx.GetRunner().GetEngine().SendApplicationPause(true);
        return std::nullopt;
    });
    table.Add("resume", {}, [](ScriptContext& ctx, const Arguments&) -> CommandError {
        ctx.GetRunner().GetEngine().SendApplicationPause(false);
        return std::nullopt;
    });
    table.Add("focus", {{"on|off", ArgKind::Switch}},
              [](ScriptContext& ctx, const Arguments& args) -> CommandError {
                  ctx.GetRunner().GetEngine().SendApplicationFocus(args.Switch(0));
                  return std::nullopt;
              });

    table.Add(ScriptCommand{"clock", CLOCK_USAGE, CheckClock, RunClock});

    table.Add("log", {{"on|off", ArgKind::Switch}},
              [](ScriptContext&, const Arguments& args) -> CommandError {
                  // The log is shared by the whole process, so the switch needs nothing from the
                  // context.
                  engine::Log::SetEnabled(args.Switch(0));
                  return std::nullopt;
              });

    table.Add("state", {}, [](ScriptContext& ctx, const Arguments&) -> CommandError {
        nlohmann::ordered_json line;
        // The state is wrapped under one "state" key, so a reader of the output can tell this line
        // by its key.
        line["state"] = ctx.GetRunner().State().Write();
        ctx.Print(line);
        return std::nullopt;
    });

    table.Add("click", {{"NAME", ArgKind::Word}},
              [](ScriptContext& ctx, const Arguments& args) -> CommandError {
                  engine::Button* button = ctx.GetRunner().GetUI().FindButton(args.Word(0));
                  engine::Vec2 centre;
                  // The order matters: a button that was not found is never asked for its object.
                  // `centre` is filled by the call and is used only when the call succeeds.
                  if (!button || !engine::ScreenCenterOf(button->gameObject(), centre))
                      return "no visible button named \"" + args.Word(0) + "\"";
                  // Goes through the same Tap as the `tap` command, at the button's centre,
                  // instead of calling the button directly.
                  Tap(ctx.GetRunner(), centre);
                  return std::nullopt;
              });

    table.Add("screenshot", {{"PATH", ArgKind::Word}},
              [](ScriptContext& ctx, const Arguments& args) -> CommandError {
                  std::string error;
                  // The backend's reason is passed on in the script error; a run without pixels
                  // answers "this run draws nothing".
                  if (!ctx.GetRunner().GetBackend().SaveScreenshot(args.Word(0), &error))
                      return "cannot write \"" + args.Word(0) + "\": " + error;
                  return std::nullopt;
              });

    table.Add("key", {{"NAME", ArgKind::Word}},
              [](ScriptContext& ctx, const Arguments& args) -> CommandError {
                  const std::string& name = args.Word(0);
                  // The parameter list asks only for a word, so the name itself is judged here,
                  // before any key is pressed.
                  if (!IsKeyName(name))
                      return "unknown key \"" + name +
                             "\" (Left, Right, Up, Down, Space, Return, Escape, F11 or a letter)";
                  PressKey(ctx.GetRunner(), name);
                  return std::nullopt;
              });

    table.Add("quit", {}, [](ScriptContext& ctx, const Arguments&) -> CommandError {
        // Only asks the context to stop. RunGame calls Runner::Quit itself after the interpreter
        // has returned, so the screenshot and save checks still follow.
        ctx.Stop();
        return std::nullopt;
    });
}

}  // namespace app
