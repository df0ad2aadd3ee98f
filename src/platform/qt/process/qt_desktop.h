// The desktop on Qt: the single-instance lock, the clock window, the message
// loop, the work area, the pointer and the keys, and the end of the session.
#pragma once

#include <QObject>
#include <memory>

#include "platform/platform.h"
#include "platform/process/single_instance.h"
#include "platform/qt/process/qt_display_loss.h"
#include "platform/qt/process/qt_session_end.h"
#include "platform/qt/process/qt_tray.h"
#include "platform/qt/window/qt_window.h"

class QtDesktop final : public QObject, public Desktop {
    Q_OBJECT

public:
    QtDesktop();
    ~QtDesktop() override;

    void SetProgramName(const std::string& name) override;
    bool AcquireSingleInstance() override;
    Window* CreateClockWindow(WndProc proc, bool taskbarButton) override;
    int RunMessageLoop() override;
    void PostQuitMessage(int exitCode) override;

    Rect GetWorkArea() override;
    Point GetCursorPos() override;
    bool IsKeyDown(int virtualKey) override;
    std::optional<std::vector<std::string>> FontFamilies() override;
    std::optional<std::string> FamilyStandingFor(const std::string& face) override;

    bool AddTrayIcon(Window& window, const Menu& menu) override;
    bool DeleteTrayIcon(Window& window) override;

    // The clock window, or null before it is created.
    QtWindow* ClockWindow() const { return window_.get(); }

private:
    void EndSession();
    // A change of the primary screen's work area reaches the window as WM_DISPLAYCHANGE.
    void WatchWorkArea();
    void PostDisplayChange();

    SingleInstanceLock lock_;
    QtSessionEnd sessionEnd_;
    // The X server gone: saved and ended as at a log-out.
    QtDisplayLoss displayLoss_{[this] {
        EndSession();
        return exitCode_;
    }};
    QtTrayIcon tray_;
    std::unique_ptr<QtWindow> window_;
    QMetaObject::Connection workAreaWatch_;
    bool quit_ = false;
    int exitCode_ = 0;
};
