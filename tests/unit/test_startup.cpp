// Start-up on the scripted platform: the single-instance refusal, the window's
// task-bar presence and tray icon by icon mode, the refused timer, the first
// time sample, and the exit code.
#include <gtest/gtest.h>

#include <functional>

#include "app/clock_window.h"
#include "app/startup.h"
#include "config/settings.h"
#include "config/settings_file.h"
#include "events/tick_state.h"
#include "platform/profile/profile.h"
#include "res/context_menu.h"
#include "support/clean_start.h"
#include "support/scripted_platform.h"

namespace {

// Drives ZentilMain from start to exit on the scripted platform. A test sets the fields of p
// first, since Run returns only when the program has ended. What holds only during the loop is
// copied out in inLoop; the rest is read from p afterwards, which still keeps the window object.
class Startup : public testing::Test {
protected:
    void SetUp() override { CleanStart(); }

    // Runs start-up; inLoop runs once the message loop is idle, then Exit is chosen.
    int Run(const std::function<void()>& inLoop = {}) {
        // The callback stays in p after Run returns, so it holds its own copy of inLoop. idleCalls
        // is not reset here: only one Run per test can reach the loop and do its work, as the next
        // would find the count at 2 and return false before inLoop and Exit.
        p.desktop.idle = [this, inLoop] {
            ++idleCalls;
            if (idleCalls > 1) return false;
            if (inLoop) inLoop();
            p.desktop.window->SendMessage(WM_COMMAND, IDM_EXIT, 0);
            return true;
        };
        char program[] = "zentil";
        char* argv[] = {program, nullptr};
        return ZentilMain(1, argv);
    }

    // Start-up's boxes all carry the caption "Zentil".
    void ExpectOneBox(const std::string& text, MessageIcon icon, const Window* owner) {
        ASSERT_EQ(p.modal.boxes.size(), 1u);
        EXPECT_EQ(p.modal.boxes[0].text, text);
        EXPECT_EQ(p.modal.boxes[0].caption, "Zentil");
        EXPECT_EQ(p.modal.boxes[0].icon, icon);
        EXPECT_EQ(p.modal.boxes[0].owner, owner);
    }

