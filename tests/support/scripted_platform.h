// A scripted window system for tests: virtual seconds, recorded sounds,
// message boxes and menus that run a test-supplied nested loop, a window
// whose moves deliver their messages at once.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/scripted_dialog.h"

class ScriptedDesktop;

class ScriptedClock : public Clock {
public:
    std::time_t now = 0;
    // Runs inside Sleep, e.g. to look at the screen while it is blocked.
    std::function<void(int ms)> onSleep;

    std::time_t Time() override { return now; }
    void Sleep(int milliseconds) override;
};

class ScriptedSound : public Sound {
public:
    struct Call {
        enum Kind { Play, Stop } kind;
        std::string file;
        SoundMode mode;
        std::time_t at;  // virtual time of the call
    };
    std::vector<Call> calls;
    const ScriptedClock* clock = nullptr;

    void PlaySound(const std::string& file, SoundMode mode) override;
    void StopSound() override;
    // What plays now, going by the calls (a Once sound counts as playing until the next call).
    bool Playing() const;
};

class ScriptedModal : public Modal {
public:
    struct Box {
        WindowHandle* owner;
        std::string text, caption;
        MessageIcon icon;
        int depth;  // boxes open around it when it opened
    };
    struct MenuRun {
        Menu menu;
        MenuAlign align;
        int x, y;
    };
    std::vector<Box> boxes;  // message boxes and event boxes, in the order they opened
    std::vector<Box> notices;  // every ShowNotice, in order (depth: boxes open then)
    std::vector<MenuRun> menus;
    int openBoxes = 0;  // nested loops of boxes running now
    // Runs while the box is open (the nested loop); returning closes it.
    std::function<void(const Box&)> whileBoxOpen;
    // The command the user picks from a menu, 0 to dismiss it.
    std::function<int(const MenuRun&)> chooseFromMenu;
    // Runs while a dialog is open (its nested loop): the test works the
    // dialog and may let virtual time run. The dialog must be ended by then.
    std::function<void(ScriptedDialog&)> whileDialogOpen;
    std::vector<int> dialogsRun;  // template IDs, in the order they opened
    // The file the user picks in the chooser; nothing to cancel it.
    std::function<std::optional<std::string>(const OpenFileRequest&)> chooseFile;
    std::vector<OpenFileRequest> fileRequests;
    // The colour the user picks in the colour chooser; nothing to cancel it.
    std::function<std::optional<COLORREF>(const ColorRequest&)> chooseColor;
    std::vector<ColorRequest> colorRequests;

    void MessageBox(WindowHandle* owner, const std::string& text, const std::string& caption,
                    MessageIcon icon) override;
    // Runs whileBoxOpen like MessageBox; the box closes when that returns,
    // unless CloseBox closed it before.
    void EventBox(WindowHandle* owner, const std::string& text, const std::string& caption, MessageIcon icon,
                  const std::function<void()>& closed) override;
    // The user closes the event box boxes[i] now, also one under newer boxes,
    // whose call returns only when they have ended. False if it is not open.
    bool CloseBox(std::size_t i);
    // Indices into boxes of the event boxes open now, the oldest first.
    std::vector<std::size_t> OpenEventBoxes() const;
    void ShowNotice(WindowHandle* owner, const std::string& text, const std::string& caption,
                    MessageIcon icon) override;
    void TrackPopupMenu(Window& owner, const Menu& menu, MenuAlign align, int x, int y) override;
    LRESULT RunDialog(const DialogTemplate& dialog, WindowHandle* owner, DlgProc proc, LPARAM param) override;
    std::optional<std::string> ChooseOpenFile(WindowHandle* owner, const OpenFileRequest& request) override;
    std::optional<COLORREF> ChooseColor(WindowHandle* owner, const ColorRequest& request) override;

private:
    std::map<std::size_t, std::function<void()>> eventBoxClosed_;  // open event boxes: index -> callback
};

// Hands out surfaces for BeginPaint and GetDC; tests that draw supply one.
using SurfaceFactory = std::function<std::unique_ptr<Surface>()>;

class ScriptedWindow : public Window {
public:
    ScriptedWindow(ScriptedDesktop& desktop, WndProc proc) : desktop_(desktop), proc_(proc) {}

