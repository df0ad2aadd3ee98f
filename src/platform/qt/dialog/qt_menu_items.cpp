/*
 * Appends the entries in order, a null text becoming a separator, and reads an action's ID back
 * from its data.
 */
#include "platform/qt/dialog/qt_menu_items.h"

#include <QAction>
#include <QMenu>

void AddMenuItems(QMenu& menu, const Menu& items) {
    for (const MenuItem& item : items) {
        if (item.text == nullptr) menu.addSeparator();
        else menu.addAction(QString::fromUtf8(item.text))->setData(item.id);
    }
}

int CommandOf(const QAction& action) { return action.data().toInt(); }
