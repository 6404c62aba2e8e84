/*
 * Accepts connections on a background thread, parses each request, records it, asks a
 * test-supplied handler for the reply and sends that back, optionally late, cut short or not at
 * all. The test calls Start, reads the port or URL, lets the client run and then inspects the
 * recorded requests. The test thread and the server thread share the request list, guarded by a
 * mutex, and an atomic stop flag that the loops check so that Stop can join the thread.
 */
#pragma once
// LoopbackHttp: a small real HTTP server on 127.0.0.1 for one test, on its own thread. The game tests do not
// link cpp-httplib, so this speaks just enough HTTP/1.1 itself: one request per connection, handled in turn.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace servicestest {

// The handler runs on the server thread, so whatever it captures must outlive this object and
// tolerate use from that thread.
class LoopbackHttp {
public:
    /// One request as it arrived; header names in lower case.
    struct Request {
        std::string method;
        std::string target;  // path and query, as sent
        std::map<std::string, std::string> headers;
        std::string body;
    };
    /// What to answer; `hold` keeps the connection open without an answer until Stop (a server that hangs);
    /// `cutAfter` sends only that many bytes of the whole answer and closes (a server that dies mid-answer);
    /// `delayMs` waits before answering (a slow server).
    struct Reply {
        int status = 200;
        std::string body;
        bool hold = false;
        std::vector<std::pair<std::string, std::string>> headers = {};
        // The default is larger than any response, so the minimum taken when sending selects the
        // whole answer.
        size_t cutAfter = std::string::npos;
        int delayMs = 0;
    };

    explicit LoopbackHttp(std::function<Reply(const Request&)> handler) : handler_(std::move(handler)) {}
    // Joins the thread before the members it uses are destroyed; destroying a thread that is still
    // joinable would end the process.
    ~LoopbackHttp() { Stop(); }
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;

    /// Binds a free port on 127.0.0.1 and serves until Stop; false when that fails.
    bool Start() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) return false;
        // Zeroed, so the port is 0 and the system picks a free one; getsockname then reports
        // which.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(listener_);
            listener_ = -1;
            return false;
        }
        // Stored before the thread starts and before Start returns, so Port and Url are valid from
        // then on. The socket is already listening, so a client may connect before the thread
        // first polls.
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
        return true;
    }

    void Stop() {
        // Flag, join, close, in that order: closing the listener first would leave Serve polling a
        // descriptor that may have been reused. A second call does nothing further. The flag is
        // never cleared, so an object serves one Start only.
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) ::close(listener_);
        listener_ = -1;
    }

    int Port() const { return port_; }
    std::string Url(const std::string& pathAndQuery = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
    }
    std::vector<Request> Requests() const {
        // Returns a copy made under the lock, as the server thread may be appending.
        std::lock_guard guard(mutex_);
        return requests_;
    }

private:
    void Serve() {
        // Bounded: the loop ends with Stop, and every wait below has a limit.
        while (!stopping_) {
            pollfd ready{listener_, POLLIN, 0};
            // The 20 ms limit lets the loop notice the stop flag even when no client connects.
            if (::poll(&ready, 1, 20) <= 0) continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            // Handle returns early in several places and never closes the connection; the close
            // after it covers all of them.
            Handle(connection);
            ::close(connection);
        }
    }

    // Appends what one recv delivers. False means two seconds of silence, a closed connection or
    // an error.
    bool ReadMore(int connection, std::string& data) {
        pollfd ready{connection, POLLIN, 0};
        if (::poll(&ready, 1, 2000) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<size_t>(n));
        return true;
    }

    void Handle(int connection) {
        std::string data;
        size_t end = std::string::npos;
        while ((end = data.find("\r\n\r\n")) == std::string::npos) {
            // A client that stops before the blank line, or sends more than 64 KB without one,
            // gets no answer and is not recorded.
            if (!ReadMore(connection, data) || data.size() > 65536) return;
        }
        Request request;
        const std::string head = data.substr(0, end);
        size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        // For "GET /json/?a=b HTTP/1.1" the spaces are at 3 and 14, so the target is the 10
        // characters starting at 4.
        const size_t space1 = first.find(' ');
        const size_t space2 = first.find(' ', space1 + 1);
        request.method = first.substr(0, space1);
        request.target = first.substr(space1 + 1, space2 - space1 - 1);
        // lineEnd points at the line break before the next header. The last header has none after
        // it, so it takes the rest of the head and the loop ends.
        while (lineEnd != std::string::npos && lineEnd < head.size()) {
            const size_t next = head.find("\r\n", lineEnd + 2);
            const std::string line =
                head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
            const size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                // Header names are case-insensitive in HTTP; lowering them makes the
                // content-length lookup below work however the client spells it. A repeated header
                // keeps its last value.
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
                request.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
            }
            lineEnd = next;
        }
        const size_t bodyLength =
            request.headers.count("content-length") ? std::stoul(request.headers["content-length"]) : 0;
        // Skips the four bytes of the blank line. Part or all of the body may have arrived
        // together with the head.
        request.body = data.substr(end + 4);
        while (request.body.size() < bodyLength) {
            if (!ReadMore(connection, request.body)) break;
        }
        {
            // Recorded before the handler runs, so a request that is held or cut still counts. The
            // lock is released first, so the handler may call Requests itself.
            std::lock_guard guard(mutex_);
            requests_.push_back(request);
        }
        const Reply reply = handler_(request);
        if (reply.hold) {
            // At most 1000 waits of 10 ms, about ten seconds, unless Stop comes sooner.
            for (int i = 0; i < 1000 && !stopping_; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
        for (int waited = 0; waited < reply.delayMs && !stopping_; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Content-Length states the full body size even when cutAfter shortens the sending, which
        // is how the client can tell that the answer broke off.
        std::string response = "HTTP/1.1 " + std::to_string(reply.status) +
                               " Answer\r\nContent-Type: application/json\r\nContent-Length: " +
                               std::to_string(reply.body.size()) + "\r\nConnection: close\r\n";
        for (const auto& [name, value] : reply.headers) response += name + ": " + value + "\r\n";
        response += "\r\n" + reply.body;
        const size_t length = std::min(response.size(), reply.cutAfter);
        for (size_t sent = 0; sent < length && !stopping_;) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that has gone away into an error return instead of a signal that would kill the test
            // process.
            const ssize_t n = ::send(connection, response.data() + sent, length - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
    }

    std::function<Reply(const Request&)> handler_;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::atomic<bool> stopping_{false};
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace servicestest
