#include "platform/qt/dialog/qt_modal.h"

#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>

#include "platform/qt/dialog/qt_color_chooser.h"
#include "platform/qt/dialog/qt_dialog.h"
#include "platform/qt/dialog/qt_dialog_trace.h"
#include "platform/qt/dialog/qt_file_chooser.h"
#include "platform/qt/dialog/qt_menu_items.h"
#include "platform/qt/timer/qt_clock.h"

namespace {

// The clock window and the dialogs are all widgets.
QWidget* QtOwner(WindowHandle* owner) { return dynamic_cast<QWidget*>(owner); }

// A box's window: its owner, or, while that is not on the screen yet (a
// dialog's box during its opening), the nearest owner that is. A box
// stacked for a window that is not mapped is stacked for none, and the
// always-on-top clock would cover it.
QWidget* ShownOwner(WindowHandle* owner) {
    while (owner && owner->GetOwner() && QtOwner(owner) && !QtOwner(owner)->isVisible()) owner = owner->GetOwner();
    return QtOwner(owner);
}

// What a tick drew just before must be on the screen while a modal loop waits.
void FlushClock(WindowHandle* owner) {
    while (owner && owner->GetOwner()) owner = owner->GetOwner();
    if (QWidget* clock = QtOwner(owner)) QtClock::FlushToScreen(*clock);
}

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Texts come from the settings file too: never read them as markup.
void SetContent(QMessageBox& box, const std::string& text, const std::string& caption, MessageIcon icon) {
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QtIcon(icon));
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
}

// QMenu takes the release of any button over an item as its choice; the
// clock's menu is worked with the left button only.
class LeftButtonChooses final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
    }
};

}  // namespace

void QtModal::MessageBox(WindowHandle* owner, const std::string& text, const std::string& caption,
                         MessageIcon icon) {
    FlushClock(owner);
    QMessageBox box(ShownOwner(owner));
    SetContent(box, text, caption, icon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

QtModal::~QtModal() { delete notice_; }

void QtModal::ShowNotice(WindowHandle* owner, const std::string& text, const std::string& caption, MessageIcon icon) {
    if (!notice_) {
        notice_ = new QMessageBox(ShownOwner(owner));
        notice_->setAttribute(Qt::WA_DeleteOnClose);
        notice_->setStandardButtons(QMessageBox::Ok);
        notice_->setWindowModality(Qt::NonModal);
    }
    SetContent(*notice_, text, caption, icon);
    notice_->show();
}

void QtModal::TrackPopupMenu(Window& owner, const Menu& menu, MenuAlign align, int x, int y) {
    QMenu popup(QtOwner(&owner));
    LeftButtonChooses leftButtonOnly;
    popup.installEventFilter(&leftButtonOnly);
    AddMenuItems(popup, menu);
    QPoint at(x, y);
    if (align == MenuAlign::BottomRight) at -= QPoint(popup.sizeHint().width(), popup.sizeHint().height());
    const QAction* chosen = popup.exec(at);
    if (chosen) owner.PostMessage(WM_COMMAND, static_cast<WPARAM>(CommandOf(*chosen)), 0);
}

LRESULT QtModal::RunDialog(const DialogTemplate& dialog, WindowHandle* owner, DlgProc proc, LPARAM param) {
    dialog_trace::Opening();
    FlushClock(owner);
    QtDialog open(dialog, owner, proc);
    return open.Run(param);
}

std::optional<std::string> QtModal::ChooseOpenFile(WindowHandle* owner, const OpenFileRequest& request) {
    return RunFileChooser(QtOwner(owner), request);
}

std::optional<COLORREF> QtModal::ChooseColor(WindowHandle* owner, const ColorRequest& request) {
    FlushClock(owner);
    return RunColorChooser(QtOwner(owner), request);
}
