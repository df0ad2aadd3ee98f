// The clock window and the dialogs are all widgets: the widget behind a
// window handle, or null for none.
#pragma once

#include <QWidget>

#include "platform/window_handle.h"

inline QWidget* OwnerWidget(WindowHandle* owner) { return dynamic_cast<QWidget*>(owner); }
