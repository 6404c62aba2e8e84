#pragma once
// Subprocess: runs the real zavrok binary with a given stdin, collecting its exit status and output.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ScratchDir.hpp"

extern char** environ;

namespace app::test {

/// How a child process ended and what it wrote.
struct ProcessResult {
    bool exited = false;  // false: killed by a signal, or still running at the timeout
    int status = -1;      // the exit status when exited
    std::string out;
    std::string err;
};

/// One child process. Its stdout and stderr go to files (no pipe to fill up); stdin is a pipe that the
/// test writes and then closes, or keeps open to model a driver that is still thinking.
class Subprocess {
public:
    /// `env` holds extra "NAME=value" entries that override the test's environment.
    Subprocess(const std::vector<std::string>& args, const std::string& input, bool keepInputOpen = false,
               const std::vector<std::string>& env = {}) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
        posix_spawn_file_actions_addopen(&actions, 1, (files_ / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, (files_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);

        std::vector<std::string> argStore = {ZAVROK_BINARY};
        argStore.insert(argStore.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : argStore) argv.push_back(a.data());
        argv.push_back(nullptr);

        std::vector<std::string> envStore = env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            bool overridden = false;
            for (const auto& o : env) overridden = overridden || o.starts_with(name + "=");
            if (!overridden) envStore.push_back(entry);
        }
        std::vector<char*> envp;
        for (auto& e : envStore) envp.push_back(e.data());
        envp.push_back(nullptr);

        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[0]);
        input_ = pipeFds[1];
        // A child that exits early must not kill the test with SIGPIPE.
        ::signal(SIGPIPE, SIG_IGN);
        for (size_t done = 0; done < input.size();) {
            const ssize_t n = ::write(input_, input.data() + done, input.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        if (!keepInputOpen) CloseInput();
    }
    ~Subprocess() {
        if (pid_ > 0 && !reaped_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        CloseInput();
    }
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;

    bool Started() const { return pid_ > 0; }
    void Signal(int sig) const {
        if (pid_ > 0) ::kill(pid_, sig);
    }
    /// Whether the child has installed a handler for `sig` (read from /proc), so sending it tests the
    /// handler.
    bool Catches(int sig) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (!line.starts_with("SigCgt:")) continue;
            const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
            return (mask >> (sig - 1)) & 1u;
        }
        return false;
    }
    /// Waits up to `timeout` for Catches(sig).
    bool WaitUntilCatches(int sig, std::chrono::milliseconds timeout) const {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!Catches(sig)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    /// What the child has written to stdout so far.
    std::string OutputSoFar() const { return ReadAll(files_ / "out"); }
    void CloseInput() {
        if (input_ >= 0) ::close(input_);
        input_ = -1;
    }

    /// Waits for the child to end; after `timeout` it is killed and reported as not exited.
    ProcessResult Wait(std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
        ProcessResult result;
        if (pid_ <= 0) return result;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                status = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        reaped_ = true;
        if (status != -1 && WIFEXITED(status)) {
            result.exited = true;
            result.status = WEXITSTATUS(status);
        }
        result.out = ReadAll(files_ / "out");
        result.err = ReadAll(files_ / "err");
        return result;
    }

    /// Runs to the end with `input` on stdin.
    static ProcessResult Run(const std::vector<std::string>& args, const std::string& input = {},
                             const std::vector<std::string>& env = {}) {
        Subprocess child(args, input, false, env);
        return child.Wait();
    }

private:
    static std::string ReadAll(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testsupport::ScratchDir files_;
    pid_t pid_ = -1;
    int input_ = -1;
    bool reaped_ = false;
};

}  // namespace app::test
