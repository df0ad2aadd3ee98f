// The clock window's procedure on the scripted platform: creation and
// destruction with the settings file, the move and size sequences, paint,
// the drag rule, the context menu and the command dispatch.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <sys/stat.h>

#include "app/clock_window.h"
#include "app/placement.h"
#include "config/settings.h"
#include "config/settings_file.h"
#include "events/tick_state.h"
#include "face/layout.h"
#include "platform/profile/profile.h"
#include "res/context_menu.h"
#include "support/clean_start.h"
#include "support/print_types.h"
#include "support/recording_surface.h"
#include "support/scripted_platform.h"
#include "support/tm_record.h"

namespace {

// Reads the file and not Settings, so a check sees what was really written. A missing key gives
// -999, which keeps it apart from a stored 0.
int StoredInt(const char* section, const char* key) {
    return GetPrivateProfileInt(section, key, -999, kSettingsFileName);
}

// The rectangle's writes that a burst of moves left for the timer.
void WriteWaitingRect(ScriptedWindow& w) { w.RunTimerUntilKilled(kRectWriteTimer); }

class ClockWindow : public testing::Test {
protected:
    // The member p is constructed before SetUp runs, so the scripted services are already
    // installed when CleanStart is called.
    void SetUp() override { CleanStart(); }

    // The window gets its creation messages inside CreateClockWindow, before hwndMain is assigned.
    // A settings file, a work area or a refusal of timers must therefore be in place before this
    // call. The desktop owns the window, so the reference is good as long as p keeps it.
    ScriptedWindow& Create() {
        hwndMain = TheDesktop().CreateClockWindow(ClockWndProc, true);
        return *p.desktop.window;
    }

