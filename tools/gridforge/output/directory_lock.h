// The lock a generating run holds on its output directory, so that two runs
// never write library files into one directory at the same time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace gridforge {

// The lock file's name in the locked directory.  It shares no pattern with
// the writer's temporary names, so no clean-up ever takes it for one.
inline constexpr std::string_view kDirectoryLockName = ".gridforge.lock";

// An exclusive operating-system lock on a file in a directory: flock on
// Linux, a file opened with no sharing on Windows.  The system lets go of it
// when the holder dies in any way, SIGKILL included, so a lock file that a
// killed run left behind locks nothing.  Taking it never waits.
class DirectoryLock {
  public:
    enum class State { held, heldElsewhere, failed };

    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();  // lets go and removes the lock file
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    State state() const { return state_; }
    int error() const { return error_; }  // the errno value when failed
    const std::filesystem::path& file() const { return file_; }
    // What keeps this run out of the directory; empty when the lock is held.
    std::string problem() const;

  private:
    std::filesystem::path directory_;
    std::filesystem::path file_;
    std::intptr_t handle_ = -1;
    State state_ = State::failed;
    int error_ = 0;
};

}  // namespace gridforge
