#include "platform/qt/dialog/qt_focus_return.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

namespace {

// How long after the end the window manager's own choice is overruled: it
// gives the keyboard to the ended window's owner, or to another dialog of
// that owner, when it has handled the unmap, which may come after our request.
constexpr int kOverruleMs = 1000;

// Activates the window, and again if within kOverruleMs the keyboard moves
// to another of the windows that were there before (a window shown since,
// such as a dialog whose opening showed the box, keeps it); then deletes itself.
class Returner final : public QObject {
public:
    Returner(QWidget* window, const QList<QPointer<QWindow>>& before) : QObject(window), window_(window) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this, before](QWindow* now) {
            if (now && now != window_->windowHandle() && before.contains(now) && window_->isVisible())
                window_->activateWindow();
        });
        QTimer::singleShot(kOverruleMs, this, [this] { delete this; });
        window_->activateWindow();
    }

private:
    QWidget* window_;  // the parent: this goes with it
};

}  // namespace

FocusReturn::FocusReturn() : window_(QApplication::activeWindow()) {
    if (!window_) return;
    control_ = window_->focusWidget();
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible()) before_.append(window);
    }
}

FocusReturn::~FocusReturn() {
    // None of the program's windows had the keyboard: it stays where it is.
    if (!window_ || !window_->isVisible()) return;
    if (control_ && control_->window() == window_) control_->setFocus(Qt::ActiveWindowFocusReason);
    new Returner(window_, before_);
}
