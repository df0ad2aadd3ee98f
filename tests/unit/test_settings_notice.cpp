// A settings file the clock cannot read: the person is told in a box over
// the clock, once per kind of failure, with the path and the reason, and
// standard error keeps its line; the file is left exactly as it was, also at
// the end, and the clock runs on its defaults. (A folder that cannot be
// written is test_settings_save_failure's; every kind on the real program is
// e2e/test_settings_notice.sh.)
#include <gtest/gtest.h>

#include <filesystem>

#include "app/clock_window.h"
#include "config/settings.h"
#include "config/settings_trouble.h"
#include "platform/profile/profile.h"
#include "support/clean_start.h"
#include "support/file_bytes.h"
#include "support/scripted_platform.h"

namespace fs = std::filesystem;

namespace {
struct Damage {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* reason;  // in the box
    const char* told;    // on standard error, after the path
};

const Damage kDamages[] = {
    {"a file over the limit",
     [](const fs::path& file) { WriteFileBytes(file, "[Dial]\nnDialSize=42\n" + std::string(kProfileMaxBytes, ';')); },
     "It is larger than 1 MiB.", "File too large"},
    {"a folder in its place", [](const fs::path& file) { fs::create_directories(file / "inside"); },
     "It is not a regular file", "Invalid argument"},
    {"UTF-16 that does not decode", [](const fs::path& file) { WriteFileBytes(file, "\xff\xfe["); },  // odd length
     "It is UTF-16 text that does not decode.", "Invalid or incomplete multibyte or wide character"},
};

struct SettingsNotice : ::testing::Test {
    void SetUp() override { CleanStart(); }
    ScriptedPlatform p;
    std::vector<ScriptedModal::Box> boxes;
    ScriptedWindow& Start() {
        p.modal.whileBoxOpen = [this](const ScriptedModal::Box& box) { boxes.push_back(box); };
        hwndMain = TheDesktop().CreateClockWindow(ClockWndProc, true);
        p.desktop.DispatchPending();
        return *p.desktop.window;
    }
};
}  // namespace

TEST_F(SettingsNotice, AFileThatCannotBeReadIsToldOnceAndLeftAsItWas) {
    for (const Damage& d : kDamages) {
        CleanStart();
        boxes.clear();
        p.desktop.quit = false;  // the previous case's clock ended
        const fs::path file = SettingsFilePath();
        d.make(file);
        const bool folder = fs::is_directory(file);
        const std::string before = folder ? "" : ReadFileBytes(file);

        testing::internal::CaptureStderr();
        ScriptedWindow& w = Start();
        EXPECT_EQ(Settings.nDialSize, 85) << d.what << ": the defaults, not a part of the file";
        // Moves try to save; they fail for the same reason and tell nothing new.
        for (int x : {10, 20, 30}) {
            w.rect = {x, 40, x + 85, 160};
            w.SendMessage(WM_MOVE, 0, 0);
            w.RunTimerUntilKilled(2);
            p.desktop.DispatchPending();
        }
        w.SendMessage(WM_CLOSE, 0, 0);
        const std::string told = testing::internal::GetCapturedStderr();

        ASSERT_EQ(boxes.size(), 1u) << d.what;
        EXPECT_EQ(boxes[0].owner, &w) << d.what;
        EXPECT_EQ(boxes[0].caption, "Zentil - Settings") << d.what;
        EXPECT_EQ(boxes[0].icon, MessageIcon::Warning) << d.what;
        EXPECT_NE(boxes[0].text.find("cannot be read:\n" + file.string() + "\n"), std::string::npos) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find(d.reason), std::string::npos) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find("default settings"), std::string::npos) << boxes[0].text;
        EXPECT_EQ(told.find("zentil: cannot read the settings from " + file.string() + ": " + d.told + "\n"), 0u)
            << d.what << ": " << told;
        if (folder)
            EXPECT_TRUE(fs::is_directory(file / "inside")) << d.what;
        else
            EXPECT_EQ(ReadFileBytes(file), before) << d.what << ": never written, not even at the end";
        fs::remove_all(file);
    }
}

TEST(SettingsTrouble, EachKindIsToldOnceWhicheverWayItCameFirst) {
    ResetSettingsNotices();
    NoteSettingsFailure(SettingsAccess::Read, "/x/Zentil.ini", EFBIG);
    NoteSettingsFailure(SettingsAccess::Save, "/x/Zentil.ini", EFBIG);  // the same reason, met by a save
    NoteSettingsFailure(SettingsAccess::Save, "/x/Zentil.ini", ENOSPC);
    NoteSettingsFailure(SettingsAccess::Save, "/x/Zentil.ini", ENOSPC);
    const auto first = TakeSettingsNotice(), second = TakeSettingsNotice();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->find("cannot be read"), std::string::npos) << *first;
    EXPECT_NE(second->find("cannot be saved to:\n/x/Zentil.ini\nNo space left on device."), std::string::npos)
        << *second;
    EXPECT_NE(second->find("keeps your changes while it runs"), std::string::npos) << *second;
    EXPECT_FALSE(TakeSettingsNotice());
    EXPECT_FALSE(SettingsNoticeWaiting());
}
