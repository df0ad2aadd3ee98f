#include "platform/qt/dialog/qt_owner_block.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QWidget>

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

// Installed on the application while any owner is blocked.
class InputFilter final : public QObject {
public:
    QHash<const QWidget*, int> blocked;  // window -> dialogs open over it

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!IsInput(event->type()) || !watched->isWidgetType()) return false;
        return blocked.contains(static_cast<QWidget*>(watched)->window());
    }
};

InputFilter& Filter() {
    static InputFilter* const filter = new InputFilter;  // lives as long as the application's objects
    return *filter;
}

}  // namespace

OwnerBlock::OwnerBlock(QWidget* owner) : window_(owner ? owner->window() : nullptr) {
    if (!window_) return;
    InputFilter& filter = Filter();
    if (filter.blocked.isEmpty()) qApp->installEventFilter(&filter);
    ++filter.blocked[window_];
}

OwnerBlock::~OwnerBlock() {
    if (!window_) return;
    InputFilter& filter = Filter();
    if (--filter.blocked[window_] == 0) filter.blocked.remove(window_);
    if (filter.blocked.isEmpty()) qApp->removeEventFilter(&filter);
}

bool OwnerBlock::Blocks(const QWidget* widget) { return widget && Filter().blocked.contains(widget->window()); }
