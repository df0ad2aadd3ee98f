// The clock window on the scripted platform, created from a settings file,
// with the Style and Color dialogs opened from its menu. Each dialog that opens (the
// Style dialog and those it leads to) is worked by the script for its
// template; a script must close its dialog.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "support/scripted_platform.h"

struct AppearanceDialogs {
    using Script = std::function<void(ScriptedDialog&)>;

    // Starts from nothing, writes settingsFile and creates the clock window.
    explicit AppearanceDialogs(const std::string& settingsFile = "");

    // The Style dialog from the menu, worked by script.
    void OpenStyle(const Script& script);
    // The Analog clock (or Date) dialog through the Style dialog's button;
    // the Style dialog is closed with OK afterwards.
    void OpenAnalogClock(const Script& script);
    void OpenDate(const Script& script);
    // The Font dialog through the Style dialog's (or the Analog clock
    // dialog's) "&Font..." button; the dialogs that led to it are closed with OK.
    void OpenFontFromStyle(const Script& script);
    void OpenFontFromAnalogClock(const Script& script);
    // The Color dialog from the menu.
    void OpenColor(const Script& script);

    ScriptedPlatform p;
    ScriptedWindow* clock = nullptr;
    std::map<int, Script> scripts;  // by template ID
};
