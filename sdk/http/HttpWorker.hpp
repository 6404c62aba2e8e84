#pragma once
// HttpWorker: the loop of the process that runs the game's HTTP transfers (see ProcessHttpClient).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/http/HttpClient.hpp"

namespace sdk {

/// The hidden command-line option that makes the game's binary its own HTTP worker.
constexpr std::string_view HTTP_WORKER_OPTION = "--http-worker";

/// Defined (true) by a program whose main serves HTTP_WORKER_OPTION (app/main.cpp). Weak here: in a program
/// that does not define it (a test binary) its address is null, and that program is not asked to serve.
[[gnu::weak]] extern const bool SERVES_HTTP_WORKER;

/// The command that starts this program as its own worker ("/proc/self/exe --http-worker", the very binary
/// that runs, also after an update replaced its file); none when the program does not serve it.
std::optional<std::vector<std::string>> SelfWorkerCommand();

/// Reads request and cancel frames from `fd` (a connected stream socket), runs them on `client`, and writes
/// each answer back as a frame. Returns 0 when the other end closes the socket, 1 on a bad frame or a failed
/// write; the transfers in flight are dropped then. Writes never raise SIGPIPE.
int RunHttpWorker(int fd, HttpClient& client);

/// The worker process: RunHttpWorker on fd 0 with a CurlHttpClient. Nothing else starts: no window, no data
/// folder, no log file; a fault is one line on stderr, which never names a URL.
int RunHttpWorkerProcess();

}  // namespace sdk
