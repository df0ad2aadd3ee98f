#include "platform/qt/dialog/qt_owner_block.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/qt/window/x11_window_state.h"

namespace {

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        return true;
    default:
        return false;
    }
}

bool IsPress(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::TouchBegin ||
           type == QEvent::TabletPress;
}

// Installed on the application while any owner is blocked.
class InputFilter final : public QObject {
public:
    QHash<const QWidget*, QList<QWidget*>> blocked;  // window -> dialogs open over it, the latest last

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        QWidget* const window = static_cast<QWidget*>(watched)->window();
        if (!blocked.contains(window)) return false;
        const QEvent::Type type = event->type();
        if (IsPress(type) || (type == QEvent::WindowActivate && watched == window)) BringForwardLater(window);
        return IsInput(type);
    }

private:
    // After the activation that Qt is handling now: the window manager has
    // given the keyboard to the owner, and it is taken back from there.
    void BringForwardLater(QWidget* window) {
        QTimer::singleShot(0, window, [this, window] {
            const auto it = blocked.constFind(window);
            // A menu open now has the keyboard; it gives it back when it closes.
            if (it == blocked.constEnd() || it->isEmpty() || QApplication::activePopupWidget()) return;
            // A message box open over the dialogs blocks them all, in Qt's own way.
            QWidget* front = QApplication::activeModalWidget();
            if (!front) front = it->last();
            front->raise();
            // At the window manager's present: it may hand the owner the keyboard after the click.
            if (!ActivateNow(*front)) front->activateWindow();
        });
    }
};

InputFilter& Filter() {
    static InputFilter* const filter = new InputFilter;  // lives as long as the application's objects
    return *filter;
}

}  // namespace

OwnerBlock::OwnerBlock(QWidget* owner, QWidget* dialog) : window_(owner ? owner->window() : nullptr), dialog_(dialog) {
    if (!window_) return;
    InputFilter& filter = Filter();
    if (filter.blocked.isEmpty()) qApp->installEventFilter(&filter);
    filter.blocked[window_].append(dialog_);
}

OwnerBlock::~OwnerBlock() {
    if (!window_) return;
    InputFilter& filter = Filter();
    QList<QWidget*>& dialogs = filter.blocked[window_];
    dialogs.removeOne(dialog_);
    if (dialogs.isEmpty()) filter.blocked.remove(window_);
    if (filter.blocked.isEmpty()) qApp->removeEventFilter(&filter);
}

bool OwnerBlock::Blocks(const QWidget* widget) { return widget && Filter().blocked.contains(widget->window()); }
