#include "platform/qt/process/qt_desktop.h"

#include <QApplication>
#include <QCursor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

#include "platform/dialog/font_families.h"
#include "platform/qt/process/qt_tick_trace.h"
#include "platform/qt/window/fc_face_match.h"
#include "platform/qt/window/qt_program_icon.h"
#include "platform/qt/window/qt_window.h"

QtDesktop::QtDesktop() {
    // The program ends through WM_DESTROY's quit message, never because Qt
    // saw its last window close.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(&sessionEnd_, &QtSessionEnd::ending, this, &QtDesktop::EndSession);
    WatchWorkArea();
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] {
        WatchWorkArea();
        PostDisplayChange();
    });
}

QtDesktop::~QtDesktop() = default;

// Qt's application name carries it to the window, the tray icon and the audio module.
void QtDesktop::SetProgramName(const std::string& name) {
    QCoreApplication::setApplicationName(QString::fromStdString(name));
}

bool QtDesktop::AcquireSingleInstance() { return lock_.Acquire(SingleInstanceLockPath()); }

Window* QtDesktop::CreateClockWindow(WndProc proc, bool taskbarButton) {
    window_ = std::make_unique<QtWindow>(proc);
    window_->setWindowTitle(QCoreApplication::applicationName());
    tick_trace::Watch(*window_);
    window_->SetTaskbarButton(taskbarButton);
    window_->SendMessage(WM_CREATE, 0, 0);
    // Visible from its creation, like a window made with WS_VISIBLE.
    if (!window_->IsDestroyed()) window_->show();
    return window_.get();
}

int QtDesktop::RunMessageLoop() {
    if (quit_) return exitCode_;
    const int code = QCoreApplication::exec();
    return quit_ ? exitCode_ : code;
}

void QtDesktop::PostQuitMessage(int exitCode) {
    quit_ = true;
    exitCode_ = exitCode;
    // Ends every loop on the stack, a message box's or a menu's included.
    QCoreApplication::exit(exitCode);
}

Rect QtDesktop::GetWorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

Point QtDesktop::GetCursorPos() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

bool QtDesktop::IsKeyDown(int virtualKey) {
    // The state as of the event being handled, not of this instant: a Shift
    // released right after F10 still counts for that F10.
    switch (virtualKey) {
    case VK_LBUTTON: return QtWindow::ButtonsOfHitTest().value_or(QGuiApplication::mouseButtons()) & Qt::LeftButton;
    case VK_SHIFT: return QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
    case VK_CONTROL: return QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
    default: return false;
    }
}

std::optional<std::vector<std::string>> QtDesktop::FontFamilies() {
    // A display without a single font (fontconfig found none) has no font information to give.
    const QStringList families = QFontDatabase::families();
    if (families.isEmpty()) return std::nullopt;
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(families.size()));
    for (const QString& family : families) names.push_back(family.toStdString());
    return FamiliesWithoutFoundries(names);
}

std::optional<std::string> QtDesktop::FamilyStandingFor(const std::string& face) {
    const std::optional<std::vector<std::string>> listed = FontFamilies();
    if (!listed) return std::nullopt;
    // Fontconfig names a family in several languages; the list holds one of them.
    for (const QString& name : FamilyNamesStandingFor(QString::fromStdString(face))) {
        const std::string family = name.toStdString();
        if (std::find(listed->begin(), listed->end(), family) != listed->end()) return family;
    }
    return std::nullopt;
}

bool QtDesktop::AddTrayIcon(Window& window, const Menu& menu) {
    return tray_.Add(window, QIcon(QPixmap::fromImage(ProgramIconImage(16))), menu);
}

bool QtDesktop::DeleteTrayIcon(Window&) { return tray_.Remove(); }

void QtDesktop::EndSession() {
    if (window_ && !window_->IsDestroyed()) {
        window_->SendMessage(WM_QUERYENDSESSION, 0, 0);
    } else {
        // No clock window (the box of a second start is open): nothing to save.
        QCoreApplication::exit(0);
    }
}

void QtDesktop::WatchWorkArea() {
    disconnect(workAreaWatch_);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        workAreaWatch_ = connect(screen, &QScreen::availableGeometryChanged, this, &QtDesktop::PostDisplayChange);
}

void QtDesktop::PostDisplayChange() {
    if (window_ && !window_->IsDestroyed()) window_->PostMessage(WM_DISPLAYCHANGE, 0, 0);
}
