/*
 * Gives the session bus only when its address is set or the runtime folder holds a "bus" entry,
 * otherwise an unconnected connection.
 */
#include "platform/qt/bus/qt_session_bus.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

QDBusConnection NamedSessionBus() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool named = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
                       (!runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("bus"))));
    return named ? QDBusConnection::sessionBus() : QDBusConnection(QString());
}
