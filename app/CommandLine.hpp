#pragma once
// CommandLine: the options of the zavrok binary.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/platform/Log.hpp"

namespace app {

/// What the command line asks for.
struct Options {
    bool headless = false;
    std::optional<int> frames;          // run this many frames, then quit
    std::filesystem::path dataDir;      // empty: the XDG data folder
    std::filesystem::path assetsDir;    // empty: "assets" beside the binary
    std::string fakeNow;                // "YYYY-MM-DDTHH:MM:SS", already checked; empty: the system clock
    std::optional<std::string> script;  // a file, or "-" for stdin
    std::string renderer = "sw";        // "sw": SDL's software renderer; "gl": its accelerated one
    int windowWidth = 720;
    int windowHeight = 1280;
    bool windowGiven = false;  // --window was given: that size, even when the display is smaller
    bool fullscreen = false;
    std::filesystem::path screenshot;  // headless: the last frame goes here as PNG
    bool mute = false;                 // no sound device; headless runs are always silent
    std::string startScene;            // testers: boot, then go straight to this scene
    std::filesystem::path configDir;   // deployment values (empty: config beside the binary)
    std::string language;              // "zh", "en": the texts of this run (empty: the player's setting)
    engine::LogLevel logLevel = engine::LogLevel::Info;  // lower lines go neither to stderr nor to the file
    bool windowAsked = false;  // --window or --fullscreen without --headless: no display is then an error
    bool cheats = false;       // testers: the play screen shows its panel to skip levels
};

/// The outcome of reading the command line: options to run with, or an exit status (help, version, error).
struct CommandLine {
    std::optional<Options> options;
    int exitStatus = 0;
};

/// Reads the command line. --help and --version print to `out` and give status 0; a bad command line
/// prints one error line to `err` and gives status 2.
CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace app
