#pragma once
// AdsCommands: the script's controls of the house ads (`ads fill|reward|latency|fail ...`) and the "ads"
// state.

namespace app {

class CommandTable;
class Runner;

/// Adds the `ads` command to `table` and the "ads" key to the runner's state line.
void RegisterAdsCommands(CommandTable& table, Runner& runner);

}  // namespace app
