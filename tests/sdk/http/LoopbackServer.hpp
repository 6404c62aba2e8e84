#pragma once
// LoopbackServer: a real HTTP server on 127.0.0.1 for one test, serving on its own thread.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>

namespace sdk::test {

class LoopbackServer {
public:
    LoopbackServer() = default;
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Add routes before Start.
    httplib::Server& Routes() { return server_; }

    /// Binds a free port and serves until Stop; false when the server does not come up.
    bool Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server_.is_running();
    }

    /// Releases slow handlers first: the server joins its handler threads when it stops.
    void Stop() {
        release = true;
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }

    /// Blocks a handler until the test ends (or 10 s pass), like a server that never answers.
    void HoldUntilReleased() const {
        for (int i = 0; i < 1000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    std::string Url(std::string_view pathAndQuery) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(pathAndQuery);
    }

    std::atomic<bool> release{false};

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace sdk::test
