#pragma once
// GameCommands: the play scene's script commands (rooms, swipes, drags, waits, assertions) and its state
// keys.

#include <memory>

namespace app {

class CommandTable;
class Runner;

/// What the script's `expect` lines found; read after the script to pick the exit status.
struct Expectations {
    int failed = 0;
};

/// Adds `click NAME [N]` (in place of the built-in `click`), `tap-room`, `swipe-dir`, `drag-hero`,
/// `until-idle`, `expect`, `revive`, `zoom` and `wheel` to `table`, and the state keys "hero", "level",
/// "camera" and "notice" to the runner's state line. A failed `expect` prints its error line, ends the script
/// and is counted in the answer (the run then exits with status 1).
std::shared_ptr<const Expectations> RegisterGameCommands(Runner& runner, CommandTable& table);

}  // namespace app
