#include "platform/qt/process/qt_tray.h"

#include "platform/window.h"

namespace {
constexpr WPARAM kIconId = 1;

// The mouse message a tray activation stands for; 0 for none.
LPARAM MouseMessageOf(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return WM_LBUTTONDOWN;
    case QSystemTrayIcon::Context:
        return WM_RBUTTONDOWN;
    case QSystemTrayIcon::DoubleClick:
        return WM_LBUTTONDBLCLK;
    default:
        return 0;
    }
}
}  // namespace

bool QtTrayIcon::Add(Window& window, const QIcon& image) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
    window_ = &window;
    icon_ = std::make_unique<QSystemTrayIcon>(image);
    icon_->setToolTip(QStringLiteral("Zentil"));
    connect(icon_.get(), &QSystemTrayIcon::activated, this, &QtTrayIcon::Notify);
    icon_->show();
    return true;
}

bool QtTrayIcon::Remove() {
    if (!icon_) return false;
    icon_->hide();
    icon_.reset();
    window_ = nullptr;
    return true;
}

void QtTrayIcon::Notify(QSystemTrayIcon::ActivationReason reason) {
    const LPARAM mouse = MouseMessageOf(reason);
    if (mouse != 0 && window_ != nullptr) window_->SendMessage(WM_USER, kIconId, mouse);
}
