/*
 * Finds out which tray is present and waits for one to come. PresentTray asks the session bus and
 * then the X server; a TrayHostWatch listens to both, through D-Bus signals and a native event
 * filter. A registered host leads to Appear at once, while an XEmbed tray first starts the grace
 * timer, which calls Appear when it runs out. The first call of Appear wins and leads to the one
 * appeared signal.
 */
#include "platform/qt/process/qt_tray_host_watch.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <string>
#include <xcb/xcb.h>

namespace {

const QString kWatcherName = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
// xfce4-panel 4.18 registers its host a moment after taking the selection
// (the clock then came up as an XEmbed icon in 2 of 5 trials without this wait).
constexpr int kHostGraceMs = 1000;

// Null when Qt runs on another platform than X11 or there is no application object; callers then
// skip their X11 part.
xcb_connection_t* X11Connection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t InternAtom(xcb_connection_t* c, const std::string& name) {
    // The 0 has the server create the atom if it does not exist yet, so a tray that starts later
    // is matched by the same number. Waiting for the reply is a round trip to the server.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

// Each screen's tray selection, _NET_SYSTEM_TRAY_S<n>.
std::vector<unsigned> TraySelections(xcb_connection_t* c) {
    std::vector<unsigned> atoms;
    const int screens = xcb_setup_roots_length(xcb_get_setup(c));
    // With two screens this asks for _NET_SYSTEM_TRAY_S0 and _NET_SYSTEM_TRAY_S1.
    for (int n = 0; n < screens; ++n) atoms.push_back(InternAtom(c, "_NET_SYSTEM_TRAY_S" + std::to_string(n)));
    return atoms;
}

bool XEmbedTrayPresent() {
    xcb_connection_t* c = X11Connection();
    if (!c) return false;
    for (const unsigned selection : TraySelections(c)) {
        xcb_get_selection_owner_reply_t* reply =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
        const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
        // xcb allocates replies with malloc and leaves them to the caller; free accepts the null
        // of a failed request.
        free(reply);
        if (owned) return true;
    }
    return false;
}

bool StatusNotifierHostPresent() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kWatcherName)) return false;
    QDBusMessage get = QDBusMessage::createMethodCall(kWatcherName, kWatcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kWatcherName << QStringLiteral("IsStatusNotifierHostRegistered");
    // Blocks the calling thread for up to 2000 ms if the watcher does not answer.
    const QDBusMessage reply = bus.call(get, QDBus::Block, 2000);
    // The property comes wrapped in a D-Bus variant, hence the two steps to the bool. An error or
    // an empty reply counts as no host.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().front().value<QDBusVariant>().variant().toBool();
}

}  // namespace

TrayKind PresentTray() {
    if (StatusNotifierHostPresent()) return TrayKind::StatusNotifier;
    if (XEmbedTrayPresent()) return TrayKind::XEmbed;
    return TrayKind::None;
}

TrayHostWatch::TrayHostWatch(bool xembedPresent) : hostGrace_(new QTimer(this)) {
    hostGrace_->setSingleShot(true);
    hostGrace_->setInterval(kHostGraceMs);
    connect(hostGrace_, &QTimer::timeout, this, &TrayHostWatch::Appear);
    // A tray that is already there has made its announcement, so the wait for a host starts now
    // instead of at a MANAGER message.
    if (xembedPresent) hostGrace_->start();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        watcher_ = std::make_unique<QDBusServiceWatcher>(kWatcherName, bus, QDBusServiceWatcher::WatchForRegistration);
        connect(watcher_.get(), &QDBusServiceWatcher::serviceRegistered, this, &TrayHostWatch::WatcherRegistered);
        // A watcher may come up before its host registers there.
        bus.connect(QString(), kWatcherPath, kWatcherName, QStringLiteral("StatusNotifierHostRegistered"), this,
                    SLOT(HostRegistered()));
    }
    if (xcb_connection_t* c = X11Connection()) {
        // Qt listens on the root window for these already (its own tray watch).
        managerAtom_ = InternAtom(c, "MANAGER");
        traySelections_ = TraySelections(c);
        // Installed after the atoms are known, since the filter compares events with them.
        qApp->installNativeEventFilter(this);
    }
}

TrayHostWatch::~TrayHostWatch() {
    if (qApp) qApp->removeNativeEventFilter(this);
    QDBusConnection::sessionBus().disconnect(QString(), kWatcherPath, kWatcherName,
                                             QStringLiteral("StatusNotifierHostRegistered"), this,
                                             SLOT(HostRegistered()));
}

bool TrayHostWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client, as tray announcements are: 161 & 0x7f is
    // 33, XCB_CLIENT_MESSAGE. Without the mask they would not match.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
    // The second data word names the selection that was taken. A further announcement during the
    // wait does not restart the timer, so it cannot prolong it.
    if (client->type == managerAtom_ && std::find(traySelections_.begin(), traySelections_.end(),
                                                  client->data.data32[1]) != traySelections_.end() &&
        !hostGrace_->isActive())
        hostGrace_->start();
    return false;  // Qt's own tray watch wants it too
}

void TrayHostWatch::WatcherRegistered() {
    // The watcher's name may appear with no host behind it yet; HostRegistered then follows up.
    if (StatusNotifierHostPresent()) Appear();
}

void TrayHostWatch::HostRegistered() { Appear(); }

void TrayHostWatch::Appear() {
    // The timer and a host can both get here, for example when a host registers 300 ms into the
    // wait and the timer still runs out at 1000 ms.
    if (appeared_) return;
    appeared_ = true;
    // From the event loop, so that the receiver may destroy the watch.
    QTimer::singleShot(0, this, [this] { emit appeared(); });
}