    ScriptedPlatform p;
};

// The stored origin 2000,2000 lies outside the work area of 1024 by 740. The window is pulled in
// to its lower right corner: 1024 - 85 = 939 and 740 - 120 = 620. The corrected origin goes back
// to the file during creation, without waiting for the timer.
TEST_F(ClockWindow, CreationPlacesTheWindowFromTheFileAndWritesItsRectangle) {
    WriteSettingsFile("[Window]\nxWindowOrg=2000\nyWindowOrg=2000\nxWindowSize=85\nyWindowSize=120\n"
                      "[Format]\nfTopMost=0\n[Color]\nnColorBack=0x00336699\n");
    ScriptedWindow& w = Create();
    EXPECT_EQ(w.rect, (Rect{939, 620, 1024, 740}));
    EXPECT_EQ(w.band, Band::NotTopMost);
    EXPECT_EQ(w.background, COLORREF{0x336699});
    EXPECT_FALSE(w.hasRegion);
    EXPECT_EQ(StoredInt("Window", "xWindowOrg"), 939);
    EXPECT_EQ(StoredInt("Window", "yWindowOrg"), 620);
    EXPECT_EQ(cxClient, 85);
    EXPECT_EQ(cyClient, 120);
    ASSERT_GE(w.received.size(), 3u);
    EXPECT_EQ(w.received[0], unsigned{WM_CREATE});
    EXPECT_EQ(w.received[1], unsigned{WM_MOVE});
    EXPECT_EQ(w.received[2], unsigned{WM_SIZE});
}

// The ellipse belongs to one size, 100 by 140 here, and the sizing frame is gone with it.
TEST_F(ClockWindow, ARoundWindowGetsTheEllipseOfItsSize) {
    WriteSettingsFile("[Window]\nxWindowSize=100\nyWindowSize=140\nfRoundWindow=1\n");
    ScriptedWindow& w = Create();
    EXPECT_TRUE(w.hasRegion);
    EXPECT_EQ(w.regionCx, 100);
    EXPECT_EQ(w.regionCy, 140);
    EXPECT_FALSE(w.resizable);
}

// WM_CLOSE has to lead through the whole end of the program: save, kill the timers, destroy, quit.
// The icon setting reads 0 here because it was written; had the save left the key out, StoredInt
// would give -999.
TEST_F(ClockWindow, DestructionSavesEverySettingKillsTheTimerAndQuitsWithZero) {
    ScriptedWindow& w = Create();
    w.SetTimer(1, 165);
    w.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_TRUE(w.destroyed);
    EXPECT_TRUE(w.timers.empty());
    EXPECT_TRUE(p.desktop.quit);
    EXPECT_EQ(p.desktop.exitCode, 0);
    EXPECT_TRUE(SettingsFileComplete());
    EXPECT_EQ(StoredInt("Format", "nIconDisplay"), 0);
}

// The answer 1 lets the session end, after which the process may get no more time. The save and
// the destruction must be finished when SendMessage returns.
TEST_F(ClockWindow, EndOfSessionClosesTheWindowBeforeAnswering) {
    ScriptedWindow& w = Create();
    EXPECT_EQ(w.SendMessage(WM_QUERYENDSESSION, 0, 0), 1);
    EXPECT_TRUE(w.destroyed);
    EXPECT_TRUE(p.desktop.quit);
    EXPECT_TRUE(SettingsFileComplete());
}

// The new bottom edge would be 600 + 200 = 800, below the work area's 740, so the top moves up to
// 740 - 200 = 540. The height stays as the user made it, and the file must hold the corrected top.
TEST_F(ClockWindow, AResizeSavesTheRectangleAndPullsTheWindowBackUp) {
    ScriptedWindow& w = Create();
    w.MoveWindow(300, 600, 85, 200);
    // A rectangle changed within the write period waits for the timer, so the file is read after
    // the timer has run out.
    WriteWaitingRect(w);
    EXPECT_EQ(w.rect, (Rect{300, 540, 385, 740}));
    EXPECT_EQ(StoredInt("Window", "yWindowOrg"), 540);
    EXPECT_EQ(StoredInt("Window", "yWindowSize"), 200);
    EXPECT_EQ(cyClient, 200);
}

TEST_F(ClockWindow, ASizeTheWindowManagerImposesFillsTheFaceButIsNotSaved) {
    WriteSettingsFile("[Window]\nxWindowOrg=200\nyWindowOrg=150\nxWindowSize=85\nyWindowSize=127\n");
    ScriptedWindow& w = Create();
    // Setting rect directly sends no message, unlike MoveWindow. The WM_SIZE below then carries
    // SIZE_MAXIMIZED, which is what tells this size from one the user chose. Its height is that of
    // the rectangle, 736 - 23 = 713.
    w.rect = {0, 23, 1020, 736};  // tiled
    w.SendMessage(WM_SIZE, SIZE_MAXIMIZED, MakeLParam(1020, 713));
    WriteWaitingRect(w);
    EXPECT_EQ(cxClient, 1020);
    EXPECT_EQ(cyClient, 713);
    EXPECT_EQ(w.rect, (Rect{0, 23, 1020, 736})) << "the window manager's size is not fought";
    EXPECT_EQ(Settings.xWindowSize, 85);
    EXPECT_EQ(Settings.yWindowSize, 127);
    // The save at the end must write the remembered rectangle too; taking the window's present one
    // would store the tiled size after all.
    w.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(StoredInt("Window", "xWindowOrg"), 200);
    EXPECT_EQ(StoredInt("Window", "yWindowOrg"), 150);
    EXPECT_EQ(StoredInt("Window", "xWindowSize"), 85);
    EXPECT_EQ(StoredInt("Window", "yWindowSize"), 127);
}

TEST_F(ClockWindow, AMoveSavesTheNewPosition) {
    ScriptedWindow& w = Create();
    w.MoveWindow(412, 230, 85, 120);
    WriteWaitingRect(w);
    EXPECT_EQ(StoredInt("Window", "xWindowOrg"), 412);
    EXPECT_EQ(StoredInt("Window", "yWindowOrg"), 230);
    EXPECT_EQ(Settings.xWindowOrg, 412);
}

// A drag brings a move event every few milliseconds. The file follows the
// window a period behind at most, written once a period instead of at every
// event, and the end of the session in the middle of a drag still saves
// where the window is.
TEST_F(ClockWindow, ADragWritesTheRectangleOnceAPeriodAndTheLastPlaceAtItsEnd) {
    ScriptedWindow& w = Create();
    // Runs the timer until the procedure kills it, so that the drag begins in a quiet spell and
    // its first move is written at once.
    WriteWaitingRect(w);  // start-up's own
    struct stat file {};
    // Counts writes by the file's inode number, which changes when a write puts a new file in
    // place of the old one. Comparing contents would miss a write of the same values.
    const auto fileIdentity = [&] {
        ::stat(SettingsFilePath().c_str(), &file);
        return file.st_ino;
    };
    // 60 moves a second, the timer at every 18th (300 ms).
    int writes = 0;
    auto identity = fileIdentity();
    const auto move = [&](int step) {
        w.MoveWindow(100 + step, 100, 85, 120);
        // Steps 17, 35 and 53 carry the timer message, 18 moves at 60 a second being 300 ms. With
        // the write at step 0 that makes the four writes expected below, and the last of them
        // holds 100 + 53 = 153.
        if (step % 18 == 17) w.SendMessage(WM_TIMER, kRectWriteTimer, 0);
        if (fileIdentity() != identity) ++writes;
        identity = fileIdentity();
    };
    move(0);
    EXPECT_EQ(writes, 1) << "the first move after a quiet spell is written at once";
    EXPECT_EQ(StoredInt("Window", "xWindowOrg"), 100);
    for (int step = 1; step < 60; ++step) move(step);
    EXPECT_EQ(writes, 4) << "one a period";
    EXPECT_EQ(StoredInt("Window", "xWindowOrg"), 100 + 53) << "the place of the last period";
    // Steps 54 to 59 are still waiting here. The first message writes 159; the second finds
    // nothing new and kills the timer, which ends the period.
    EXPECT_EQ(w.RunTimerUntilKilled(kRectWriteTimer), 2) << "the last place, then a quiet period";
    EXPECT_EQ(StoredInt("Window", "xWindowOrg"), 159);

    // The session ends in the middle of the next drag, between two writes.
    for (int step = 0; step < 10; ++step) move(200 + step);
    // The steps 200 to 209 leave remainders 2 to 11 by 18, so no timer message falls among them.
    // The first is written at once and the last, at 309, still waits. Without this check the test
    // could pass with nothing left to save.
    ASSERT_NE(StoredInt("Window", "xWindowOrg"), 309);
    w.SendMessage(WM_QUERYENDSESSION, 0, 0);
    EXPECT_EQ(StoredInt("Window", "xWindowOrg"), 309);
    EXPECT_EQ(w.timers.count(kRectWriteTimer), 0u);
}

// With no timer to bring a later write, a delayed rectangle would stay unsaved. Each move is
// therefore read back at once, without WriteWaitingRect. The refusal must be set before Create,
// which hands it to the window.
TEST_F(ClockWindow, WithoutATimerEveryMoveIsWrittenAtOnce) {
    p.desktop.refuseTimers = true;
    ScriptedWindow& w = Create();
    for (int x = 100; x < 105; ++x) {
        w.MoveWindow(x, 100, 85, 120);
        EXPECT_EQ(StoredInt("Window", "xWindowOrg"), x);
    }
}

TEST_F(ClockWindow, WhereThePositionIsUnknownTheStoredOneIsKept) {
    // A Wayland compositor tells the window nothing of its place; the 0,0
    // reported instead must never reach the file.
    WriteSettingsFile("[Window]\nxWindowOrg=200\nyWindowOrg=150\nxWindowSize=85\nyWindowSize=120\n"
                      "[Format]\nnWindowMove=1\n");
    p.desktop.positionKnown = false;
    ScriptedWindow& w = Create();
    // Reads the four stored numbers into a Rect for one comparison; the last two are the width and
    // height, not the right and bottom edges.
    const auto stored = [] {
        return Rect{StoredInt("Window", "xWindowOrg"), StoredInt("Window", "yWindowOrg"),
                    StoredInt("Window", "xWindowSize"), StoredInt("Window", "yWindowSize")};
    };
    EXPECT_EQ(stored(), (Rect{200, 150, 85, 120})) << "created";

    w.SendMessage(WM_MOUSEMOVE, 0, 0);
    EXPECT_EQ(stored(), (Rect{200, 150, 85, 120})) << "a window that cannot be moved does not escape";

    w.MoveWindow(0, 0, 95, 140);  // the user drags the sizing frame
    WriteWaitingRect(w);
    EXPECT_EQ(stored(), (Rect{200, 150, 95, 140})) << "the size is known and saved";

    // A compositor's tile, taller than the room below the stored top: the
    // clamp after a resize would move a known position up; an unknown one stays.
    w.MoveWindow(0, 0, 504, 740);
    // The stored top plus the new height is 150 + 740 = 890, past the work area's 740, so the
    // clamp would store 0. The timer was killed above, which makes this the first write after a
    // quiet spell, and the file can be read at once.
    EXPECT_EQ(stored(), (Rect{200, 150, 504, 740})) << "a resize keeps the stored position as it is";
    EXPECT_EQ(Settings.yWindowOrg, 150);
    w.MoveWindow(0, 0, 95, 140);

    // The size set just before is still inside the write period, so this close is what brings 95
    // by 140 into the file.
    w.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(stored(), (Rect{200, 150, 95, 140})) << "the save at the end";
}

TEST_F(ClockWindow, PaintDrawsTheLatestSampleAndRecordsWhatItDrew) {
    std::vector<RecordingSurface*> painted;
    p.desktop.surfaces = [&]() -> std::unique_ptr<Surface> {
        auto surface = std::make_unique<RecordingSurface>();
        // BeginPaint gives the surface to its caller, so a pointer kept here is good during the
        // paint alone. The test counts the pointers and does not follow them.
        painted.push_back(surface.get());
        return surface;
    };
    ScriptedWindow& w = Create();
    tNow = 1'700'000'123;
    ptmNow = std::localtime(&tNow);
    // A copy, because ptmNow points to the record that localtime shares between calls, and a later
    // call would change the expected values too.
    const std::tm sample = *ptmNow;
    EXPECT_EQ(w.SendMessage(WM_PAINT, 0, 0), 0);
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(nLastSec, sample.tm_sec);
    EXPECT_EQ(nLastMin, sample.tm_min);
    EXPECT_EQ(nLastHour, sample.tm_hour);
}

TEST_F(ClockWindow, APaintBeforeTheFirstSampleDrawsNothing) {
    ScriptedWindow& w = Create();
    // No time has the second -7, so finding it unchanged shows that the paint recorded nothing.
    // The null sample must not be followed either.
    nLastSec = -7;
    ptmNow = nullptr;
    EXPECT_EQ(w.SendMessage(WM_PAINT, 0, 0), 0);
    EXPECT_EQ(nLastSec, -7);
}

// What a screen reader is told of the window: the lines a full paint would
// draw, top to bottom, from the same sample.
struct ReadoutCase {
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores
    // alone.
    const char* name;
    const char* format;  // the [Format] keys
    int timerRunning;     // of timer 2, the shown one
    const char* told;
};

class ClockWindowReadout : public ClockWindow, public testing::WithParamInterface<ReadoutCase> {};

// The countdown takes the place of the date line: with timer 2 running, 3725 seconds are 1 hour, 2
// minutes and 5 seconds, told as -1:02:05. With the digital date off there is no such line, even
// while the timer runs, as the case of the hands alone shows.
TEST_P(ClockWindowReadout, TellsTheShownLinesOfTheLatestSample) {
    const ReadoutCase& c = GetParam();
    WriteSettingsFile(std::string("[Format]\n") + c.format);
    ScriptedWindow& w = Create();
    std::tm sample = TmRecord(1997, 9, 8, 1, 21, 5, 7);
    ptmNow = &sample;
    nTimerShown = 2;
    fTimerRunning[2] = c.timerRunning;
    nTimerRemain[2] = 3725;
    // The procedure writes its answer through the pointer in lParam. The text set here tells an
    // empty answer from one that was not given.
    std::string told = "left alone";
    EXPECT_EQ(w.SendMessage(WM_GETOBJECT, 0, reinterpret_cast<LPARAM>(&told)), 1);
    EXPECT_EQ(told, c.told);
}

// With the digital time off but the hands shown, the time is still told, and fSecAnalog instead of
// fSecDigital decides about its seconds. With neither shown, the time line is left out.
INSTANTIATE_TEST_SUITE_P(
    , ClockWindowReadout,
    testing::Values(
        ReadoutCase{"all", "fSecDigital=1\n", 0, "9-08 Mo\n21:05:07\n"},
        ReadoutCase{"countdown", "fSecDigital=1\n", 1, "Timer 2: -1:02:05\n21:05:07\n"},
        ReadoutCase{"twelve_hours", "f12h=1\nfSecDigital=0\n", 0, "9-08 Mo\n9:05 PM\n"},
        ReadoutCase{"hands_alone", "fDigitalDate=0\nfDigitalTime=0\nfSecAnalog=0\n", 1, "21:05\n"},
        ReadoutCase{"hands_with_seconds", "fDigitalDate=0\nfDigitalTime=0\nfSecAnalog=1\n", 0, "21:05:07\n"},
        ReadoutCase{"date_alone", "fDigitalTime=0\nfAnalogTime=0\n", 0, "9-08 Mo\n"},
        ReadoutCase{"nothing", "fDigitalDate=0\nfDigitalTime=0\nfAnalogTime=0\n", 1, ""}),
    [](const testing::TestParamInfo<ReadoutCase>& info) { return std::string(info.param.name); });

// Having no sample still counts as an answer: the result is 1 and the string is emptied, so the
// caller does not keep an old text.
TEST_F(ClockWindow, BeforeTheFirstSampleNothingIsTold) {
    ScriptedWindow& w = Create();
    ptmNow = nullptr;
    std::string told = "left alone";
    EXPECT_EQ(w.SendMessage(WM_GETOBJECT, 0, reinterpret_cast<LPARAM>(&told)), 1);
    EXPECT_EQ(told, "");
}

// HTCAPTION makes the window system treat the face as a title bar and drag the window. It is
// answered while the left button is down; otherwise HTCLIENT keeps the mouse messages coming to
// the client area.
TEST_F(ClockWindow, TheLeftButtonOnTheFaceDragsTheWindow) {
    ScriptedWindow& w = Create();
    EXPECT_EQ(w.SendMessage(WM_NCHITTEST, 0, MakeLParam(20, 20)), HTCLIENT);
    p.desktop.keysDown[VK_LBUTTON] = true;
    EXPECT_EQ(w.SendMessage(WM_NCHITTEST, 0, MakeLParam(20, 20)), HTCAPTION);
}

TEST_F(ClockWindow, TheMinimumTrackSizeFollowsTheShownComponents) {
    WriteSettingsFile("[Format]\nfAnalogTime=1\nfDigitalDate=1\nfDigitalTime=1\n");
    ScriptedWindow& w = Create();
    MinMaxInfo info{};
    EXPECT_EQ(w.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info)), 0);
    EXPECT_EQ(info.ptMinTrackSize.x, 30);
    EXPECT_EQ(info.ptMinTrackSize.y, 45);
    // Changing the setting is enough, since the minimum is worked out anew at each request.
    // Without the hands the height falls from 45 to 15, so the face accounts for 30 of it.
    Settings.fAnalogTime = 0;
    w.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.y, 15);
}

