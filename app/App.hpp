#pragma once
// App: one run of the game from its command line to its exit status.

#include <functional>
#include <iosfwd>

namespace app {

class CommandTable;
class Runner;
struct Options;

/// Set-up of a run after boot and before the first frame: where commands and state providers are added.
using RunSetup = std::function<void(Runner&, CommandTable&)>;

/// Runs the game as `options` say: a script, a number of frames, or until quit. The quit notification is
/// sent on every way out but a crash. Returns the exit status: 0; 2 for a bad script line, script file or
/// data folder. Throws what the engine throws.
int RunGame(const Options& options, std::istream& in, std::ostream& out, std::ostream& err,
            const RunSetup& setup = {});

/// The program: reads the command line, installs the quit signals, runs. Returns the exit status.
int Main(int argc, const char* const* argv);

}  // namespace app
