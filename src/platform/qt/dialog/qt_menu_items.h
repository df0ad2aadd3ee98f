// A program menu as a QMenu's actions, each holding its command's ID.
#pragma once

#include "platform/platform.h"

class QAction;
class QMenu;

void AddMenuItems(QMenu& menu, const Menu& items);
// The command ID of an action AddMenuItems made.
int CommandOf(const QAction& action);
