// The dialog font and the dialog units it makes. The templates name a
// Japanese face that Linux desktops do not have by that name: it stands for
// its metric-compatible free twin, else the desktop's sans serif.
#pragma once

#include <QFont>

#include "platform/dialog/dialog_units.h"

QFont DialogFont(const char* face, int points);
DialogBaseUnits BaseUnitsOf(const QFont& font);