    ScriptedPlatform p;
    int idleCalls = 0;
};

TEST_F(Startup, WithoutSettingsFileTheWindowStartsAtTheWorkAreasCornerAboveOthers) {
    p.desktop.workArea = {60, 20, 1024, 740};
    Rect rect;
    Band band = Band::NotTopMost;
    const int exitCode = Run([&] {
        rect = p.desktop.window->rect;
        band = p.desktop.window->band;
    });
    EXPECT_EQ(exitCode, 0);
    // The corner is the work area's and the size is 85 by 120: 60 + 85 = 145 and 20 + 120 = 140.
    EXPECT_EQ(rect, (Rect{60, 20, 145, 140}));
    EXPECT_EQ(band, Band::TopMost);
    EXPECT_TRUE(p.desktop.lastTaskbarButton);
    EXPECT_EQ(p.desktop.window->timers.count(1), 0u) << "the timer dies with the window";
    EXPECT_TRUE(SettingsFileComplete());
    EXPECT_EQ(GetPrivateProfileInt("Window", "xWindowOrg", -999, kSettingsFileName), 60);
    EXPECT_EQ(GetPrivateProfileInt("Window", "yWindowSize", -999, kSettingsFileName), 120);
}

TEST_F(Startup, TheTrayIconCarriesTheContextMenuForHostsThatDrawItThemselves) {
    WriteSettingsFile("[Format]\nnIconDisplay=1\n");
    EXPECT_EQ(Run(), 0);
    const Menu& menu = ContextMenu();
    ASSERT_EQ(p.desktop.trayMenu.size(), menu.size());
    for (std::size_t i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(p.desktop.trayMenu[i].id, menu[i].id) << i;
        EXPECT_EQ(p.desktop.trayMenu[i].text, menu[i].text) << i;
    }
}

TEST_F(Startup, TheTimerIsOneAt165MillisecondsWhileTheLoopRuns) {
    std::map<int, int> timers;
    // Copied inside the loop, because timer 1 is gone once the window is destroyed.
    Run([&] { timers = p.desktop.window->timers; });
    EXPECT_EQ(timers.at(1), 165);
    // The deferred write of the rectangle may or may not be pending at this moment, so its timer
    // is allowed but not required.
    for (const auto& [id, period] : timers) EXPECT_TRUE(id == 1 || id == kRectWriteTimer) << "timer " << id;
}

TEST_F(Startup, ASecondCopyShowsTheMessageAndLeavesTheSettingsFileAlone) {
    // An incomplete file with a comment line, so that a full save would show in the comparison of
    // the whole text below.
    const std::string before = "[Window]\nxWindowOrg=7\n; a comment the program must not rewrite\n";
    WriteSettingsFile(before);
    p.desktop.otherInstanceRunning = true;
    EXPECT_EQ(Run(), 0);
    ExpectOneBox("Zentil is already running.", MessageIcon::Information, nullptr);
    EXPECT_EQ(p.desktop.window, nullptr) << "no window is created";
    EXPECT_EQ(idleCalls, 0) << "no message loop runs";
    EXPECT_EQ(SettingsFileText(), before);
}

// The window's title, the tray's tip and the sound server's client name come from it.
TEST_F(Startup, TheProgramNamesItselfOnEitherStart) {
    // The refused start goes first: it does not reach the loop, so idleCalls is still 0 and the
    // second Run can call its lambda.
    p.desktop.otherInstanceRunning = true;
    Run();
    EXPECT_EQ(p.desktop.programName, "Zentil") << "named before the second copy's box";
    p.desktop.otherInstanceRunning = false;
    // Without this the second check could pass on the name left by the first start.
    p.desktop.programName.clear();
    std::string nameAtCreation;
    Run([&] { nameAtCreation = p.desktop.programName; });
    EXPECT_EQ(nameAtCreation, "Zentil") << "named on an ordinary start";
}

TEST_F(Startup, ASecondCopyWithoutSettingsFileCreatesNone) {
    p.desktop.otherInstanceRunning = true;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(SettingsFileText(), "");
}

TEST_F(Startup, ARefusedTimerIsReportedAndEndsWithoutSavingTheSettings) {
    p.desktop.refuseTimers = true;
    EXPECT_EQ(Run(), 0);
    ExpectOneBox("Too many clocks or timers!", MessageIcon::Warning, p.desktop.window.get());
    EXPECT_EQ(idleCalls, 0);
    // The window exists and owns the box, but this way out does not destroy it, unlike Exit.
    EXPECT_FALSE(p.desktop.window->destroyed);
    // Only the window rectangle was written, by the placement at creation.
    EXPECT_EQ(GetPrivateProfileInt("Window", "xWindowSize", -999, kSettingsFileName), 85);
    EXPECT_FALSE(SettingsFileComplete());
}

TEST_F(Startup, TheFirstTimeSampleIsTakenBeforeTheLoop) {
    p.clock.now = 1'700'000'123;
    std::time_t sampled = 0;
    int second = -1;
    Run([&] {
        sampled = tNow;
        // If no sample was taken ptmNow may be null; -1 then fails the check below instead of
        // crashing the test.
        second = ptmNow ? ptmNow->tm_sec : -1;
    });
    EXPECT_EQ(sampled, 1'700'000'123);
    EXPECT_EQ(second, 23);  // 1'700'000'100 is a whole minute in every zone with whole-minute offsets
}

// trayAdds counts attempts, not successes: in mode 1 without a tray the add is still tried once,
// but no icon appears and the window's shown flag stays false.
struct IconModeCase {
    const char* stored;  // Format/nIconDisplay in the file, nullptr for none
    bool trayAvailable;
    bool taskbarButton;
    int trayAdds;
    bool shownByStartup;
};

// Startup already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class StartupIconModes : public Startup, public testing::WithParamInterface<IconModeCase> {};

TEST_P(StartupIconModes, TaskBarButtonAndTrayIconFollowTheIconMode) {
    const IconModeCase& c = GetParam();
    if (c.stored) WriteSettingsFile(std::string("[Format]\nnIconDisplay=") + c.stored + "\n");
    p.desktop.trayAvailable = c.trayAvailable;
    bool trayDuringLoop = false;
    EXPECT_EQ(Run([&] { trayDuringLoop = p.desktop.trayIconShown; }), 0);
    EXPECT_EQ(p.desktop.lastTaskbarButton, c.taskbarButton);
    EXPECT_EQ(p.desktop.trayAdds, c.trayAdds);
    EXPECT_EQ(trayDuringLoop, c.trayAdds == 1 && c.trayAvailable);
    EXPECT_EQ(p.desktop.window->shown, c.shownByStartup);
    EXPECT_EQ(p.desktop.trayDeletes, 1) << "the removal runs in every mode";
    EXPECT_FALSE(p.desktop.trayIconShown);
    // The save at exit must not correct odd modes: 5 comes back as 5 and -1 as -1, while a missing
    // key would give -999. With no file, 0 is expected.
    EXPECT_EQ(GetPrivateProfileInt("Format", "nIconDisplay", -999, kSettingsFileName),
              c.stored ? std::atoi(c.stored) : 0)
        << "kept as read";
}

// No file behaves as mode 0: a task-bar button and no icon. The modes 2, 5 and -1 give neither
// button nor icon.
INSTANTIATE_TEST_SUITE_P(Modes, StartupIconModes,
                         testing::Values(IconModeCase{nullptr, true, true, 0, false},
                                         IconModeCase{"0", true, true, 0, false},
                                         IconModeCase{"1", true, false, 1, true},
                                         IconModeCase{"1", false, false, 1, false},
                                         IconModeCase{"2", true, false, 0, false},
                                         IconModeCase{"5", true, false, 0, false},
                                         IconModeCase{"-1", true, false, 0, false}));

}  // namespace
