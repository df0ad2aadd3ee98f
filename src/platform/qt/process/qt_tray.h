// The clock's icon in the desktop's system tray, on Qt's tray support. A press
// on it reaches the window procedure as the tray notification: WM_USER with the
// icon's identifier 1 and the mouse message.
#pragma once

#include <QObject>
#include <QSystemTrayIcon>
#include <memory>

class QIcon;
class Window;

class QtTrayIcon : public QObject {
    Q_OBJECT
public:
    // False, and nothing shown, where the desktop has no tray.
    bool Add(Window& window, const QIcon& image);
    // False when no icon was there.
    bool Remove();

private:
    void Notify(QSystemTrayIcon::ActivationReason reason);
    std::unique_ptr<QSystemTrayIcon> icon_;
    Window* window_ = nullptr;
};
