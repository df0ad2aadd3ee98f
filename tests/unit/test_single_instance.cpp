// The single-instance lock: one holder at a time, released when its holder
// goes, even by a kill, and never blocking on a file it cannot open.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/single_instance.h"

namespace {

std::string LockPath(const char* name) {
    const char* root = std::getenv("ZENTIL_TEST_ROOT");
    return std::string(root ? root : "/tmp") + "/" + name;
}

TEST(SingleInstance, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    const std::string path = LockPath("one.lock");
    {
        SingleInstanceLock first;
        ASSERT_TRUE(first.Acquire(path));
        EXPECT_TRUE(first.Acquire(path)) << "asking again keeps it";
        SingleInstanceLock second;
        EXPECT_FALSE(second.Acquire(path));
    }
    SingleInstanceLock third;
    EXPECT_TRUE(third.Acquire(path));
}

TEST(SingleInstance, AKilledHolderLeavesNothingBehind) {
    const std::string path = LockPath("killed.lock");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstanceLock held;
        const bool ok = held.Acquire(path);
        [[maybe_unused]] const ssize_t n = ::write(ready[1], ok ? "1" : "0", 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, '1');
    SingleInstanceLock other;
    EXPECT_FALSE(other.Acquire(path)) << "held by the child";
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(other.Acquire(path)) << "the kernel dropped the killed holder's lock";
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(SingleInstance, AnUnopenableLockFileDoesNotKeepTheClockFromStarting) {
    SingleInstanceLock lock;
    EXPECT_TRUE(lock.Acquire(LockPath("no-such-folder/x.lock")));
}

TEST(SingleInstance, ALinkPlantedAtTheLockPathIsNotFollowed) {
    const std::string target = LockPath("target");
    const std::string link = LockPath("link.lock");
    std::filesystem::create_symlink(target, link);
    SingleInstanceLock lock;
    lock.Acquire(link);
    EXPECT_FALSE(std::filesystem::exists(target)) << "no file created through the link";
}

TEST(SingleInstance, TheLockLivesInTheRuntimeFolder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(runtime, nullptr) << "isolated.sh sets it";
    EXPECT_EQ(SingleInstanceLockPath(), std::string(runtime) + "/zentil.lock");
    const std::string saved = runtime;
    ::setenv("XDG_RUNTIME_DIR", "relative/dir", 1);
    EXPECT_EQ(SingleInstanceLockPath(), "/tmp/zentil-" + std::to_string(::getuid()) + ".lock");
    ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
}

}  // namespace
