// A FIFO for tests of code that must not wait on one: if the code under test
// does block in open, a watchdog opens the writing end after a few seconds so
// the test fails instead of hanging.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

class GuardedFifo {
  public:
    explicit GuardedFifo(std::filesystem::path path) : path_(std::move(path)) {
        ::mkfifo(path_.c_str(), 0600);
        watchdog_ = std::thread([this] {
            using namespace std::chrono_literals;
            for (int tick = 0; tick < 100 && !done_; ++tick) std::this_thread::sleep_for(50ms);
            if (done_) return;
            // Succeeds only while a reader waits in open, which it releases.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                blocked_ = true;
                ::close(fd);
            }
        });
    }
    ~GuardedFifo() {
        done_ = true;
        watchdog_.join();
    }
    GuardedFifo(const GuardedFifo&) = delete;
    GuardedFifo& operator=(const GuardedFifo&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // True once the watchdog had to release a reader stuck in open.
    bool blockedAReader() const { return blocked_; }

  private:
    std::filesystem::path path_;
    std::atomic<bool> done_{false};
    std::atomic<bool> blocked_{false};
    std::thread watchdog_;
};
