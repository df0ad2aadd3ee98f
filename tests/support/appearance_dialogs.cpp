/*
 * Creates the clock window on the scripted platform and opens its dialogs through menu commands.
 * Each opener first files its script under a template ID, then runs the command or presses the
 * buttons that lead there; the handler set by the constructor looks up the script as each dialog
 * opens. Scripts stay filed until another replaces them.
 */
#include "support/appearance_dialogs.h"

#include <gtest/gtest.h>

#include "app/clock_window.h"
#include "app/commands.h"
#include "config/settings_file.h"
#include "res/context_menu.h"
#include "support/clean_start.h"

AppearanceDialogs::AppearanceDialogs(const std::string& settingsFile) {
    CleanStart();
    if (!settingsFile.empty()) WriteSettingsFile(settingsFile);
    ReadIconDisplay();  // as start-up reads it, before the window
    hwndMain = TheDesktop().CreateClockWindow(ClockWndProc, true);
    clock = p.desktop.window.get();
    // The handler keeps a pointer to this object, which must therefore stay where it was
    // constructed.
    p.modal.whileDialogOpen = [this](ScriptedDialog& dialog) {
        const auto script = scripts.find(dialog.dialogTemplate.id);
        if (script != scripts.end()) script->second(dialog);
    };
}

void AppearanceDialogs::OpenStyle(const Script& script) {
    scripts[116] = script;
    ASSERT_TRUE(RunMenuCommand(*clock, IDM_STYLE));
}

void AppearanceDialogs::OpenAnalogClock(const Script& script) {
    scripts[119] = script;
    OpenStyle([](ScriptedDialog& style) {
        style.Click(1136);
        style.Click(IDOK);
    });
}

void AppearanceDialogs::OpenDate(const Script& script) {
    scripts[120] = script;
    OpenStyle([](ScriptedDialog& style) {
        style.Click(1135);
        style.Click(IDOK);
    });
}

void AppearanceDialogs::OpenColor(const Script& script) {
    scripts[107] = script;
    ASSERT_TRUE(RunMenuCommand(*clock, IDM_COLOR));
}

void AppearanceDialogs::OpenFontFromStyle(const Script& script) {
    scripts[104] = script;
    OpenStyle([](ScriptedDialog& style) {
        style.Click(1161);
        style.Click(IDOK);
    });
}

void AppearanceDialogs::OpenFontFromAnalogClock(const Script& script) {
    scripts[104] = script;
    // Two levels deep: this script is itself opened by the one that OpenAnalogClock gives the
    // Style dialog.
    OpenAnalogClock([](ScriptedDialog& analog) {
        analog.Click(1161);
        analog.Click(IDOK);
    });
}
