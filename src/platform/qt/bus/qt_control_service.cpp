/*
 * Puts the clock on the session bus and passes incoming calls to a ClockControl. Each slot first
 * checks the caller's user, then hands the request on and turns a refusal into a D-Bus error.
 * control_ is set only once Publish has succeeded, and it gates the announcements and the cleanup.
 */
#include "platform/qt/bus/qt_control_service.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <cstdio>
#include <unistd.h>

#include "platform/qt/bus/qt_bus_names.h"
#include "platform/qt/bus/qt_session_bus.h"
#include "platform/qt/bus/qt_status_map.h"

QtControlService::QtControlService() = default;

// Without a successful Publish there is nothing to take back, and the name may belong to another
// process. The name goes before the object, so that it is not left answering with nothing behind
// it.
QtControlService::~QtControlService() {
    if (!control_) return;
    QDBusConnection bus = NamedSessionBus();
    bus.unregisterService(kClockBusName);
    bus.unregisterObject(kClockObjectPath);
}

// The object is registered before the name, so whoever sees the name appear can call it at once.
// If the name is refused, the object is withdrawn again. control is kept by address and must
// outlive the calls that arrive.
bool QtControlService::Publish(ClockControl& control) {
    QDBusConnection bus = NamedSessionBus();
    if (!bus.isConnected()) return false;
    if (!bus.registerObject(kClockObjectPath, this,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals))
        return false;
    // Never queued, never replacing: a clock of other settings on the same bus keeps the name.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
        kClockBusName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(kClockObjectPath);
        std::fprintf(stderr, "zentil: another clock answers as %s on the session bus; this one does not\n",
                     qPrintable(kClockBusName));
        return false;
    }
    control_ = &control;
    return true;
}

void QtControlService::AnnounceStatus(const ClockStatus& status) {
    if (control_) emit Changed(StatusToMap(status));
}

void QtControlService::AnnounceRing(const std::string& kind, int index) {
    if (control_) emit Rang(QString::fromStdString(kind), index);
}

// The user id comes from the bus, asked by the sender's connection name, not from anything the
// caller states. No valid answer counts as a refusal. It works only inside a slot called over the
// bus, where message() is set.
bool QtControlService::CallerAllowed() {
    const QDBusReply<uint> uid = connection().interface()->serviceUid(message().service());
    if (uid.isValid() && uid.value() == ::getuid()) return true;
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("only the clock's own user may work it"));
    return false;
}

// On success nothing is sent here, as Qt replies when the slot returns; after an error reply it
// sends no second one.
void QtControlService::Reply(const ControlReply& reply) {
    if (reply.ok()) return;
    sendErrorReply(reply.refusal == ControlRefusal::InvalidArgs ? QDBusError::InvalidArgs : QDBusError::Failed,
                   QString::fromStdString(reply.message));
}

void QtControlService::StartTimer(int timer) {
    if (CallerAllowed()) Reply(control_->StartTimer(timer, std::nullopt));
}

void QtControlService::StartTimerWithMinutes(int timer, int minutes) {
    if (CallerAllowed()) Reply(control_->StartTimer(timer, minutes));
}

void QtControlService::StopTimer(int timer) {
    if (CallerAllowed()) Reply(control_->StopTimer(timer));
}

void QtControlService::SetAlarm(int alarm, bool on) {
    if (CallerAllowed()) Reply(control_->SwitchAlarm(alarm, on));
}

void QtControlService::ShowDialog(const QString& name) {
    if (CallerAllowed()) Reply(control_->ShowDialog(name.toStdString()));
}

// The empty map only satisfies the return type, since an error has already been sent by then.
QVariantMap QtControlService::GetState() {
    if (!CallerAllowed()) return {};
    ClockStatus status;
    const ControlReply reply = control_->ReadStatus(status);
    Reply(reply);
    return reply.ok() ? StatusToMap(status) : QVariantMap{};
}
