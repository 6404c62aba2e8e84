#pragma once
// FifoGuard: a FIFO in a file's place, and a way to prove that code does not wait on it without hanging the
// test when it does.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

namespace testsupport {

/// Makes a FIFO at `path`; false when the file system cannot.
inline bool MakeFifo(const std::filesystem::path& path) {
    return ::mkfifo(path.c_str(), 0600) == 0;
}

/// Runs `work` on a thread and answers whether it finished within `limit`. When it did not, it is taken to
/// be waiting on the FIFO at `fifo`: a reader and a writer opened here release it, so that the test can
/// fail instead of hanging. The caller's objects are only touched by `work` while this waits.
inline bool FinishesWithoutWaiting(const std::filesystem::path& fifo, const std::function<void()>& work,
                                   std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread worker([&] {
        work();
        done.set_value();
    });
    const bool inTime = finished.wait_for(limit) == std::future_status::ready;
    while (finished.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        // Both ends, so that a waiting reader and a waiting writer are both let go.
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        if (reader >= 0) ::close(reader);
    }
    worker.join();
    return inTime;
}

}  // namespace testsupport
