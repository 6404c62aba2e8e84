#pragma once
// BuiltinCommands: the script commands every run has (frames, pointer, app events, clock, log, state, quit).

namespace app {

class CommandTable;

/// Adds the built-in commands to `table`. app/README.md lists them with their arguments.
void RegisterBuiltinCommands(CommandTable& table);

}  // namespace app
