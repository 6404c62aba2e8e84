#include "app/App.hpp"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/AdsCommands.hpp"
#include "app/Backend.hpp"
#include "app/BuiltinCommands.hpp"
#include "app/CommandLine.hpp"
#include "app/CommandTable.hpp"
#include "app/GameCommands.hpp"
#include "app/QuitSignal.hpp"
#include "app/Runner.hpp"
#include "app/ScriptInterpreter.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/RecordHealth.hpp"
#include "engine/render/RenderSystem.hpp"
#include "game/ui/GameFrameCheat.hpp"

namespace app {

namespace {

// The log file in the data folder: 1 MiB, then it is rotated, keeping three older files.
constexpr const char* LOG_FILE = "zavrok.log";
constexpr size_t LOG_FILE_BYTES = size_t{1} << 20;
constexpr size_t LOG_FILES_KEPT = 3;

/// The log level and log file of one run, undone when the run ends (tests run many in one process).
class RunLog {
public:
    RunLog(engine::LogLevel level, const std::optional<engine::DataFolder>& folder, std::ostream& err)
        : before_(engine::Log::MinLevel()) {
        engine::Log::SetMinLevel(level);
        if (!folder) return;
        std::string error;
        if (!engine::Log::OpenFile(folder->Path(LOG_FILE), LOG_FILE_BYTES, LOG_FILES_KEPT, &error))
            err << "zavrok: cannot write the log file \"" << folder->Path(LOG_FILE).string() << "\" ("
                << error << "), logging to stderr only; check that the data folder is writable\n";
    }
    ~RunLog() {
        engine::Log::CloseFile();
        engine::Log::SetMinLevel(before_);
    }
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

private:
    engine::LogLevel before_;
};

/// "DISPLAY=:1" or "WAYLAND_DISPLAY=wayland-0": the display SDL was pointed at.
std::string NamedDisplay(const DisplayEnv& env) {
    if (!env.waylandDisplay.empty()) return "WAYLAND_DISPLAY=" + env.waylandDisplay;
    return "DISPLAY=" + env.display;
}

/// A window was asked for and SDL found no display it could reach: the message says all there is.
struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string NoWindowMessage(const std::string& why) {
    return "no display found (" + why +
           ") for the window that --window or --fullscreen asks for; start the game from a desktop session, "
           "or add --headless";
}

/// The languages an assets folder has texts for, as "en, zh".
std::string Languages(const std::filesystem::path& texts) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(texts, ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names) list.append(list.empty() ? "" : ", ").append(name);
    return list.empty() ? "none" : list;
}

/// The backend the options ask for: a window, or headless an offscreen surface that draws only for
/// screenshots. A window that cannot be opened falls back to headless, with one line saying why.
BackendFactory ChooseBackend(const Options& options, std::ostream& err) {
    return [&options, &err](engine::Engine& engine) -> std::unique_ptr<Backend> {
        engine::RenderOptions render;
        render.backend = options.headless ? engine::RenderOptions::Backend::Offscreen
                                          : engine::RenderOptions::Backend::Window;
        render.width = options.windowWidth;
        render.height = options.windowHeight;
        render.fitDisplay = !options.windowGiven;
        render.fullscreen = options.fullscreen;
        render.accelerated = options.renderer == "gl";
        std::string error;
        auto backend = MakeRenderBackend(engine, render, !options.headless, &error);
        if (backend && !options.headless && IsHeadlessVideoDriver(backend->VideoDriver())) {
            // A display was named, but SDL could not reach it and fell back to a driver that shows nothing.
            const std::string why = "cannot reach " + NamedDisplay(DisplayEnv::FromProcess()) +
                                    ", SDL chose " + backend->VideoDriver();
            if (options.windowAsked) throw NoDisplay(NoWindowMessage(why));
            err << "zavrok: no display found (" << why << "), running headless\n";
            backend.reset();
            render.backend = engine::RenderOptions::Backend::Offscreen;
            backend = MakeRenderBackend(engine, render, false, &error);
        }
        if (backend) return backend;
        err << "zavrok: " << (options.headless ? "no offscreen surface" : "no window") << " (" << error
            << "), running without pixels\n";
        return MakeHeadlessBackend();
    };
}

}  // namespace

