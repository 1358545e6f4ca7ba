// The output directory lock: one holder at a time, gone with its holder,
// however the holder ends.
#include "output/directory_lock.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <optional>

#include "support/temp_directory.h"

namespace {

using gridforge::DirectoryLock;

TEST(DirectoryLock, OneHolderAtATimeAndNoFileLeftAfterwards) {
    TempDirectory dir;
    {
        const DirectoryLock first(dir.path());
        ASSERT_EQ(first.state(), DirectoryLock::State::held);
        EXPECT_EQ(first.file(), dir.path() / gridforge::kDirectoryLockName);
        const DirectoryLock second(dir.path());
        EXPECT_EQ(second.state(), DirectoryLock::State::heldElsewhere);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
    const DirectoryLock again(dir.path());
    EXPECT_EQ(again.state(), DirectoryLock::State::held);
}

TEST(DirectoryLock, FailsInADirectoryThatIsNotThere) {
    TempDirectory dir;
    const DirectoryLock lock(dir.path() / "absent");
    EXPECT_EQ(lock.state(), DirectoryLock::State::failed);
    EXPECT_NE(lock.error(), 0);
}

#ifndef _WIN32  // Windows deletes the file with the last handle; fork is POSIX
// A holder killed with SIGKILL cannot let go or remove its file, yet the next
// run takes the lock: the system ended it with the process.
TEST(DirectoryLock, AHolderKilledOutrightHoldsNothing) {
    TempDirectory dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const DirectoryLock lock(dir.path());
        const char held = lock.state() == DirectoryLock::State::held ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        for (;;) ::pause();
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    EXPECT_EQ(DirectoryLock(dir.path()).state(), DirectoryLock::State::heldElsewhere);

    ::kill(holder, SIGKILL);
    int status = 0;
    ::waitpid(holder, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_TRUE(std::filesystem::exists(dir.path() / gridforge::kDirectoryLockName));
    EXPECT_EQ(DirectoryLock(dir.path()).state(), DirectoryLock::State::held);
}
#endif

}  // namespace
