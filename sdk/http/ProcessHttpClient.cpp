#include "sdk/http/ProcessHttpClient.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/platform/Log.hpp"
#include "sdk/core/HttpUrl.hpp"
#include "sdk/core/SpawnSetup.hpp"

extern char** environ;

namespace sdk {

namespace {

constexpr size_t READ_CHUNK = 64 * 1024;
// After the second worker in a row is lost, the next waits this long, doubling up to the longest pause.
constexpr std::chrono::milliseconds FIRST_PAUSE{1000};
constexpr std::chrono::milliseconds LONGEST_PAUSE{60'000};

const char* const NOT_STARTED = "the HTTP worker could not start";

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
    const SpawnArguments args(command);
    pid_t pid = 0;
    if (::posix_spawn(&pid, args.Get()[0], &setup.actions, &setup.attributes, args.Get(), environ) != 0)
        return -1;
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

/// Reads the worker's socket on a thread of its own and cuts it into frames, so that a Poll with nothing to
/// take makes no system call: it looks at one flag.
class ProcessHttpClient::Reader {
public:
    explicit Reader(int fd) : fd_(fd), thread_([this] { Run(); }) {}
    /// The socket is shut down (the thread reads its end, and so does the worker), then the thread is joined.
    ~Reader() {
        ::shutdown(fd_, SHUT_RDWR);
        thread_.join();
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    /// Swaps the frames read since the last call into `frames` (which must be empty); returns why the stream
    /// ended, empty while it goes on.
    std::string Take(std::vector<wire::Frame>& frames) {
        if (!news_.load(std::memory_order_acquire)) return {};
        std::lock_guard lock(mutex_);
        news_.store(false, std::memory_order_relaxed);
        frames.swap(frames_);
        return ended_;
    }

private:
    void Run() {
        wire::FrameReader reader;
        std::vector<char> chunk(READ_CHUNK);
        std::string ended;
        while (ended.empty()) {
            pollfd watch{fd_, POLLIN, 0};
            if (::poll(&watch, 1, -1) < 0 && errno != EINTR) ended = "the HTTP worker ended";
            // The socket does not block (the game writes it from the main thread): poll first, then read.
            const ssize_t n = ended.empty() ? ::recv(fd_, chunk.data(), chunk.size(), MSG_DONTWAIT) : 0;
            if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
            std::vector<wire::Frame> frames;
            if (n <= 0) {
                ended = "the HTTP worker ended";
            } else {
                reader.Append(chunk.data(), static_cast<size_t>(n));
                wire::Frame frame;
                wire::FrameReader::Status next;
                while ((next = reader.Next(frame)) == wire::FrameReader::Status::Ready) {
                    frames.push_back(std::move(frame));
                }
                if (next == wire::FrameReader::Status::Bad) ended = "the HTTP worker sent a bad answer";
            }
            if (frames.empty() && ended.empty()) continue;
            std::lock_guard lock(mutex_);
            for (wire::Frame& frame : frames) frames_.push_back(std::move(frame));
            ended_ = ended;
            news_.store(true, std::memory_order_release);
        }
    }

    const int fd_;
    std::mutex mutex_;
    std::vector<wire::Frame> frames_;  // guarded by mutex_
    std::string ended_;                // guarded by mutex_
    std::atomic<bool> news_{false};
    std::thread thread_;  // last: it starts once the members above exist
};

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
    engine::Log::Warning("[HTTP] Cannot start the worker process: requests fail until a later start works");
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
    // A game started with a standard stream closed gets one back here: the worker's end must not be one of
    // them, or the spawn's own redirections would overwrite it.
    if (ends[1] <= STDERR_FILENO) {
        const int moved = ::fcntl(ends[1], F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        ::close(ends[1]);
        ends[1] = moved;
        if (moved < 0) {
            ::close(ends[0]);
            return false;
        }
    }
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
    reader_ = std::make_unique<Reader>(fd_);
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
            delivered += TakeAnswers();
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

int ProcessHttpClient::TakeAnswers() {
    arrived_.clear();
    const std::string ended = reader_->Take(arrived_);
    if (arrived_.empty() && ended.empty()) return 0;
    std::vector<std::pair<HttpCall, HttpResponse>> answers;
    std::string lost;
    for (wire::Frame& frame : arrived_) {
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
    arrived_.clear();
    if (lost.empty()) lost = ended;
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
    engine::Log::Warning(fmt::format("[HTTP] {}: {} request(s) in flight failed", why, failed.size()));
    for (HttpCall& call : failed) call.Deliver(HttpResponse::Failure(HttpResult::ConnectionError, why));
    return static_cast<int>(failed.size());
}

void ProcessHttpClient::ReleaseWorker() {
    reader_.reset();  // shuts the socket down (the worker reads its end) and joins the reader first
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (pid_ > 0) ending_.push_back(pid_);
    pid_ = -1;
    out_.clear();
}

void ProcessHttpClient::Reap() {
    ending_.erase(std::remove_if(ending_.begin(), ending_.end(), Reaped), ending_.end());
}

size_t ProcessHttpClient::InFlight() const {
    return static_cast<size_t>(std::count_if(inFlight_.begin(), inFlight_.end(),
                                             [](const auto& entry) { return !entry.second.call.Done(); }));
}

}  // namespace sdk
