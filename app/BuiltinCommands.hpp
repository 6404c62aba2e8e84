#pragma once
// BuiltinCommands: the script commands every run has (frames, pointer, app events, clock, log, state, quit).

namespace app {

class CommandTable;

/// Frames of a swipe between its press and its release, each with one move.
inline constexpr int SWIPE_MOVES = 5;

/// Adds the built-in commands to `table`. app/README.md lists them with their arguments.
void RegisterBuiltinCommands(CommandTable& table);

}  // namespace app