TEST_F(ClockWindow, TheContextMenuHoldsMenu109) {
    const Menu expected = {{"&Timer...", 40002}, {"&Alarm...", 40003}, {"&Signal...", 40004},
                           {nullptr, 0},         {"S&tyle...", 40013}, {"&Color...", 40008},
                           {nullptr, 0},         {"A&bout...", 40009}, {"E&xit", 40011}};
    const Menu& menu = ContextMenu();
    // Must stop the test on a difference, as the loop below indexes both menus by the size of one.
    ASSERT_EQ(menu.size(), expected.size());
    for (std::size_t i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(menu[i].id, expected[i].id) << i;
        if (expected[i].text == nullptr) {
            EXPECT_EQ(menu[i].text, nullptr) << i;
        } else {
            ASSERT_NE(menu[i].text, nullptr) << i;
            EXPECT_STREQ(menu[i].text, expected[i].text) << i;
        }
    }
}

// The pointer comes in client coordinates and the menu wants screen ones: 300 + 10 = 310 and 200 -
// 5 = 195. The negative y checks that the packed halves are read as signed 16-bit numbers; read as
// unsigned, -5 would be 65531.
TEST_F(ClockWindow, TheRightButtonOpensTheMenuAtThePointerAndRepaintsAfterwards) {
    ScriptedWindow& w = Create();
    w.MoveWindow(300, 200, 85, 120);
    // Stays -1 if the menu callback does not run, which no count of invalidations equals.
    int invalidationsWhileOpen = -1;
    p.modal.chooseFromMenu = [&](const ScriptedModal::MenuRun&) {
        invalidationsWhileOpen = w.invalidations;
        return 0;
    };
    const int before = w.invalidations;
    EXPECT_EQ(w.SendMessage(WM_RBUTTONDOWN, 0, MakeLParam(10, -5)), 0);
    ASSERT_EQ(p.modal.menus.size(), 1u);
    EXPECT_EQ(p.modal.menus[0].align, MenuAlign::TopLeft);
    EXPECT_EQ(p.modal.menus[0].x, 310);
    EXPECT_EQ(p.modal.menus[0].y, 195);
    EXPECT_EQ(p.modal.menus[0].menu.size(), ContextMenu().size());
    EXPECT_EQ(invalidationsWhileOpen, before);
    EXPECT_EQ(w.invalidations, before + 1);
    EXPECT_TRUE(p.desktop.queue.empty()) << "dismissing sends nothing";
}

