#pragma once
// ProcessSpawn: starting a helper program directly, with an argument vector, never through a shell.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

/// What starting a program gave.
struct SpawnResult {
    bool started = false;
    int pid = 0;        // > 0 for a real child, to be reaped
    std::string error;  // why it did not start
};

/// Starts a program from an argument vector (argv[0] is looked up in PATH).
using ProcessLauncher = std::function<SpawnResult(const std::vector<std::string>& argv)>;

/// posix_spawnp with `argv` as given: each element reaches the program as one argument, whatever it holds,
/// because no shell parses it. The child's stdin and stdout are /dev/null (stdout carries the script
/// interface's JSON lines), its signal mask is empty. Does not wait for it.
SpawnResult SpawnProcess(const std::vector<std::string>& argv);

/// Reaps `pid` if it has ended, without waiting: its exit status (128 + signal when killed, -1 when it is
/// not our child), or none while it runs.
std::optional<int> ReapProcess(int pid);

}  // namespace sdk
