/*
 * Brings the clock up and runs it until the message loop ends. A second instance, or a window that
 * gets no timer, shows a message box and returns before the loop.
 */
#include "app/startup.h"

#include <cstdio>

#include "app/clock_window.h"
#include "app/command_line.h"
#include "config/settings.h"
#include "config/settings_file.h"
#include "events/tick_state.h"
#include "platform/platform.h"
#include "res/context_menu.h"

namespace {

void ReportIgnored(int argc, char** argv) {
    for (const std::string& arg : ParseCommandLine(argc, argv).ignored)
        std::fprintf(stderr, "zentil: ignoring argument \"%s\"\n", arg.c_str());
}

}  // namespace

int ZentilMain(int argc, char** argv) {
    ReportIgnored(argc, argv);
    Desktop& desktop = TheDesktop();
    desktop.SetProgramName("Zentil");
    if (!desktop.AcquireSingleInstance()) {
        TheModal().MessageBox(nullptr, "Zentil is already running.", "Zentil", MessageIcon::Information);
        return 0;
    }
    // Comes before the window is created, because Settings.nIconDisplay decides on the task-bar
    // button there and on the tray icon below.
    ReadIconDisplay();
    // Icon mode 0 has a task-bar button; 1, 2 and any other value have none.
    hwndMain = desktop.CreateClockWindow(ClockWndProc, Settings.nIconDisplay == 0);
    if (!hwndMain->SetTimer(1, 165)) {
        TheModal().MessageBox(hwndMain, "Too many clocks or timers!", "Zentil", MessageIcon::Warning);
        return 0;
    }
    tNow = TheClock().Time();
    // std::localtime returns storage the library owns: ptmNow must not be freed, and a later
    // std::localtime call may overwrite it.
    ptmNow = std::localtime(&tNow);
    tLastTick = tNow;  // the first working tick covers the seconds from here
    if (Settings.nIconDisplay == 1 && desktop.AddTrayIcon(*hwndMain, ContextMenu())) {
        hwndMain->ShowNoActivate();
        hwndMain->UpdateWindow();
    }
    const int exitCode = desktop.RunMessageLoop();
    desktop.DeleteTrayIcon(*hwndMain);
    return exitCode;
}