    Rect rect{};  // outer rectangle, screen pixels
    bool positionKnown = true;
    Band band = Band::TopMost;
    bool resizable = true;
    bool hasRegion = false;
    int regionCx = 0, regionCy = 0;
    bool taskbarButton = true;
    bool destroyed = false;
    bool shown = false;
    COLORREF background = 0xffffff;
    std::function<COLORREF(COLORREF)> nearestColor = [](COLORREF c) { return c; };
    int invalidations = 0;
    int foregrounds = 0;
    std::map<int, int> timers;  // id -> period
    bool refuseTimers = false;
    SurfaceFactory surfaces;
    std::vector<unsigned> received;  // every message the procedure was given

    LRESULT SendMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    void PostMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;
    void SetWindowPos(Band band, int x, int y, int cx, int cy) override;
    void MoveWindow(int x, int y, int cx, int cy) override;
    // Unknown, the position is reported as 0,0, as a Wayland platform does.
    Rect GetWindowRect() const override { return positionKnown ? rect : Rect{0, 0, rect.Width(), rect.Height()}; }
    bool KnowsPosition() const override { return positionKnown; }
    Point ClientToScreen(Point client) const override { return {client.x + rect.left, client.y + rect.top}; }
    void SetSizingFrame(bool r) override { resizable = r; }
    void SetEllipticRegion(int cx, int cy) override;
    void ClearRegion() override { hasRegion = false; }
    void SetTaskbarButton(bool s) override { taskbarButton = s; }
    void SetBackgroundColor(COLORREF c) override { background = c; }
    COLORREF GetNearestColor(COLORREF c) const override { return nearestColor(c); }
    void InvalidateRect() override { ++invalidations; }
    void ShowNoActivate() override { shown = true; }
    void UpdateWindow() override {}
    void SetForegroundWindow() override { ++foregrounds; }
    void DestroyWindow() override;
    std::unique_ptr<Surface> BeginPaint() override;
    std::unique_ptr<Surface> GetDC() override;
    bool SetTimer(int id, int periodMs) override;
    void KillTimer(int id) override { timers.erase(id); }
    // Time passing for one timer: its WM_TIMER until the procedure kills it,
    // at most 100 of them; returns how many came.
    int RunTimerUntilKilled(int id);

private:
    void Place(int x, int y, int cx, int cy);
    ScriptedDesktop& desktop_;
    WndProc proc_;
};

class ScriptedDesktop : public Desktop {
public:
    struct Posted {
        Window* window;
        unsigned message;
        WPARAM wParam;
        LPARAM lParam;
    };
    bool otherInstanceRunning = false;
    bool refuseTimers = false;  // handed to the window it creates
    bool positionKnown = true;  // likewise
    Rect workArea{0, 0, 1024, 740};
    Point cursor{};
    std::map<int, bool> keysDown;
    bool trayAvailable = true;
    int trayAdds = 0, trayDeletes = 0;
    bool trayIconShown = false;
    bool lastTaskbarButton = true;
    std::unique_ptr<ScriptedWindow> window;
    std::deque<Posted> queue;
    bool quit = false;
    int exitCode = 0;
    // Called whenever the message loop finds its queue empty; returning false
    // ends the loop as if it had stalled (RunMessageLoop then returns -1).
    std::function<bool()> idle;
    SurfaceFactory surfaces;

    std::string programName;  // as set by the program
    void SetProgramName(const std::string& name) override { programName = name; }
    bool AcquireSingleInstance() override { return !otherInstanceRunning; }
    Window* CreateClockWindow(WndProc proc, bool taskbarButton) override;
    int RunMessageLoop() override;
    void PostQuitMessage(int code) override;
    Rect GetWorkArea() override { return workArea; }
    Point GetCursorPos() override { return cursor; }
    bool IsKeyDown(int vk) override;
    // What the display offers; nothing for a display without font information.
    std::optional<std::vector<std::string>> fontFamilies = std::vector<std::string>{};
    std::optional<std::vector<std::string>> FontFamilies() override { return fontFamilies; }
    // The families the font system stands in for faces that are no family: face -> family.
    std::map<std::string, std::string> familyAliases;
    std::optional<std::string> FamilyStandingFor(const std::string& face) override;
    Menu trayMenu;  // as given to the last add
    bool AddTrayIcon(Window& window, const Menu& menu) override;
    bool DeleteTrayIcon(Window& window) override;
    // Delivers every queued message now.
    void DispatchPending();
};

// Owns one of each scripted service and installs them for its lifetime.
struct ScriptedPlatform {
    ScriptedClock clock;
    ScriptedSound sound;
    ScriptedModal modal;
    ScriptedDesktop desktop;
    ScriptedPlatform();
    ~ScriptedPlatform();
    ScriptedPlatform(const ScriptedPlatform&) = delete;
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;
};
