/*
 * Serves HTTP requests that arrive as frames on one descriptor and writes each answer back under
 * the id of its request. One loop does it all: read bytes, act on the complete frames, then poll
 * the client, whose completions write the answers. As completions run inside that poll, on the
 * same thread, the table of calls needs no lock.
 */
#include "sdk/http/HttpWorker.hpp"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>

#include "sdk/http/CurlHttpClient.hpp"
#include "sdk/http/WorkerWire.hpp"

namespace sdk {

namespace {

// While transfers run the client is polled this often for answers; with none the loop sleeps on the socket.
constexpr int BUSY_POLL_MS = 5;
constexpr size_t READ_CHUNK = 64 * 1024;

void Warn(std::string_view what) {
    std::fprintf(stderr, "[http-worker] %.*s\n", static_cast<int>(what.size()), what.data());
}

// A stream socket may take only part of the bytes, so this goes on from where the last send
// stopped; an interrupted send is repeated.
bool WriteAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::string>> SelfWorkerCommand() {
    // The address is tested first, since reading the weak variable when it is undefined would go
    // through a null pointer.
    if (&SERVES_HTTP_WORKER == nullptr || !SERVES_HTTP_WORKER) return std::nullopt;
    return std::vector<std::string>{"/proc/self/exe", std::string(HTTP_WORKER_OPTION)};
}

int RunHttpWorker(int fd, HttpClient& client) {
    std::unordered_map<uint64_t, HttpCall> calls;
    wire::FrameReader reader;
    bool writeFailed = false;
    std::string chunk(READ_CHUNK, '\0');
    int status = 0;
    while (status == 0 && !writeFailed) {
        pollfd watch{fd, POLLIN, 0};
        const int ready = ::poll(&watch, 1, client.InFlight() > 0 ? BUSY_POLL_MS : -1);
        if (ready < 0 && errno != EINTR) {
            status = 1;
            break;
        }
        // A hang-up or socket error also counts as ready, and the read below then reports it. On a
        // timeout the round goes straight on to the frames and the client's Poll.
        if (ready > 0) {
            // read, not recv: fd 0 may also be a pipe or a file (the packaging test runs it on /dev/null).
            const ssize_t n = ::read(fd, chunk.data(), chunk.size());
            if (n == 0) break;  // the game closed its end: it quit, died or let this worker go
            if (n < 0 && errno != EINTR && errno != EAGAIN) {
                status = 1;
                break;
            }
            if (n > 0) reader.Append(chunk.data(), static_cast<size_t>(n));
        }
        wire::Frame frame;
        wire::FrameReader::Status next;
        // One read can bring several frames. All are taken now, because poll on the descriptor
        // knows nothing of bytes already held in the reader.
        while ((next = reader.Next(frame)) == wire::FrameReader::Status::Ready) {
            if (frame.kind == wire::FrameKind::Request) {
                // Copied because the completion runs later, when frame may already hold another
                // message.
                const uint64_t id = frame.id;
                // Send never runs the completion itself, so the entry is stored before the
                // completion erases it.
                calls[id] = client.Send(std::move(frame.request), [&, id](const HttpResponse& response) {
                    if (!WriteAll(fd, wire::EncodeResponse(id, response))) writeFailed = true;
                    calls.erase(id);
                });
            } else if (frame.kind == wire::FrameKind::Cancel) {
                // An id not found here was already answered or cancelled, and the frame is
                // ignored. A cancelled call never runs its completion, so no answer is written for
                // it.
                if (auto it = calls.find(frame.id); it != calls.end()) {
                    it->second.Cancel();
                    calls.erase(it);
                }
            }
        }
        if (next == wire::FrameReader::Status::Bad) {
            Warn(std::string("refused a request: ") + std::string(reader.Error()));
            status = 1;
            break;
        }
        client.Poll();
    }
    // A write fails inside a completion, which can only set the flag; here it becomes the exit
    // status.
    if (writeFailed) status = 1;
    // The completions hold references to this function's locals, so none may run after it returns.
    for (auto& [id, call] : calls) call.Cancel();
    return status;
}

int RunHttpWorkerProcess() {
    CurlHttpClient client;
    return RunHttpWorker(STDIN_FILENO, client);
}

}  // namespace sdk
