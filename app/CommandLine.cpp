/*
 * Turns the command line into an Options value, or into an exit status when no run should start: 0
 * after help or version, 2 after a bad line. CLI11 parses into variables bound to each option, and
 * validators judge the text first, returning an empty string to accept it or the message to show.
 * Some options write straight into Options; the others go through locals that are copied over once
 * the whole line has parsed. Checks on files and folders hold only for the moment of parsing, so
 * later code still handles a failed open.
 */
#include "app/CommandLine.hpp"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string_view>
#include <system_error>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/ScriptArguments.hpp"
#include "app/Version.hpp"
#include "engine/platform/DateTime.hpp"
#include "game/core/SceneManagerLoad.hpp"

namespace app {

namespace {

// Validators carry no description: the option's type name already says what it takes.

constexpr std::string_view SCENES[] = {game::SceneManagerLoad::SCENE_LOGO, game::SceneManagerLoad::SCENE_HOME,
                                       game::SceneManagerLoad::SCENE_GAME,
                                       game::SceneManagerLoad::SCENE_CASTLE};

// Sees the raw text before CLI11 converts it to an int, so a bad count gets this message and not
// CLI11's own.
CLI::Validator FrameCount() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (ParseCount(value)) return {};
            return "N must be a whole number of 0 or more, got \"" + value + "\"";
        },
        "");
}

CLI::Validator ExistingFolder() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            // The error_code overload does not throw on a file system error; a path that cannot be
            // examined is reported as no such folder.
            std::error_code ec;
            if (std::filesystem::is_directory(value, ec)) return {};
            return "no such folder \"" + value + "\"";
        },
        "");
}

CLI::Validator IsoTime() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            // Only tests the format: the parsed time is dropped and the option keeps its text.
            if (engine::DateTime::ParseIso(value)) return {};
            return "bad time \"" + value + "\", expected YYYY-MM-DDTHH:MM:SS";
        },
        "");
}

CLI::Validator ScriptSource() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            // Stands for stdin and must be let through before the disk is asked. What follows
            // refuses only missing paths and folders, so a named pipe passes as a script.
            if (value == "-") return {};
            std::error_code ec;
            if (!std::filesystem::exists(value, ec)) return "no such file \"" + value + "\"";
            if (std::filesystem::is_directory(value, ec)) return "\"" + value + "\" is a folder";
            return {};
        },
        "");
}

// Does not ask that the folder exists, unlike ExistingFolder. An empty name is refused because
// RunGame reads an empty data folder as "not given" and would quietly use the default one.
CLI::Validator NonEmptyFolder() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (!value.empty()) return {};
            return "an empty folder name (leave the option out for the default folder)";
        },
        "");
}

// The picture goes into a folder that exists: a mistyped path must not leave new folders behind.
CLI::Validator ScreenshotFile() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            // RunGame takes an empty screenshot path to mean that none was asked for, so an empty
            // name has to be stopped here.
            if (value.empty()) return "an empty file name";
            const std::filesystem::path path(value);
            std::error_code ec;
            if (std::filesystem::is_directory(path, ec)) return "\"" + value + "\" is a folder";
            // A bare name such as "shot.png" has an empty parent, which means the working folder,
            // so the folder test is skipped for it.
            const std::filesystem::path folder = path.parent_path();
            if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
                return "no such folder \"" + folder.string() + "\" for \"" + value + "\"";
            return {};
        },
        "");
}

// Scene names must match exactly, including case. The test and the list in the message both come
// from SCENES, so a scene added there is accepted and shown at once.
CLI::Validator KnownScene() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            for (const std::string_view scene : SCENES)
                if (value == scene) return {};
            std::string names;
            for (const std::string_view scene : SCENES) names.append(names.empty() ? "" : ", ").append(scene);
            return "no scene \"" + value + "\" (scenes: " + names + ")";
        },
        "");
}

CLI::Validator WindowSize() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            int w = 0, h = 0;
            char x = 0, extra = 0;
            // The fourth field is there to catch trailing text: "720x1280" fills exactly three,
            // "720x1280px" fills four and "720x" only two, and both of those are refused. The
            // limits are inclusive, so 120x120 passes and 119x120 does not.
            if (std::sscanf(value.c_str(), "%d%c%d%c", &w, &x, &h, &extra) == 3 && (x == 'x' || x == 'X') &&
                w >= 120 && h >= 120 && w <= 8192 && h <= 8192)
                return {};
            return "bad window size \"" + value + "\", expected WxH like 720x1280 (120 to 8192 each)";
        },
        "");
}

CLI::Validator LogLevelName() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            // The same parser turns the accepted name into a level after the parse, so a name that
            // passes here also converts there.
            if (engine::ParseLogLevel(value)) return {};
            return "no log level \"" + value + "\" (levels: trace, debug, info, warn, error)";
        },
        "");
}

// --help lists the options by what they are for; an option missing here stays under "Options".
constexpr std::pair<std::string_view, std::string_view> OPTION_GROUPS[] = {
    {"--help", "Play"},
    {"--version", "Play"},
    {"--window", "Play"},
    {"--fullscreen", "Play"},
    {"--renderer", "Play"},
    {"--mute", "Play"},
    {"--lang", "Play"},
    {"--data-dir", "Files and logs"},
    {"--assets", "Files and logs"},
    {"--config", "Files and logs"},
    {"--log-level", "Files and logs"},
    {"--headless", "Headless runs and tests"},
    {"--frames", "Headless runs and tests"},
    {"--script", "Headless runs and tests"},
    {"--screenshot", "Headless runs and tests"},
    {"--start-scene", "Headless runs and tests"},
    {"--fake-now", "Headless runs and tests"},
    {"--cheats", "Headless runs and tests"},
};