int RunGame(const Options& asked, std::istream& in, std::ostream& out, std::ostream& err,
            const RunSetup& setup) {
    // Without a display a windowed run becomes a headless one.
    Options options = asked;
    // An asked-for data folder that cannot be made would leave the game running without saves.
    std::string folderError;
    const std::optional<engine::DataFolder> dataFolder =
        engine::DataFolder::Resolve(options.dataDir, engine::DataFolderEnv::FromProcess(), &folderError);
    if (!dataFolder && !options.dataDir.empty()) {
        err << "zavrok: cannot use the data folder \"" << options.dataDir.string() << "\": " << folderError
            << "; name another with --data-dir\n";
        return 2;
    }

    // Known only once the assets folder is: a language is a table of texts there.
    if (!options.language.empty()) {
        const std::filesystem::path table =
            engine::Resources::FindAssetsDir(options.assetsDir) / "Texts" / (options.language + ".json");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(table, ec)) {
            err << "zavrok: --lang: no texts for the language \"" << options.language << "\" ("
                << table.string() << "); languages: " << Languages(table.parent_path()) << '\n';
            return 2;
        }
    }

    std::ifstream scriptFile;
    std::istream* script = nullptr;
    if (options.script) {
        if (*options.script == "-") {
            script = &in;
        } else {
            scriptFile.open(*options.script);
            if (!scriptFile) {
                err << "zavrok: cannot read the script \"" << *options.script
                    << "\"; check that it is a readable file\n";
                return 2;
            }
            script = &scriptFile;
        }
    }

    // Decided before SDL starts: without a display SDL would pick its offscreen driver and say nothing.
    if (!options.headless) {
        if (const std::optional<std::string> missing = MissingDisplay(DisplayEnv::FromProcess())) {
            if (options.windowAsked) {
                err << "zavrok: " << NoWindowMessage(*missing) << '\n';
                return 1;
            }
            err << "zavrok: no display found (" << *missing << "), running headless\n";
            options.headless = true;
        }
    }
    const RunLog log(options.logLevel, dataFolder, err);
    // Not an error of its own: the run goes on and says which assets it misses.
    std::error_code assetsError;
    if (!std::filesystem::is_directory(engine::Resources::FindAssetsDir(options.assetsDir), assetsError)) {
        err << "zavrok: no assets folder found (none beside the program, in ../share/zavrok/assets from it "
               "or in the working folder); name it with --assets DIR\n";
    }

    RunnerConfig config;
    config.engine.assetsDir = options.assetsDir;
    config.engine.dataDir = options.dataDir;
    config.engine.fakeNow = options.fakeNow;
    // Headless scripts and frame counts run flat out; a window, or a run with no end, keeps 60 frames a
    // second.
    config.realTime = !options.headless || (!options.frames && !script);
    config.mute = options.mute || options.headless;
    config.startScene = options.startScene;
    config.unattended = options.headless;
    config.language = options.language;
    // Deployment values are read by the services where they start; the folder travels in their variable.
    if (!options.configDir.empty()) ::setenv("ZAVROK_CONFIG_DIR", options.configDir.c_str(), 1);

    // Before the first scene: the play screen reads it when it is made.
    game::GameFrameCheat::SetAllowed(options.cheats);
    Runner runner(config, ChooseBackend(options, err));
    CommandTable commands;
    RegisterBuiltinCommands(commands);
    RegisterAdsCommands(commands, runner);
    const auto expectations = RegisterGameCommands(runner, commands);
    if (setup) setup(runner, commands);

    int status = 0;
    if (script) {
        ScriptInterpreter interpreter(commands, runner, out, err);
        status = ExitStatus(interpreter.Run(*script));
        // A failed `expect` ended the script on purpose: the run reports it as a failure of the game.
        if (status == 0 && expectations->failed > 0) status = 1;
    } else if (options.frames) {
        runner.RunFrames(*options.frames);
    } else {
        runner.RunUntilStopped();
    }
    if (!options.screenshot.empty()) {
        std::string error;
        if (!runner.GetBackend().SaveScreenshot(options.screenshot, &error)) {
            err << "zavrok: cannot write the screenshot \"" << options.screenshot.string() << "\": " << error
                << "; check that its folder is writable\n";
            if (status == 0) status = 1;
        }
    }
    runner.Quit();
    // A script or a frame count is a check run: a save that did not reach the disk must not pass silently.
    if (status == 0 && (script || options.frames) &&
        runner.GetEngine().GetPlatform().Records().SaveFailed()) {
        err << "zavrok: a save failed in this run (see the log above); check that the data folder is "
               "writable\n";
        status = 1;
    }
    return status;
}

int Main(int argc, const char* const* argv) {
    const CommandLine commandLine = ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (!commandLine.options) return commandLine.exitStatus;
    QuitSignal::Install();
    try {
        return RunGame(*commandLine.options, std::cin, std::cout, std::cerr);
    } catch (const NoDisplay& e) {
        std::cerr << "zavrok: " << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "zavrok: " << e.what() << " (the log lines above, or --log-level debug, tell more)\n";
        return 1;
    }
}

}  // namespace app
