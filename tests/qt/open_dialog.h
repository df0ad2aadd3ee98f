// The dialog with this caption that is on the screen now, or null. Dialogs
// are not Qt-modal (they block their owner alone), so this looks through the
// application's windows.
#pragma once

#include <QApplication>
#include <QString>

#include "platform/qt/dialog/qt_dialog.h"

inline QtDialog* OpenDialogTitled(const QString& caption) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QtDialog*>(window);
        if (dialog && dialog->isVisible() && dialog->windowTitle() == caption) return dialog;
    }
    return nullptr;
}
