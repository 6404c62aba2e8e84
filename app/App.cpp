#include "app/App.hpp"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "app/AdsCommands.hpp"
#include "app/Backend.hpp"
#include "app/BuiltinCommands.hpp"
#include "app/CommandLine.hpp"
#include "app/CommandTable.hpp"
#include "app/GameCommands.hpp"
#include "app/QuitSignal.hpp"
#include "app/Runner.hpp"
#include "app/ScriptInterpreter.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/render/RenderSystem.hpp"

namespace app {

namespace {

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
        if (backend) return backend;
        err << "zavrok: " << (options.headless ? "no offscreen surface" : "no window") << " (" << error
            << "), running without pixels\n";
        return MakeHeadlessBackend();
    };
}

}  // namespace

int RunGame(const Options& options, std::istream& in, std::ostream& out, std::ostream& err,
            const RunSetup& setup) {
    // An asked-for data folder that cannot be made would leave the game running without saves.
    if (!options.dataDir.empty()) {
        std::string error;
        if (!engine::DataFolder::Resolve(options.dataDir, engine::DataFolderEnv::FromProcess(), &error)) {
            err << "zavrok: cannot use the data folder \"" << options.dataDir.string() << "\": " << error
                << '\n';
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
                err << "zavrok: cannot read the script \"" << *options.script << "\"\n";
                return 2;
            }
            script = &scriptFile;
        }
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
    // Deployment values are read by the services where they start; the folder travels in their variable.
    if (!options.configDir.empty()) ::setenv("ZAVROK_CONFIG_DIR", options.configDir.c_str(), 1);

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
                << '\n';
            if (status == 0) status = 1;
        }
    }
    runner.Quit();
    return status;
}

int Main(int argc, const char* const* argv) {
    const CommandLine commandLine = ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (!commandLine.options) return commandLine.exitStatus;
    QuitSignal::Install();
    try {
        return RunGame(*commandLine.options, std::cin, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "zavrok: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace app
