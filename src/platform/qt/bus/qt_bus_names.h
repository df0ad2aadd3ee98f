// Where the running clock answers on the session bus: its application id
// (the name of its desktop entry) as the bus name, one object, one interface.
#pragma once

#include <QString>

inline const QString kClockBusName = QStringLiteral("org.zentil.Zentil");
inline const QString kClockObjectPath = QStringLiteral("/org/zentil/Zentil");
inline const QString kClockInterface = QStringLiteral("org.zentil.Zentil");
