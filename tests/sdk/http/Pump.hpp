#pragma once
// Pump: drives a client's Poll the way the game loop does, until a call is done or a limit passes.

#include <chrono>
#include <thread>

#include "sdk/http/HttpClient.hpp"

namespace sdk::test {

/// Polls every 2 ms. The longest single Poll is reported, since a Poll must never wait on the network.
inline bool PumpUntilDone(HttpClient& client, const HttpCall& call, std::chrono::milliseconds limit,
                          std::chrono::microseconds* longestPoll = nullptr) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + limit;
    while (!call.Done() && Clock::now() < end) {
        const auto before = Clock::now();
        client.Poll();
        const auto spent = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - before);
        if (longestPoll && spent > *longestPoll) *longestPoll = spent;
        if (!call.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return call.Done();
}

}  // namespace sdk::test
