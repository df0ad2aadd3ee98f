// The session bus the environment names, and only that one: without an
// address and without the runtime folder's bus, libdbus would start a bus
// of its own (autolaunch), which no other program of the session shares.
#pragma once

#include <QDBusConnection>

// The user's session bus, or a connection that is not connected.
QDBusConnection NamedSessionBus();
