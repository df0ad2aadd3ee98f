#include "platform/qt/process/qt_tray.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "platform/qt/dialog/qt_menu_items.h"
#include "platform/qt/process/qt_tray_host_watch.h"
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

QtTrayIcon::QtTrayIcon() = default;
QtTrayIcon::~QtTrayIcon() = default;

bool QtTrayIcon::Add(Window& window, const QIcon& image, const Menu& menu) {
    window_ = &window;
    image_ = image;
    items_ = menu;
    const TrayKind present = PresentTray();
    if (present == TrayKind::StatusNotifier) {
        Show();
        return true;
    }
    // An XEmbed tray's icon waits a moment, in case its panel's host is on its way.
    watch_ = std::make_unique<TrayHostWatch>(present == TrayKind::XEmbed);
    connect(watch_.get(), &TrayHostWatch::appeared, this, [this] {
        watch_.release()->deleteLater();  // it is still emitting
        Show();
    });
    return present == TrayKind::XEmbed;
}

void QtTrayIcon::Show() {
    // Qt makes a StatusNotifierItem where a host is registered now, else an XEmbed icon.
    const bool hostDrawsMenu = PresentTray() == TrayKind::StatusNotifier;
    icon_ = std::make_unique<QSystemTrayIcon>(image_);
    icon_->setToolTip(QCoreApplication::applicationName());
    if (hostDrawsMenu) {
        menu_ = std::make_unique<QMenu>();
        AddMenuItems(*menu_, items_);
        connect(menu_.get(), &QMenu::triggered, this, [this](QAction* chosen) {
            window_->PostMessage(WM_COMMAND, static_cast<WPARAM>(CommandOf(*chosen)), 0);
        });
        icon_->setContextMenu(menu_.get());
    }
    connect(icon_.get(), &QSystemTrayIcon::activated, this, &QtTrayIcon::Notify);
    icon_->show();
}

bool QtTrayIcon::Remove() {
    watch_.reset();
    if (!icon_) return false;
    icon_->hide();
    icon_.reset();
    menu_.reset();
    window_ = nullptr;
    return true;
}

void QtTrayIcon::Notify(QSystemTrayIcon::ActivationReason reason) {
    const LPARAM mouse = MouseMessageOf(reason);
    if (mouse != 0 && window_ != nullptr) window_->SendMessage(WM_USER, kIconId, mouse);
}