// Walks the options that exist at the time of the call, so it has to run after the last one is
// added. A name in the table that matches no option is passed over without a word.
void GroupOptions(CLI::App& cli) {
    for (CLI::Option* option : cli.get_options())
        for (const auto& [name, group] : OPTION_GROUPS)
            if (option->check_name(std::string(name))) option->group(std::string(group));
}

/// CLI11's messages are one line already; make sure of it, so the error stays one line.
std::string OneLine(std::string text) {
    // Newlines become spaces first, so that one at the end is then trimmed with the trailing
    // spaces: "bad value\n" ends up as "bad value".
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // CLI11 keeps references to the variables bound below and writes to them during the parse, so
    // they must all live until it is done.
    Options options;
    int frames = 0;
    std::string dataDir, assetsDir, script;

    CLI::App cli("Zavrok, a puzzle-fighting game of castle rooms.", "zavrok");
    cli.set_version_flag("--version", std::string("zavrok ") + Version());
    cli.add_flag("--headless", options.headless, "Run without a window (null backends, fixed time step)");
    CLI::Option* framesOption =
        cli.add_option("--frames", frames, "Run N frames, then quit")->type_name("N")->check(FrameCount());
    cli.add_option("--data-dir", dataDir, "Folder of saves and settings (default: $XDG_DATA_HOME/zavrok)")
        ->type_name("DIR")
        ->check(NonEmptyFolder());
    cli.add_option("--assets", assetsDir,
                   "Folder of the game's assets (default: beside the game, or share/zavrok/assets installed)")
        ->type_name("DIR")
        ->check(ExistingFolder());
    cli.add_option("--fake-now", options.fakeNow, "Start the wall clock at this local time")
        ->type_name("YYYY-MM-DDTHH:MM:SS")
        ->check(IsoTime());
    CLI::Option* scriptOption =
        cli.add_option("--script", script, "Run the commands of FILE (- for stdin); JSON lines on stdout")
            ->type_name("FILE|-")
            ->check(ScriptSource());
    cli.add_option("--renderer", options.renderer, "SDL renderer: sw (software, default) or gl (accelerated)")
        ->type_name("sw|gl")
        ->check(CLI::IsMember({"sw", "gl"}));
    std::string window;
    cli.add_option("--window", window,
                   "Window size in pixels (default 720x1280, portrait, shrunk to fit the display)")
        ->type_name("WxH")
        ->check(WindowSize());
    cli.add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 toggles)");
    std::string screenshot;
    cli.add_option("--screenshot", screenshot,
                   "With --headless: write the last frame to FILE as PNG (its folder must exist)")
        ->type_name("FILE")
        ->check(ScreenshotFile());
    cli.add_flag("--mute", options.mute, "No sound");
    cli.add_option("--start-scene", options.startScene,
                   "Boot, then open this scene at once (Home, Game, ...)")
        ->type_name("NAME")
        ->check(KnownScene());
    // Has no validator, because the valid languages depend on the assets folder; RunGame checks
    // the name against the text tables there.
    cli.add_option("--lang", options.language, "Language of the texts for this run (zh, en)")
        ->type_name("LANG");
    cli.add_flag("--cheats", options.cheats, "Testers: the play screen's panel to skip levels");
    std::string configDir;
    cli.add_option(
           "--config", configDir,
           "Folder of deployment settings (default: beside the game, or share/zavrok/config installed)")
        ->type_name("DIR")
        ->check(ExistingFolder());
    // The level used when the option is left out.
    std::string logLevel = "info";
    cli.add_option("--log-level", logLevel,
                   "Lowest level of the lines logged to stderr and to zavrok.log in the data folder")
        ->type_name("trace|debug|info|warn|error")
        ->check(LogLevelName());
    // Both end the run, each at its own point; together it would be unclear which one wins.
    framesOption->excludes(scriptOption);
    GroupOptions(cli);
    cli.footer(
        "Keys: arrows move the hero, Space or Enter taps its room, Escape leaves zoom, F11 toggles full "
        "screen.\nSaves, settings and zavrok.log live in the data folder.");

    // Help and version arrive as exceptions that derive from ParseError, so their handlers must
    // stand before it; otherwise both would be printed as errors with status 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::CallForVersion& e) {
        // For this exception the message is the version text given to set_version_flag.
        out << e.what() << '\n';
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        err << "zavrok: " << OneLine(e.what()) << " (zavrok --help lists the options)\n";
        return {std::nullopt, 2};
    }

    // The count tells whether the option was given, which the value cannot: `--frames 0` asks for
    // a run of no frames, while a line without it also leaves `frames` at 0.
    if (framesOption->count() > 0) options.frames = frames;
    if (scriptOption->count() > 0) options.script = script;
    // A folder option that was left out gives an empty path, which RunGame treats as not given.
    options.dataDir = dataDir;
    // The separator is read and thrown away, so "720x1280" sets 720 and 1280. The validator has
    // vouched for the form; without --window the defaults in Options stay.
    if (!window.empty()) std::sscanf(window.c_str(), "%d%*c%d", &options.windowWidth, &options.windowHeight);
    // An explicit size is used as it is; RunGame shrinks the window to the display only when this
    // is false.
    options.windowGiven = !window.empty();
    options.screenshot = screenshot;
    options.configDir = configDir;
    options.assetsDir = assetsDir;
    options.logLevel = engine::ParseLogLevel(logLevel).value_or(engine::LogLevel::Info);
    // Decides what a missing display means: with --window or --fullscreen RunGame stops with
    // status 1, while a plain run goes on headless. With --headless it is false, whatever else was
    // given.
    options.windowAsked = !options.headless && (!window.empty() || options.fullscreen);
    return {options, 0};
}

}  // namespace app
