/*
 * Maps a menu identifier to the action behind it: closing the clock, showing the About box or
 * opening one of the dialogs. ClockWndProc calls it for menu and system commands alike and relies
 * on the result to know whether default handling is still due.
 */
#include "app/commands.h"

#include "dialogs/color_dialog.h"
#include "dialogs/style_dialog.h"
#include "events/alarm_dialog.h"
#include "events/signal_dialog.h"
#include "events/timer_dialog.h"
#include "platform/platform.h"
#include "res/context_menu.h"

const char* AboutText() {
    return "Zentil Version " ZENTIL_VERSION "\n"
           "\n"
           "A desktop clock with timers, alarms and time signals.\n"
           "Made by the Zentil developers.";
}

bool RunMenuCommand(Window& window, WPARAM command) {
    switch (command) {
    case IDM_EXIT:
        // Exit takes the same way out as the end of a session, through WM_CLOSE, so the settings
        // are saved in WM_DESTROY.
        window.SendMessage(WM_CLOSE, 0, 0);
        return true;
    case IDM_ABOUT:
        TheModal().MessageBox(&window, AboutText(), "Zentil", MessageIcon::Information);
        return true;
    case IDM_TIMER:
        OpenTimerDialog(window);
        return true;
    case IDM_STYLE:
        OpenStyleDialog(window);
        return true;
    case IDM_COLOR:
        OpenColorDialog(window);
        return true;
    case IDM_ALARM:
        OpenAlarmDialog(window);
        return true;
    case IDM_SIGNAL:
        OpenSignalDialog(window);
        return true;
    default:
        // Makes ClockWndProc pass the message on to DefWindowProc.
        return false;
    }
}