struct KeyCase {
    WPARAM key;
    bool shift;
    bool opensMenu;
};

class ClockWindowKeys : public ClockWindow, public testing::WithParamInterface<KeyCase> {};

// The menu needs both the key and Shift: F10 alone and Shift with F4 open none. A key has no
// pointer position, so the menu goes to client 0,0, which is 300,200 on the screen here.
TEST_P(ClockWindowKeys, ShiftF10OpensTheMenuAtTheClientCorner) {
    const KeyCase& c = GetParam();
    ScriptedWindow& w = Create();
    w.MoveWindow(300, 200, 85, 120);
    p.desktop.keysDown[VK_SHIFT] = c.shift;
    w.SendMessage(WM_SYSKEYDOWN, c.key, 0);
    ASSERT_EQ(p.modal.menus.size(), c.opensMenu ? 1u : 0u);
    if (c.opensMenu) {
        EXPECT_EQ(p.modal.menus[0].x, 300);
        EXPECT_EQ(p.modal.menus[0].y, 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, ClockWindowKeys,
                         testing::Values(KeyCase{VK_F10, true, true}, KeyCase{VK_F10, false, false},
                                         KeyCase{VK_F4, true, false}));

TEST_F(ClockWindow, ExitChosenFromTheMenuEndsTheProgram) {
    ScriptedWindow& w = Create();
    p.modal.chooseFromMenu = [](const ScriptedModal::MenuRun&) { return int{IDM_EXIT}; };
    w.SendMessage(WM_RBUTTONDOWN, 0, 0);
    EXPECT_FALSE(w.destroyed) << "the command arrives later, through the queue";
    p.desktop.DispatchPending();
    EXPECT_TRUE(w.destroyed);
    EXPECT_TRUE(p.desktop.quit);
    EXPECT_TRUE(SettingsFileComplete());
}

struct CommandCase {
    unsigned message;
    WPARAM command;
    bool closes;
};

class ClockWindowCommands : public ClockWindow, public testing::WithParamInterface<CommandCase> {};

// The command is compared as a whole. IDM_EXIT with bit 16 set has the same low 16 bits but must
// not close the window, so cutting wParam down to its low word would fail here.
TEST_P(ClockWindowCommands, OnlyTheWholeIdentifierOfExitCloses) {
    const CommandCase& c = GetParam();
    ScriptedWindow& w = Create();
    // The timer and style commands open dialogs, and a scripted dialog must be ended by the time
    // this callback returns.
    p.modal.whileDialogOpen = [](ScriptedDialog& dialog) { dialog.PressEsc(); };
    w.SendMessage(c.message, c.command, 0);
    EXPECT_EQ(w.destroyed, c.closes);
    EXPECT_TRUE(p.modal.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ClockWindowCommands,
    testing::Values(CommandCase{WM_COMMAND, IDM_EXIT, true}, CommandCase{WM_SYSCOMMAND, IDM_EXIT, true},
                    CommandCase{WM_COMMAND, IDM_EXIT | (1u << 16), false}, CommandCase{WM_COMMAND, 12345, false},
                    CommandCase{WM_SYSCOMMAND, 0xF060, false}, CommandCase{WM_COMMAND, IDM_TIMER, false},
                    CommandCase{WM_COMMAND, IDM_STYLE, false}));

TEST_F(ClockWindow, AboutNamesTheProgramAndItsVersion) {
    ScriptedWindow& w = Create();
    EXPECT_EQ(w.SendMessage(WM_COMMAND, IDM_ABOUT, 0), 0);
    ASSERT_EQ(p.modal.boxes.size(), 1u);
    const std::string& text = p.modal.boxes[0].text;
    EXPECT_EQ(text.substr(0, text.find('\n')), "Zentil Version 1.1.1.0");
    EXPECT_EQ(p.modal.boxes[0].caption, "Zentil");
    EXPECT_EQ(p.modal.boxes[0].owner, &w);
    EXPECT_FALSE(w.destroyed);
}

// In a tray message wParam is the icon and lParam the mouse message. The menu is requested through
// the queue, so none is open until the dispatch. Its lower right corner goes to the cursor, which
// lets it open up and to the left, away from the screen's edge.
TEST_F(ClockWindow, TheTrayIconsMenuRequestOpensMenu109AtTheCursor) {
    ScriptedWindow& w = Create();
    p.desktop.cursor = {1000, 730};
    w.SendMessage(WM_USER, 1, WM_RBUTTONDOWN);
    EXPECT_TRUE(p.modal.menus.empty());
    p.desktop.DispatchPending();
    ASSERT_EQ(p.modal.menus.size(), 1u);
    EXPECT_EQ(p.modal.menus[0].align, MenuAlign::BottomRight);
    EXPECT_EQ(p.modal.menus[0].menu.size(), ContextMenu().size());
}

// Timer 1 is the tick's, apart from kRectWriteTimer. The tick takes its sample from the scripted
// clock into tNow.
TEST_F(ClockWindow, TheTimerRunsTheTick) {
    ScriptedWindow& w = Create();
    p.clock.now = 1'700'000'000;
    EXPECT_EQ(w.SendMessage(WM_TIMER, 1, 0), 0);
    EXPECT_EQ(tNow, 1'700'000'000);
}

struct TinySizeCase {
    const char* name;
    const char* size;  // the Window keys' values, as a damaged file holds them
    // The stored origin lies far outside, so the window ends in the lower right corner: with the
    // minimum of 30 by 45 that is 1024 - 30 = 994 and 740 - 45 = 695.
    Rect expected;
};

class ClockWindowSize : public ClockWindow, public testing::WithParamInterface<TinySizeCase> {};

// A window of no size is never shown, and would be saved so again.
TEST_P(ClockWindowSize, AStoredSizeBelowTheMinimumTrackSizeShowsAndStoresTheMinimum) {
    const TinySizeCase& c = GetParam();
    WriteSettingsFile(std::string("[Window]\nxWindowOrg=2000\nyWindowOrg=2000\n") + c.size);
    ScriptedWindow& w = Create();
    EXPECT_EQ(w.rect, c.expected);
    EXPECT_EQ(StoredInt("Window", "xWindowOrg"), c.expected.left);
    EXPECT_EQ(StoredInt("Window", "yWindowOrg"), c.expected.top);
    EXPECT_EQ(StoredInt("Window", "xWindowSize"), c.expected.Width());
    EXPECT_EQ(StoredInt("Window", "yWindowSize"), c.expected.Height());
}

// Each side is raised by itself: a width of 10 becomes 30 while the height of 300 stays, giving
// the top 740 - 300 = 440. The face alone needs a height of 30, hence the top 710.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ClockWindowSize,
    testing::Values(TinySizeCase{"Zero", "xWindowSize=0\nyWindowSize=0\n", {994, 695, 1024, 740}},
                    TinySizeCase{"BelowZero", "xWindowSize=-100\nyWindowSize=-5\n", {994, 695, 1024, 740}},
                    TinySizeCase{"NotANumber", "xWindowSize=abc\nyWindowSize=abc\n", {994, 695, 1024, 740}},
                    TinySizeCase{"OneSideOnly", "xWindowSize=10\nyWindowSize=300\n", {994, 440, 1024, 740}},
                    TinySizeCase{"FaceOnlyHasALowerMinimum",
                                 "xWindowSize=0\nyWindowSize=0\n[Format]\nfDigitalDate=0\nfDigitalTime=0\n",
                                 {994, 710, 1024, 740}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PushCase {
    const char* name;
    Rect before, after;  // work areas
    Point held;          // where the clock was before the change
    Point pushed;        // where the window manager put it on the new screen
    Point expected;
};

class DisplayChange : public ClockWindow, public testing::WithParamInterface<PushCase> {};

// The window manager moves the window onto a shrunken screen before the
// display change reaches the clock; the move is saved like any other, but the
// rescale scales the place the clock held.
TEST_P(DisplayChange, ScalesThePlaceHeldBeforeTheWindowManagerPushedIt) {
    const PushCase& c = GetParam();
    p.desktop.workArea = c.before;
    WriteSettingsFile("[Window]\nxWindowOrg=" + std::to_string(c.held.x) + "\nyWindowOrg=" +
                      std::to_string(c.held.y) + "\nxWindowSize=85\nyWindowSize=120\n");
    ScriptedWindow& w = Create();
    ASSERT_EQ(w.rect, (Rect{c.held.x, c.held.y, c.held.x + 85, c.held.y + 120}));
    p.desktop.workArea = c.after;
    // Plays the window manager: the rectangle changes first, then the message tells of it. The
    // work area is already the new one, while WM_DISPLAYCHANGE is still to come, and that order is
    // the point of the test.
    w.rect = {c.pushed.x, c.pushed.y, c.pushed.x + 85, c.pushed.y + 120};
    w.SendMessage(WM_MOVE, 0, MakeLParam(c.pushed.x, c.pushed.y));
    WriteWaitingRect(w);
    EXPECT_EQ(StoredInt("Window", "xWindowOrg"), c.pushed.x) << "the push is saved";
    w.SendMessage(WM_DISPLAYCHANGE, 0, 0);
    WriteWaitingRect(w);
    EXPECT_EQ(w.rect, (Rect{c.expected.x, c.expected.y, c.expected.x + 85, c.expected.y + 120}));
    EXPECT_EQ(StoredInt("Window", "xWindowOrg"), c.expected.x);
    EXPECT_EQ(StoredInt("Window", "yWindowOrg"), c.expected.y);
    // The next change starts from where this one put the window.
    p.desktop.workArea = c.before;
    w.SendMessage(WM_DISPLAYCHANGE, 0, 0);
    // Rounding keeps the way back from being exact: 703 * 1024 / 800 is 899.84, not the 900 held
    // at first. The expected place is therefore computed from where the first change put the
    // window.
    const Point back = RescaleIntoWorkArea(c.expected, 85, 120, c.after, c.before, 0);
    EXPECT_EQ(w.rect.left, back.x);
    EXPECT_EQ(w.rect.top, back.y);
}

// The place is scaled by the ratio of the work areas and cut to whole pixels: 900 * 800 / 1024
// gives 703, and 600 * 600 / 768 gives 468. In the second case 700 * 640 / 800 = 560 would stick
// out, so it is held at 640 - 85 = 555.
INSTANTIATE_TEST_SUITE_P(
    Pushes, DisplayChange,
    testing::Values(PushCase{"ShrinkTo800x600", {0, 0, 1024, 768}, {0, 0, 800, 600}, {900, 600}, {715, 480}, {703, 468}},
                    PushCase{"ShrinkTo640x452", {0, 0, 800, 572}, {0, 0, 640, 452}, {700, 450}, {555, 332}, {555, 332}},
                    PushCase{"NoPushAtAll", {0, 0, 1024, 768}, {0, 0, 800, 600}, {300, 200}, {300, 200}, {234, 156}}),
    [](const auto& info) { return std::string(info.param.name); });

// The pointer sends the window to the mirrored place across the work area: 1024 - 900 - 85 = 39.
// Doubling the area's width then doubles the left edge to 78.
TEST_F(ClockWindow, MouseMovesAndDisplayChangesReachThePlacement) {
    WriteSettingsFile("[Window]\nxWindowOrg=900\nyWindowOrg=10\n[Format]\nnWindowMove=2\n");
    ScriptedWindow& w = Create();
    w.SendMessage(WM_MOUSEMOVE, MK_SHIFT, 0);
    EXPECT_EQ(w.rect.left, 900) << "Shift lets the pointer onto the window";
    w.SendMessage(WM_MOUSEMOVE, 0, 0);
    EXPECT_EQ(w.rect.left, 39);
    p.desktop.workArea = {0, 0, 2048, 740};
    w.SendMessage(WM_DISPLAYCHANGE, 0, 0);
    EXPECT_EQ(w.rect.left, 78);
}

}  // namespace
