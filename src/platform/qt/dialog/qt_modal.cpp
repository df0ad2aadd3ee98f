#include "platform/qt/dialog/qt_modal.h"

#include <QGridLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStyle>

#include "platform/qt/dialog/qt_color_chooser.h"
#include "platform/qt/dialog/qt_dialog.h"
#include "platform/qt/dialog/qt_dialog_trace.h"
#include "platform/qt/dialog/qt_file_chooser.h"
#include "platform/qt/dialog/qt_focus_return.h"
#include "platform/qt/dialog/qt_menu_items.h"
#include "platform/qt/dialog/qt_owner_widget.h"
#include "platform/qt/timer/qt_clock.h"

namespace {

// A box's window: its owner, or, while that is not on the screen yet (a
// dialog's box during its opening), the nearest owner that is. A box
// stacked for a window that is not mapped is stacked for none, and the
// always-on-top clock would cover it.
QWidget* ShownOwner(WindowHandle* owner) {
    while (owner && owner->GetOwner() && OwnerWidget(owner) && !OwnerWidget(owner)->isVisible()) owner = owner->GetOwner();
    return OwnerWidget(owner);
}

// What a tick drew just before must be on the screen while a modal loop waits.
void FlushClock(WindowHandle* owner) {
    while (owner && owner->GetOwner()) owner = owner->GetOwner();
    if (QWidget* clock = OwnerWidget(owner)) QtClock::FlushToScreen(*clock);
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

// A box is at least as wide as its caption needs: the caption of a ringing
// box is the one thing that says which event rang. The window manager's
// title font is unknown here; a bold one of the box's size, with room for
// the title bar's buttons, is wide enough for the common ones.
void FitCaption(QMessageBox& box) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int buttons = 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int wanted = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + buttons;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    // An empty row of its own under the rest, as wide as wanted; one per box,
    // which is shown again with other texts.
    const QString name = QStringLiteral("zentil_caption_width");
    auto* strut = box.findChild<QWidget*>(name);
    if (!strut) {
        strut = new QWidget(&box);
        strut->setObjectName(name);
        strut->setFixedHeight(0);
    }
    strut->setMinimumWidth(wanted);
    if (grid->indexOf(strut) < 0) grid->addWidget(strut, grid->rowCount(), 0, 1, grid->columnCount());
}

// Texts come from the settings file too: never read them as markup.
void SetContent(QMessageBox& box, const std::string& text, const std::string& caption, MessageIcon icon) {
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QtIcon(icon));
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowTitle(QString::fromStdString(caption));
    FitCaption(box);
    // Last: a box on the screen takes its new size from the new text.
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
    const FocusReturn focusBack;
    QMessageBox box(ShownOwner(owner));
    SetContent(box, text, caption, icon);
    box.exec();
}

QtModal::~QtModal() { delete notice_; }

void QtModal::ShowNotice(WindowHandle* owner, const std::string& text, const std::string& caption, MessageIcon icon) {
    if (!notice_) {
        notice_ = new QMessageBox(ShownOwner(owner));
        notice_->setAttribute(Qt::WA_DeleteOnClose);
        notice_->setWindowModality(Qt::NonModal);
    }
    SetContent(*notice_, text, caption, icon);
    notice_->show();
}

void QtModal::TrackPopupMenu(Window& owner, const Menu& menu, MenuAlign align, int x, int y) {
    QMenu popup(OwnerWidget(&owner));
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
    const FocusReturn focusBack;
    return RunFileChooser(OwnerWidget(owner), request);
}

std::optional<COLORREF> QtModal::ChooseColor(WindowHandle* owner, const ColorRequest& request) {
    FlushClock(owner);
    const FocusReturn focusBack;
    return RunColorChooser(OwnerWidget(owner), request);
}
