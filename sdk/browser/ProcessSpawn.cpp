/*
 * Starts a program without waiting for it, then collects its exit status by polling. SpawnProcess
 * gives the child's pid, which goes to ReapProcess until that returns a value; an ended child
 * stays a zombie until then.
 */
#include "sdk/browser/ProcessSpawn.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "sdk/core/SpawnSetup.hpp"

extern char** environ;

namespace sdk {

SpawnResult SpawnProcess(const std::vector<std::string>& argv) {
    SpawnResult result;
    if (argv.empty() || argv.front().empty()) {
        result.error = "no program given";
        return result;
    }
    SpawnSetup setup;
    if (!setup.ready) {
        result.error = "cannot prepare the process";
        return result;
    }
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // A game that blocks or ignores signals for its own handling must not hand that on to a browser.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&setup.attributes, &defaults);
    // Without these flags the mask and the default signals set above are ignored.
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const SpawnArguments args(argv);

    pid_t pid = 0;
    // The error number is the return value, not errno; a name without a slash is looked up in
    // PATH.
    const int rc = posix_spawnp(&pid, args.Get()[0], &setup.actions, &setup.attributes, args.Get(), environ);
    if (rc != 0) {
        result.error = std::strerror(rc);
        return result;
    }
    result.started = true;
    result.pid = static_cast<int>(pid);
    return result;
}

std::optional<int> ReapProcess(int pid) {
    // waitpid takes 0 or a negative pid as a group of children, so it could reap an unrelated one.
    if (pid <= 0) return -1;
    int status = 0;
    pid_t rc;
    do {
        rc = ::waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
    } while (rc < 0 && errno == EINTR);
    if (rc == 0) return std::nullopt;
    // Also the answer for a pid already reaped.
    if (rc < 0) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // As shells report it: SIGKILL (9) gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace sdk
