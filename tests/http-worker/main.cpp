// The tests' HTTP worker: the game's worker loop, for test binaries that cannot serve as one themselves, and
// a few broken workers for the game's side of the socket to refuse.
//   zavrok-test-http-worker --http-worker     the real loop (libcurl), as `zavrok --http-worker`
//   zavrok-test-http-worker --answer MODE     reads one request frame, then answers it as MODE says

#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "sdk/http/HttpWorker.hpp"
#include "sdk/http/WorkerWire.hpp"

namespace {

void Write(const std::string& bytes) {
    (void)::send(STDIN_FILENO, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// The first request's id, once its frame has arrived; 0 when the socket closed first.
uint64_t FirstRequest() {
    sdk::wire::FrameReader reader;
    char chunk[4096];
    while (true) {
        sdk::wire::Frame frame;
        const auto status = reader.Next(frame);
        if (status == sdk::wire::FrameReader::Status::Ready) return frame.id;
        if (status == sdk::wire::FrameReader::Status::Bad) return 0;
        const ssize_t n = ::recv(STDIN_FILENO, chunk, sizeof chunk, 0);
        if (n <= 0) return 0;
        reader.Append(chunk, static_cast<size_t>(n));
    }
}

// Holds the socket open until the game closes it.
void WaitForClose() {
    char byte;
    while (::recv(STDIN_FILENO, &byte, 1, 0) > 0) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && argv[1] == sdk::HTTP_WORKER_OPTION) return sdk::RunHttpWorkerProcess();
    if (argc != 3 || std::string_view(argv[1]) != "--answer") return 2;
    const std::string_view mode = argv[2];
    const uint64_t id = FirstRequest();
    if (id == 0) return 1;
    if (mode == "oversized") {
        // A length far past the limit, then bytes that never complete it.
        Write(std::string("\xff\xff\xff\x7f", 4) + std::string(1024, 'x'));
    } else if (mode == "garbage") {
        // A whole frame of an unknown kind.
        Write(std::string("\x09\x00\x00\x00\x7e", 5) + std::string(8, '\x01'));
    } else if (mode == "truncated") {
        // A response frame whose body claims more bytes than the frame holds.
        std::string frame = sdk::wire::EncodeResponse(id, sdk::HttpResponse::Success("hello"));
        // length, kind, id, result, status, timed-out flag; then the body's length, whose top byte this is
        frame[4 + 1 + 8 + 1 + 2 + 1 + 3] = '\x7f';
        Write(frame);
    } else if (mode == "unknown-id") {
        Write(sdk::wire::EncodeResponse(id + 1000, sdk::HttpResponse::Success("hello")));
    } else if (mode == "too-large") {
        // More body than the request allowed (the tests ask for at most 16 bytes).
        Write(sdk::wire::EncodeResponse(id, sdk::HttpResponse::Success(std::string(64, 'x'))));
    } else if (mode == "exit") {
        return 3;
    } else if (mode == "stubborn") {
        // Never answers and does not end when the game closes the socket: the game must kill it at quit.
        ::sleep(30);
    } else {
        return 2;
    }
    WaitForClose();
    return 0;
}
