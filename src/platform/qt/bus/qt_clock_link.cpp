/*
 * Turns each request of a command-line client into one blocking D-Bus call and its answer into a
 * ControlReply. Requests pass through Call, which first asks Present whether the clock's name has
 * an owner. Watch alone runs an event loop: change signals and a timer both lead to the same
 * callback, which shows the last status held in status_, until the name leaves the bus.
 */
#include "platform/qt/bus/qt_clock_link.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdint>

#include "platform/qt/bus/qt_bus_names.h"
#include "platform/qt/bus/qt_session_bus.h"
#include "platform/qt/bus/qt_status_map.h"

namespace {

// A clock answers at once; a busy one (a signal's flash holds it half a second) soon after.
constexpr int kReplyTimeoutMs = 5000;

ControlReply NotRunning(const char* why) {
    return {ControlRefusal::NotRunning, std::string("no clock is running (") + why + ")"};
}

class QtClockLink final : public QObject, public ClockLink {
    Q_OBJECT

public:
    QtClockLink() : bus_(NamedSessionBus()) {}

    // D-Bus has no absent value, so a start without minutes is a method of its own rather than an
    // argument with a special number.
    ControlReply StartTimer(std::int64_t timer, std::optional<std::int64_t> minutes) override {
        if (minutes) return Call(QStringLiteral("StartTimerWithMinutes"), {Int(timer), Int(*minutes)});
        return Call(QStringLiteral("StartTimer"), {Int(timer)});
    }
    ControlReply StopTimer(std::int64_t timer) override { return Call(QStringLiteral("StopTimer"), {Int(timer)}); }
    ControlReply SwitchAlarm(std::int64_t alarm, bool on) override {
        return Call(QStringLiteral("SetAlarm"), {Int(alarm), on});
    }
    ControlReply ShowDialog(const std::string& name) override {
        return Call(QStringLiteral("ShowDialog"), {QString::fromStdString(name)});
    }
    ControlReply ReadStatus(ClockStatus& status) override {
        QDBusMessage reply;
        const ControlReply answer = Call(QStringLiteral("GetState"), {}, &reply);
        // On a refusal or an empty reply the caller's status keeps what it held.
        if (answer.ok() && !reply.arguments().isEmpty())
            status = StatusFromMap(qdbus_cast<QVariantMap>(reply.arguments().front()));
        return answer;
    }

    // Blocks until the clock's name is released; returns at once when no clock is there or the
    // first reading fails. onStatus returns true to be called again at the next second, false to
    // wait for the next change.
    void Watch(const std::function<bool(const ClockStatus&)>& onStatus) override {
        if (!Present().ok()) return;
        QEventLoop loop;
        QDBusServiceWatcher gone(kClockBusName, bus_, QDBusServiceWatcher::WatchForUnregistration);
        connect(&gone, &QDBusServiceWatcher::serviceUnregistered, &loop, &QEventLoop::quit);
        QTimer second;
        second.setSingleShot(true);
        second.setTimerType(Qt::PreciseTimer);
        // At 300 ms past a second the timer is set to 1005 - 300 = 705 ms and fires 5 ms into the
        // next one. Each run works the delay out afresh, so lateness does not add up, and starting
        // the timer again replaces a pending shot.
        const auto show = [&] {
            // Just past the next whole second, where the count has moved on.
            if (onStatus(status_)) second.start(static_cast<int>(1005 - QDateTime::currentMSecsSinceEpoch() % 1000));
            else second.stop();
        };
        connect(&second, &QTimer::timeout, &loop, show);
        onChange_ = show;
        // Subscribed before the first reading, so that no change falls between.
        bus_.connect(kClockBusName, kClockObjectPath, kClockInterface, QStringLiteral("Changed"), this,
                     SLOT(OnChanged(QVariantMap)));
        if (!ReadStatus(status_).ok()) return;
        show();
        loop.exec();
    }

private slots:
    // The signal carries the whole state, so it replaces status_ without another call to the
    // clock.
    void OnChanged(const QVariantMap& state) {
        status_ = StatusFromMap(state);
        if (onChange_) onChange_();
    }

private:
    // 5000000000 becomes 2147483647; a plain cast could wrap it into a small number that names a
    // real timer.
    static QVariant Int(std::int64_t value) {
        // Out of the bus's 32 bits the clock refuses it anyway; held at the edge, it still does.
        return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
    }

    // The connection is tested first because interface() is null on an unconnected bus.
    ControlReply Present() {
        if (!bus_.isConnected()) return NotRunning("no session bus");
        if (!bus_.interface()->isServiceRegistered(kClockBusName).value())
            return NotRunning(("nothing answers as " + kClockBusName + " on the session bus").toUtf8().constData());
        return {};
    }

    // Asking Present first keeps the message from going to a name without an owner, for which the
    // bus might start a service. answer is filled only on success.
    ControlReply Call(const QString& method, const QVariantList& arguments, QDBusMessage* answer = nullptr) {
        if (ControlReply present = Present(); !present.ok()) return present;
        QDBusMessage call = QDBusMessage::createMethodCall(kClockBusName, kClockObjectPath, kClockInterface, method);
        call.setArguments(arguments);
        const QDBusMessage reply = bus_.call(call, QDBus::Block, kReplyTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            if (answer) *answer = reply;
            return {};
        }
        const std::string message = reply.errorMessage().toStdString();
        if (reply.errorName() == QDBusError::errorString(QDBusError::InvalidArgs))
            return {ControlRefusal::InvalidArgs, message};
        // The clock can still quit or hang between the check in Present and the reply; these
        // errors then count as not running, while the rest become Failed with the bus's own text.
        if (reply.errorName() == QDBusError::errorString(QDBusError::ServiceUnknown) ||
            reply.errorName() == QDBusError::errorString(QDBusError::NoReply) ||
            reply.errorName() == QDBusError::errorString(QDBusError::Timeout))
            return {ControlRefusal::NotRunning, "the clock does not answer (" + message + ")"};
        return {ControlRefusal::Failed, message};
    }

    QDBusConnection bus_;
    ClockStatus status_;
    std::function<void()> onChange_;
};

}  // namespace

// The application object comes before the link, since Qt's bus and event loop need it, and so is
// destroyed after it.
int RunClockClient(int argc, char** argv, const std::function<int(ClockLink&)>& client) {
    QCoreApplication app(argc, argv);
    QtClockLink link;
    return client(link);
}

#include "qt_clock_link.moc"
