// A save that cannot reach the disk: the settings folder made read-only or
// its file system full. Nothing is lost silently: one line on standard error
// names the file and the reason, the settings stay in memory, and the next
// save that can be written writes every field.
//
// The folder is a small tmpfs of the test's own, mounted in a private mount
// namespace of this process, so nothing outlives the test, even a crash.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/settings.h"
#include "config/settings_file.h"
#include "config/settings_trouble.h"
#include "platform/profile/profile.h"
#include "support/file_bytes.h"
#include "support/scripted_platform.h"
#include "support/settings_folder.h"

namespace fs = std::filesystem;

namespace {
LRESULT RectTimerOnly(Window& window, unsigned message, WPARAM wParam, LPARAM) {
    if (message == WM_TIMER && wParam == kRectWriteTimer) WriteDeferredWindowRect(window);
    return 0;
}

// A private mount namespace for the whole process, made once: mounts made in
// it vanish with the process.
bool PrivateMounts() {
    static const bool made = ::unshare(CLONE_NEWNS) == 0 &&
                             ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return made;
}

enum class Fault { ReadOnly, Full };

class SaveFailureFolder : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PrivateMounts()) GTEST_SKIP() << "no mount namespace here: " << std::strerror(errno);
        fs::create_directories(folder_);
        ASSERT_EQ(::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k,mode=0700"), 0) << std::strerror(errno);
        mounted_ = true;
        ResetSettingsToProgramStart();
    }
    void TearDown() override {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }

    void Break(Fault fault) {
        if (fault == Fault::ReadOnly) {
            ASSERT_EQ(::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
                << std::strerror(errno);
            return;
        }
        // Fill every block that is left.
        std::ofstream filler(folder_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
    }
    void Repair(Fault fault) {
        if (fault == Fault::ReadOnly) {
            ASSERT_EQ(::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT, nullptr), 0) << std::strerror(errno);
            return;
        }
        fs::remove(folder_ / "filler");
    }
    static std::string Told(Fault fault) {
        return "zentil: cannot save the settings to " + SettingsFilePath() + ": " +
               std::strerror(fault == Fault::ReadOnly ? EROFS : ENOSPC) + "\n";
    }

    void MoveTo(int left, int top) {
        window.rect = {left, top, left + 85, top + 120};
        SaveWindowRect(window, Settings.xWindowOrg, Settings.yWindowOrg, Settings.xWindowSize, Settings.yWindowSize);
    }

    TestSettingsFolder settings;
    ScriptedPlatform platform;
    ScriptedWindow window{platform.desktop, RectTimerOnly};

private:
    fs::path folder_ = settings.configHome() / "zentil";
    bool mounted_ = false;
};

enum class FirstSave { StartUp, WindowRect, Everything };

struct FailureCase {
    const char* name;
    Fault fault;
    FirstSave first;
};

class SaveFailure : public SaveFailureFolder, public ::testing::WithParamInterface<FailureCase> {};

std::int32_t FileInt(const char* section, const char* key) {
    return GetPrivateProfileInt(section, key, 12345, kSettingsFileName);
}
}  // namespace

TEST_P(SaveFailure, IsToldOnceAndTheNextPossibleSaveWritesEverything) {
    const FailureCase& c = GetParam();
    ApplyDefaultSettings();
    SaveSettings();
    const std::string before = ReadFileBytes(SettingsFilePath());
    ASSERT_NE(before.find("[Date]"), std::string::npos);

    Break(c.fault);
    // A display that cannot show white: the load's snap changes the background.
    window.nearestColor = [](COLORREF) { return COLORREF{0xf8f8f8}; };
    testing::internal::CaptureStderr();
    switch (c.first) {
    case FirstSave::StartUp: LoadSettings(window); break;
    case FirstSave::WindowRect: MoveTo(300, 200); break;
    case FirstSave::Everything: SaveSettings(); break;
    }
    Settings.nDialSize = 42;
    MoveTo(310, 210);
    window.RunTimerUntilKilled(kRectWriteTimer);
    SaveSettings();
    const std::string told = testing::internal::GetCapturedStderr();

    EXPECT_EQ(told, Told(c.fault));
    // The person's box, once: path and reason.
    const std::optional<std::string> notice = TakeSettingsNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_NE(notice->find(SettingsFilePath() + "\n" + std::strerror(c.fault == Fault::ReadOnly ? EROFS : ENOSPC)),
              std::string::npos)
        << *notice;
    EXPECT_FALSE(TakeSettingsNotice().has_value());
    EXPECT_EQ(ReadFileBytes(SettingsFilePath()), before) << "the file stays whole as it was";
    EXPECT_EQ(Settings.nDialSize, 42) << "the settings stay in memory";
    EXPECT_EQ(Settings.xWindowOrg, 310);

    Repair(c.fault);
    testing::internal::CaptureStderr();
    MoveTo(320, 220);  // the next save, of the rectangle alone
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(FileInt("Window", "xWindowOrg"), 320);
    EXPECT_EQ(FileInt("Dial", "nDialSize"), 42) << "a field the rectangle's write does not hold";
    if (c.first == FirstSave::StartUp) {
        EXPECT_EQ(FileInt("Color", "nColorBack"), 0xf8f8f8);
    }

    // Written again, the rectangle alone is written as before.
    window.RunTimerUntilKilled(kRectWriteTimer);
    Settings.nDialSize = 43;
    MoveTo(330, 230);
    EXPECT_EQ(FileInt("Window", "xWindowOrg"), 330);
    EXPECT_EQ(FileInt("Dial", "nDialSize"), 42);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SaveFailure,
    ::testing::Values(FailureCase{"ReadOnlyAtStartUp", Fault::ReadOnly, FirstSave::StartUp},
                      FailureCase{"ReadOnlyOnAMove", Fault::ReadOnly, FirstSave::WindowRect},
                      FailureCase{"ReadOnlyAtTheEnd", Fault::ReadOnly, FirstSave::Everything},
                      FailureCase{"FullAtStartUp", Fault::Full, FirstSave::StartUp},
                      FailureCase{"FullOnAMove", Fault::Full, FirstSave::WindowRect},
                      FailureCase{"FullAtTheEnd", Fault::Full, FirstSave::Everything}),
    [](const auto& info) { return std::string(info.param.name); });

// A failure that ends and comes back is told again: each one is news.
TEST_F(SaveFailureFolder, ASecondFailureAfterAWorkingSaveIsToldAgain) {
    ApplyDefaultSettings();
    // A save that changes nothing in the file writes nothing, and cannot fail.
    const auto saveAChange = [] {
        ++Settings.nDialSize;
        SaveSettings();
    };
    for (const Fault fault : {Fault::ReadOnly, Fault::Full}) {
        testing::internal::CaptureStderr();
        Break(fault);
        saveAChange();
        saveAChange();
        Repair(fault);
        saveAChange();
        Break(fault);
        saveAChange();
        Repair(fault);
        saveAChange();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), Told(fault) + Told(fault));
        EXPECT_EQ(FileInt("Dial", "nDialSize"), Settings.nDialSize);
    }
}
