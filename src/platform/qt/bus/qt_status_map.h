// The clock's state as the bus carries it: one a{sv} of flat members, each
// a basic value or an array of basic values indexed by timer or alarm, so
// that busctl, gdbus and a few lines of a script read it as easily as the
// command line does. The members are listed in the man page.
#pragma once

#include <QVariantMap>

#include "platform/control/clock_control.h"

QVariantMap StatusToMap(const ClockStatus& status);
// Members that are missing or of another type read as their defaults.
ClockStatus StatusFromMap(const QVariantMap& map);
