#include "platform/qt/dialog/qt_focus_return.h"

#include <QApplication>
#include <QTimer>

#include "platform/qt/window/x11_window_state.h"

namespace {

// How long the window manager's own choice is overruled.
constexpr int kHoldMs = 1000;

// Lives as a child of the window it holds the keyboard for, kHoldMs long.
class Holder final : public QObject {
public:
    Holder(QWidget& window, const QList<QPointer<QWindow>>& before) : QObject(&window), window_(window) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this, before](QWindow* now) {
            if (now && now != window_.windowHandle() && before.contains(now) && window_.isVisible() &&
                !ActivateNow(window_))
                window_.activateWindow();
        });
        QTimer::singleShot(kHoldMs, this, [this] { delete this; });
        window_.activateWindow();
    }

private:
    QWidget& window_;  // the parent: this goes with it
};

}  // namespace

QList<QPointer<QWindow>> ShownWindows() {
    QList<QPointer<QWindow>> shown;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible()) shown.append(window);
    }
    return shown;
}

void HoldKeyboard(QWidget& window, const QList<QPointer<QWindow>>& before) { new Holder(window, before); }

FocusReturn::FocusReturn() : window_(QApplication::activeWindow()) {
    if (!window_) return;
    control_ = window_->focusWidget();
    before_ = ShownWindows();
}

FocusReturn::~FocusReturn() {
    // None of the program's windows had the keyboard: it stays where it is.
    if (!window_ || !window_->isVisible()) return;
    if (control_ && control_->window() == window_) control_->setFocus(Qt::ActiveWindowFocusReason);
    HoldKeyboard(*window_, before_);
}
