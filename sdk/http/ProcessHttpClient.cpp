#include "sdk/http/ProcessHttpClient.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <utility>

#include "sdk/core/HttpUrl.hpp"

extern char** environ;

namespace sdk {

namespace {

constexpr size_t READ_CHUNK = 64 * 1024;
// Frames read in one Poll at most, so a flood of answers cannot hold one frame for long.
constexpr int MAX_READS_PER_POLL = 16;
// After the second worker in a row is lost, the next waits this long, doubling up to the longest pause.
constexpr std::chrono::milliseconds FIRST_PAUSE{1000};
constexpr std::chrono::milliseconds LONGEST_PAUSE{60'000};

const char* const NOT_STARTED = "the HTTP worker could not start";

/// Frees the spawn structures however the start ends.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    bool ready = false;

    SpawnSetup() {
        if (posix_spawn_file_actions_init(&actions) != 0) return;
        if (posix_spawnattr_init(&attributes) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            return;
        }
        ready = true;
    }
    ~SpawnSetup() {
        if (!ready) return;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

/// Starts `command` with `socket` as its fd 0, /dev/null as fd 1, the game's stderr, no other descriptor,
/// default signal dispositions, an empty mask, in a process group of its own (a Ctrl-C in the terminal is the
/// game's to handle; the worker ends when the game closes the socket). -1 when it does not start.
int Spawn(const std::vector<std::string>& command, int socket) {
    SpawnSetup setup;
    if (!setup.ready || command.empty()) return -1;
    posix_spawn_file_actions_adddup2(&setup.actions, socket, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&setup.attributes, &all);
    posix_spawnattr_setpgroup(&setup.attributes, 0);
    posix_spawnattr_setflags(&setup.attributes,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    std::vector<std::string> copies(command);
    std::vector<char*> args;
    args.reserve(copies.size() + 1);
    for (std::string& arg : copies) args.push_back(arg.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, args[0], &setup.actions, &setup.attributes, args.data(), environ) != 0) return -1;
    return static_cast<int>(pid);
}

/// True once `pid` has ended and is reaped (or is not ours to reap).
bool Reaped(int pid) {
    pid_t rc;
    do {
        rc = ::waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG);
    } while (rc < 0 && errno == EINTR);
    return rc != 0;
}

}  // namespace

ProcessHttpClient::ProcessHttpClient(std::vector<std::string> command, std::chrono::milliseconds idleTimeout)
    : command_(std::move(command)), idleTimeout_(idleTimeout) {}

ProcessHttpClient::~ProcessHttpClient() {
    completions_.Clear();
    for (auto& [id, pending] : inFlight_) pending.call.Cancel();
    inFlight_.clear();
    ReleaseWorker();
    // A worker ends as soon as it reads the closed socket; one that does not is killed, so none outlives us.
    const auto end = Clock::now() + QUIT_WAIT;
    while (!ending_.empty() && Clock::now() < end) {
        Reap();
        if (!ending_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (const int pid : ending_) {
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        while (::waitpid(static_cast<pid_t>(pid), nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

HttpCall ProcessHttpClient::Send(HttpRequest request, HttpCompletion completion) {
    HttpCall call = HttpCall::Begin(std::move(completion));
    const uint64_t id = nextId_++;
    Pending& pending = inFlight_[id];
    pending.call = call;
    pending.maxBodyBytes = std::min(request.maxBodyBytes, wire::MAX_BODY_BYTES);

    std::string refusal;
    if (!IsHttpUrl(request.url)) {
        refusal = "only http and https addresses are allowed";
    } else if (!std::all_of(request.headers.begin(), request.headers.end(), IsSendableHeader)) {
        refusal = "a request header has an invalid name or a line break";
    } else if (!EnsureWorker()) {
        refusal = NOT_STARTED;
    }
    if (!refusal.empty()) {
        completions_.Post([this, id, refusal] {
            auto it = inFlight_.find(id);
            if (it == inFlight_.end()) return;
            HttpCall refused = std::move(it->second.call);
            inFlight_.erase(it);
            refused.Deliver(HttpResponse::Failure(HttpResult::ConnectionError, refusal));
        });
        return call;
    }
    pending.atWorker = true;
    out_ += wire::EncodeRequest(id, request);
    lastActivity_ = Clock::now();
    // A worker lost here fails this request in the next Poll, like the others it held.
    Flush();
    return call;
}

bool ProcessHttpClient::EnsureWorker() {
    if (fd_ >= 0) return true;
    if (failures_ >= 2 && Clock::now() < nextStart_) return false;
    if (StartWorker()) return true;
    NoteFailure();
    return false;
}

void ProcessHttpClient::NoteFailure() {
    ++failures_;
    if (failures_ >= 2) {
        nextStart_ = Clock::now() + std::min(FIRST_PAUSE * (1 << std::min(failures_ - 2, 6)), LONGEST_PAUSE);
    }
}

bool ProcessHttpClient::StartWorker() {
    ++starts_;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
    const int pid = Spawn(command_, ends[1]);
    ::close(ends[1]);
    if (pid < 0 || ::fcntl(ends[0], F_SETFL, O_NONBLOCK) != 0) {
        ::close(ends[0]);
        if (pid > 0) {
            ::kill(static_cast<pid_t>(pid), SIGKILL);
            ending_.push_back(pid);
        }
        return false;
    }
    fd_ = ends[0];
    pid_ = pid;
    chunk_.resize(READ_CHUNK);
    reader_ = wire::FrameReader{};
    out_.clear();
    lastActivity_ = Clock::now();
    return true;
}

bool ProcessHttpClient::Flush() {
    while (fd_ >= 0 && !out_.empty()) {
        const ssize_t n = ::send(fd_, out_.data(), out_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            out_.erase(0, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;  // the rest in a later Poll
        return false;
    }
    return true;
}

int ProcessHttpClient::Poll() {
    int delivered = completions_.Drain();
    if (fd_ >= 0) {
        SendCancels();
        if (!Flush()) {
            delivered += LoseWorker("the HTTP worker ended");
        } else {
            delivered += ReadAnswers();
        }
    }
    if (fd_ >= 0 && Clock::now() - lastActivity_ >= idleTimeout_ &&
        std::none_of(inFlight_.begin(), inFlight_.end(), [](const auto& e) { return e.second.atWorker; })) {
        ReleaseWorker();
    }
    Reap();
    return delivered;
}

void ProcessHttpClient::SendCancels() {
    for (auto it = inFlight_.begin(); it != inFlight_.end();) {
        if (it->second.atWorker && it->second.call.Cancelled()) {
            out_ += wire::EncodeCancel(it->first);
            it = inFlight_.erase(it);
        } else {
            ++it;
        }
    }
}

int ProcessHttpClient::ReadAnswers() {
    std::vector<std::pair<HttpCall, HttpResponse>> answers;
    std::string lost;
    for (int reads = 0; reads < MAX_READS_PER_POLL && lost.empty(); ++reads) {
        const ssize_t n = ::recv(fd_, chunk_.data(), chunk_.size(), MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n <= 0) {
            lost = "the HTTP worker ended";
            break;
        }
        reader_.Append(chunk_.data(), static_cast<size_t>(n));
        wire::Frame frame;
        wire::FrameReader::Status next;
        while ((next = reader_.Next(frame)) == wire::FrameReader::Status::Ready) {
            auto it = inFlight_.find(frame.id);
            const bool known = frame.kind == wire::FrameKind::Response && frame.id < nextId_;
            if (!known || (it != inFlight_.end() && !it->second.atWorker) ||
                (it != inFlight_.end() && frame.response.body.size() > it->second.maxBodyBytes)) {
                lost = "the HTTP worker sent a bad answer";
                break;
            }
            if (it == inFlight_.end()) continue;  // cancelled since it was sent
            answers.emplace_back(std::move(it->second.call), std::move(frame.response));
            inFlight_.erase(it);
        }
        if (next == wire::FrameReader::Status::Bad) lost = "the HTTP worker sent a bad answer";
    }
    if (!answers.empty()) {
        lastActivity_ = Clock::now();
        failures_ = 0;
    }
    // The completions run last: one may send a request, or find the client with its worker lost.
    int delivered = 0;
    if (!lost.empty()) delivered += LoseWorker(lost);
    for (auto& [call, response] : answers) {
        call.Deliver(std::move(response));
        ++delivered;
    }
    return delivered;
}

int ProcessHttpClient::LoseWorker(const std::string& why) {
    if (pid_ > 0) ::kill(static_cast<pid_t>(pid_), SIGKILL);
    ReleaseWorker();
    NoteFailure();
    std::vector<HttpCall> failed;
    for (auto it = inFlight_.begin(); it != inFlight_.end();) {
        if (it->second.atWorker) {
            failed.push_back(std::move(it->second.call));
            it = inFlight_.erase(it);
        } else {
            ++it;
        }
    }
    for (HttpCall& call : failed) call.Deliver(HttpResponse::Failure(HttpResult::ConnectionError, why));
    return static_cast<int>(failed.size());
}

void ProcessHttpClient::ReleaseWorker() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (pid_ > 0) ending_.push_back(pid_);
    pid_ = -1;
    out_.clear();
    reader_ = wire::FrameReader{};
}

void ProcessHttpClient::Reap() {
    ending_.erase(std::remove_if(ending_.begin(), ending_.end(), Reaped), ending_.end());
}

size_t ProcessHttpClient::InFlight() const {
    return static_cast<size_t>(std::count_if(inFlight_.begin(), inFlight_.end(),
                                             [](const auto& entry) { return !entry.second.call.Done(); }));
}

}  // namespace sdk
