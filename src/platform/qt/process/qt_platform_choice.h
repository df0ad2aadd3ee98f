// On Wayland a client cannot place its own window, and the clock's placement
// and escape move depend on that. So when a Wayland session also offers X11
// (XWayland), the clock asks Qt for its xcb platform; a session with Wayland
// alone gets Qt's wayland platform (Qt would try X11 there unless the session
// type is set). The user's own QT_QPA_PLATFORM always stands.
#pragma once

#include <string>

// The platform to ask for from the session's variables (null when unset), or
// an empty string to leave the choice to Qt.
std::string PreferredQtPlatform(const char* qpaPlatform, const char* waylandDisplay, const char* sessionType,
                                const char* x11Display);
// Applies the preference to this process; call before the QApplication exists.
void ChooseQtPlatform();

// Qt aborts when it cannot open its platform, so start-up asks first whether
// there is anything to open: QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY set,
// or -platform or -display among the arguments (a platform the user names is
// taken on trust).
bool DisplayAvailable(int argc, char** argv);

// The platform Qt is asked for: the -platform argument, else QT_QPA_PLATFORM;
// "" for Qt's default.
std::string RequestedQtPlatform(int argc, char** argv);
