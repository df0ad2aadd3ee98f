// The clock's icon in the desktop's system tray, on Qt's tray support. A press
// on it reaches the window procedure as the tray notification: WM_USER with the
// icon's identifier 1 and the mouse message. A StatusNotifierItem host draws
// the icon's menu itself from what the item exports: there the icon carries
// the program's menu, whose choices reach the window as WM_COMMAND. An XEmbed
// tray leaves the menu to the clock (the notification above).
#pragma once

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>
#include <memory>

#include "platform/platform.h"

class QMenu;
class TrayHostWatch;
class Window;

class QtTrayIcon : public QObject {
    Q_OBJECT
public:
    QtTrayIcon();
    ~QtTrayIcon() override;
    // False where the desktop has no tray yet: the icon then appears when a
    // tray does (a panel started after the clock). An XEmbed tray's icon
    // comes a second late (see TrayHostWatch).
    bool Add(Window& window, const QIcon& image, const Menu& menu);
    // False when no icon was there; a tray that comes later gets none.
    bool Remove();
    // The tooltip, now and for an icon that appears later.
    void SetTip(const QString& tip);

private:
    void Show();
    void Notify(QSystemTrayIcon::ActivationReason reason);
    Window* window_ = nullptr;
    QIcon image_;
    QString tip_;  // set by the program before the icon is added
    Menu items_;
    std::unique_ptr<TrayHostWatch> watch_;
    std::unique_ptr<QMenu> menu_;  // outlives icon_, which points to it
    std::unique_ptr<QSystemTrayIcon> icon_;
};
