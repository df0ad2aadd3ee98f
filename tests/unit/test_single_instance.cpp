// The single-instance lock: one holder at a time, released when its holder
// goes, even by a kill, never blocking on a folder it cannot open, and the
// same lock for every start that would write the same settings file.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/process/single_instance.h"
#include "platform/profile/profile.h"
#include "support/settings_folder.h"

namespace {

std::string LockPath(const char* name) {
    const char* root = std::getenv("ZENTIL_TEST_ROOT");
    return std::string(root ? root : "/tmp") + "/" + name;
}

TEST(SingleInstance, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    const std::string path = LockPath("one");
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
    const std::string path = LockPath("killed");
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

TEST(SingleInstance, AFolderThatCannotBeOpenedDoesNotKeepTheClockFromStarting) {
    // A file where the folder should be: no one, root included, can make the folder.
    const std::string path = LockPath("a-file");
    { std::ofstream(path) << "not a folder"; }
    SingleInstanceLock lock;
    EXPECT_TRUE(lock.Acquire(path));
    EXPECT_TRUE(lock.Acquire(path + "/below"));
}

TEST(SingleInstance, AMissingFolderIsCreated) {
    const std::string path = LockPath("new/settings");
    SingleInstanceLock first, second;
    ASSERT_TRUE(first.Acquire(path));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(second.Acquire(path));
}

struct StartCase {
    const char* name;
    // How the second start's environment differs from the first's.
    std::function<void()> change;
};

class ASecondStart : public ::testing::TestWithParam<StartCase> {};

// A shell from su, sudo or ssh has another runtime folder, or none: the lock
// still guards the one settings file.
TEST_P(ASecondStart, WritingTheSameFileMeetsTheSameLock) {
    TestSettingsFolder folder;
    const std::string runtime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    SingleInstanceLock first;
    ASSERT_TRUE(first.Acquire(SingleInstanceLockPath()));
    GetParam().change();
    SingleInstanceLock second;
    EXPECT_FALSE(second.Acquire(SingleInstanceLockPath()));
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    SingleInstance, ASecondStart,
    ::testing::Values(StartCase{"WithoutRuntimeFolder", [] { ::unsetenv("XDG_RUNTIME_DIR"); }},
                      StartCase{"WithAnotherRuntimeFolder",
                                [] {
                                    std::filesystem::create_directories(LockPath("other-runtime"));
                                    ::setenv("XDG_RUNTIME_DIR", LockPath("other-runtime").c_str(), 1);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SingleInstance, TheLockIsTheFolderOfTheFileTheSettingsAreWrittenTo) {
    TestSettingsFolder folder;
    EXPECT_EQ(SingleInstanceLockPath(), (folder.configHome() / "zentil").string());
    // A settings file linked from elsewhere is written where the link points.
    const std::filesystem::path real = folder.configHome() / "dotfiles" / "Zentil.ini";
    std::filesystem::create_directories(real.parent_path());
    std::filesystem::create_directories(folder.file().parent_path());
    { std::ofstream(real) << "[Window]\n"; }
    std::filesystem::create_symlink(real, folder.file());
    EXPECT_EQ(SingleInstanceLockPath(), std::filesystem::canonical(real.parent_path()).string());
}

}  // namespace
