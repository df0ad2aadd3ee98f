// The process-wide services of the window system, split by concern so that a
// test can replace each one with a scripted stand-in. The program logic
// reaches them only through the accessors at the bottom.
#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog/dialog.h"
#include "platform/window.h"

// The seconds source behind the C library's time(); localtime() stays the C
// library's own, with its one shared tm record.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::time_t Time() = 0;
    // Blocks the thread; whatever was drawn reaches the screen first.
    virtual void Sleep(int milliseconds) = 0;
};

enum class SoundMode { Once, Loop };

class Sound {
public:
    virtual ~Sound() = default;
    // Starts the file and returns at once; a new sound replaces the one playing.
    virtual void PlaySound(const std::string& file, SoundMode mode) = 0;
    virtual void StopSound() = 0;
};

struct MenuItem {
    const char* text;  // with '&' before the mnemonic; nullptr for a separator
    int id;
};
using Menu = std::vector<MenuItem>;

enum class MenuAlign { TopLeft, BottomRight };
enum class MessageIcon { None, Information, Warning, Error };

// The file-open chooser's request.
struct FileFilter {
    const char* name;     // "Wave Files (*.wav)"
    const char* pattern;  // "*.wav"
};
struct OpenFileRequest {
    std::vector<FileFilter> filters;
    int filterIndex = 0;          // the filter selected at first
    std::string initialFile;      // the name proposed at first: a full path, or a bare name
    std::string defaultExtension; // added, with a dot, to a chosen name that has none
    bool fileMustExist = true;    // only an existing file can be chosen
};

// The colour chooser's request.
struct ColorRequest {
    COLORREF initial = 0;  // the colour chosen at first
    std::array<COLORREF, 16> customColors{};  // offered beside the basic colours, for this run only
};

class Modal {
public:
    virtual ~Modal() = default;
    // Returns when closed; meanwhile every message of the thread is dispatched.
    // Texts are plain text, never markup. owner may be null.
    virtual void MessageBox(WindowHandle* owner, const std::string& text, const std::string& caption,
                            MessageIcon icon) = 0;
    // The box of an alarm or timer that rings: like MessageBox, but any open
    // one takes the user's close, the older ones too. `closed` runs once, as
    // the user closes it; a box closed while newer ones are open is gone at
    // once, and its call returns when those have ended.
    virtual void EventBox(WindowHandle* owner, const std::string& text, const std::string& caption,
                          MessageIcon icon, const std::function<void()>& closed) = 0;
    // A box that does not block: returns at once and runs no loop of its own.
    // One at most is shown; a later notice replaces the text and caption of
    // the one on the screen. Plain text, like MessageBox.
    virtual void ShowNotice(WindowHandle* owner, const std::string& text, const std::string& caption,
                            MessageIcon icon) = 0;
    // Runs the menu with the given corner at (x, y), screen pixels. The chosen
    // item reaches the owner later as WM_COMMAND; dismissing sends nothing.
    virtual void TrackPopupMenu(Window& owner, const Menu& menu, MenuAlign align, int x, int y) = 0;
    // The modal dialog built from the template (see DialogBoxParam, which
    // the program calls instead); returns the result given to EndDialog.
    virtual LRESULT RunDialog(const DialogTemplate& dialog, WindowHandle* owner, DlgProc proc,
                              LPARAM param) = 0;
    // The modal file-open chooser: the chosen file's full path, or nothing
    // when the user cancelled.
    virtual std::optional<std::string> ChooseOpenFile(WindowHandle* owner, const OpenFileRequest& request) = 0;
    // The modal colour chooser: the chosen colour, or nothing when the user
    // cancelled. Custom colours the user changes are not kept.
    virtual std::optional<COLORREF> ChooseColor(WindowHandle* owner, const ColorRequest& request) = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    // The program's name, before anything is shown: the clock window's title,
    // the tray icon's tip, and the name the window system and the sound
    // server know the program by.
    virtual void SetProgramName(const std::string& name) = 0;
    // False when another copy of the program holds the per-user lock.
    virtual bool AcquireSingleInstance() = 0;
    // Creates the clock window; WM_CREATE and the move and size messages it
    // causes are handled before this returns.
    virtual Window* CreateClockWindow(WndProc proc, bool taskbarButton) = 0;
    // Dispatches messages until PostQuitMessage; returns its exit code.
    virtual int RunMessageLoop() = 0;
    virtual void PostQuitMessage(int exitCode) = 0;

    virtual Rect GetWorkArea() = 0;
    virtual Point GetCursorPos() = 0;
    // True while the key or mouse button is down.
    virtual bool IsKeyDown(int virtualKey) = 0;
    // The font families the display offers, each name once; nothing when the
    // display gives no font information at all.
    virtual std::optional<std::vector<std::string>> FontFamilies() = 0;
    // The listed family (one of FontFamilies) that draws a face which is no
    // family itself, where the font system stands it in for the face (an
    // alias: "Times New Roman" drawn by a family of the same metrics); nothing
    // when the face comes out as the default that every unknown name gets.
    virtual std::optional<std::string> FamilyStandingFor(const std::string& face) = 0;

    // The icon in the desktop's tray; false when no tray is there yet, and the
    // icon then appears when one does. A tray host that draws the icon's menu
    // itself (a StatusNotifierItem host) is given menu, whose choices reach
    // window as WM_COMMAND, as from the window's own menu.
    virtual bool AddTrayIcon(Window& window, const Menu& menu) = 0;
    virtual bool DeleteTrayIcon(Window& window) = 0;
};

Clock& TheClock();
Sound& TheSound();
Modal& TheModal();
Desktop& TheDesktop();

// Installs an implementation; the caller keeps ownership.
void InstallClock(Clock* clock);
void InstallSound(Sound* sound);
void InstallModal(Modal* modal);
void InstallDesktop(Desktop* desktop);
