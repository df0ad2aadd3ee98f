// Whether a tray is there to take the clock's icon, and the moment one comes:
// an XEmbed tray (the owner of a screen's _NET_SYSTEM_TRAY_S<n> selection,
// announced by a MANAGER client message on the root window) or a
// StatusNotifierItem host (the org.kde.StatusNotifierWatcher name on the
// session bus, with a host registered there). At log-in the clock may start
// before the panel that holds the tray.
//
// Qt chooses between the two once per process, when its first tray icon is
// made, by whether a StatusNotifierItem host is registered then; so no tray
// icon may be made, nor asked about, before a tray is here. A panel that
// offers both takes the XEmbed selection a moment before its host registers:
// an XEmbed tray counts only once no host has come for a short while.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <memory>
#include <vector>

class QDBusServiceWatcher;
class QTimer;

enum class TrayKind { None, XEmbed, StatusNotifier };

// The tray there is now; a StatusNotifierItem host first, as Qt prefers it.
TrayKind PresentTray();

class TrayHostWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Watches from now on; appeared() comes once, from the event loop.
    // xembedPresent: an XEmbed tray is there already.
    explicit TrayHostWatch(bool xembedPresent);
    ~TrayHostWatch() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void appeared();

private slots:
    void HostRegistered();

private:
    void WatcherRegistered();
    void Appear();
    std::unique_ptr<QDBusServiceWatcher> watcher_;
    QTimer* hostGrace_;  // from an XEmbed tray's arrival to giving up on a host
    unsigned managerAtom_ = 0;
    std::vector<unsigned> traySelections_;
    bool appeared_ = false;
};
