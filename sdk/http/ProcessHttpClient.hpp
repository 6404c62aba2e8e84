#pragma once
// ProcessHttpClient: the desktop HTTP client, whose transfers run in a worker process of their own.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/core/CompletionQueue.hpp"
#include "sdk/http/HttpClient.hpp"
#include "sdk/http/WorkerWire.hpp"

namespace sdk {

/// libcurl and its TLS stack hold some 7 MB once opened and cannot be unloaded; in a worker process (the
/// game's own binary, see HttpWorker) they stay out of the game's memory, go back when the worker ends, and a
/// fault in them cannot take the game down. The worker starts with the first request and is let go after
/// `idleTimeout` with nothing in flight (its socket closed, it ends); the next request starts another.
/// Requests travel as frames (WorkerWire) over a socket pair: the game writes it without waiting, in Send and
/// Poll, and a reader thread takes the answers in, which Poll delivers. A worker that dies or answers with a
/// bad frame fails the requests in flight; the next request starts a new one, and a worker that keeps dying
/// is restarted after a growing pause, not in a tight loop.
class ProcessHttpClient final : public HttpClient {
public:
    static constexpr std::chrono::milliseconds DEFAULT_IDLE_TIMEOUT{30'000};
    /// How long the destructor waits for a worker to end before it kills it.
    static constexpr std::chrono::milliseconds QUIT_WAIT{500};

    /// `command`: the worker's program and arguments, started as given (no shell, no PATH search).
    explicit ProcessHttpClient(std::vector<std::string> command,
                               std::chrono::milliseconds idleTimeout = DEFAULT_IDLE_TIMEOUT);
    /// Abandons the requests in flight (their calls read as cancelled), closes the socket and reaps the
    /// worker, waiting at most QUIT_WAIT before it kills it.
    ~ProcessHttpClient() override;
    ProcessHttpClient(const ProcessHttpClient&) = delete;
    ProcessHttpClient& operator=(const ProcessHttpClient&) = delete;

    HttpCall Send(HttpRequest request, HttpCompletion completion = {}) override;
    int Poll() override;
    size_t InFlight() const override;

    /// The running worker's process id, -1 when there is none.
    int WorkerPid() const { return pid_; }
    /// Workers started so far, and attempts that failed to start one.
    int WorkerStarts() const { return starts_; }

private:
    using Clock = std::chrono::steady_clock;
    struct Pending {
        HttpCall call;
        size_t maxBodyBytes = 0;
        bool atWorker = false;  // false: refused here, answered from completions_
    };

    bool EnsureWorker();
    bool StartWorker();
    /// One more worker lost or not started in a row: from the second on, the next start waits.
    void NoteFailure();
    /// Writes what the socket takes now; false when the worker is gone.
    bool Flush();
    /// Delivers the answers the reader has taken in; returns how many.
    int TakeAnswers();
    /// The worker is gone or broke its stream: fails what it held, kills and reaps it.
    int LoseWorker(const std::string& why);
    /// Closes the socket; the worker ends when it sees that. Reaped later, in Poll or the destructor.
    void ReleaseWorker();
    void SendCancels();
    void Reap();

    std::vector<std::string> command_;
    std::chrono::milliseconds idleTimeout_;
    CompletionQueue completions_;
    std::unordered_map<uint64_t, Pending> inFlight_;
    uint64_t nextId_ = 1;

    int fd_ = -1;
    int pid_ = -1;
    class Reader;
    std::unique_ptr<Reader> reader_;    // while a worker runs
    std::string out_;                   // frames not yet taken by the socket
    std::vector<wire::Frame> arrived_;  // taken from the reader; kept for its room
    Clock::time_point lastActivity_;
    std::vector<int> ending_;  // workers let go or killed, not yet reaped
    int starts_ = 0;
    int failures_ = 0;  // workers lost or not started in a row
    Clock::time_point nextStart_;
};

}  // namespace sdk
