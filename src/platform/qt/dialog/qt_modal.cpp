#include "platform/qt/dialog/qt_modal.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>

#include <algorithm>

#include "platform/qt/dialog/qt_color_chooser.h"
#include "platform/qt/dialog/qt_dialog.h"
#include "platform/qt/dialog/qt_dialog_trace.h"
#include "platform/qt/dialog/qt_file_chooser.h"
#include "platform/qt/dialog/qt_focus_return.h"
#include "platform/qt/dialog/qt_menu_items.h"
#include "platform/qt/dialog/qt_owner_block.h"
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

// Where a new event box goes: centred over its owner's window (or the
// screen), as Qt places a box, but moved on down and right by two lines
// while an open one was put there, so that no box hides another; from the
// work area's corner again where the next step would leave it.
QPoint CascadedPlace(const QWidget& box, const QWidget* owner, const QList<QPoint>& taken) {
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QRect over = owner ? owner->window()->frameGeometry() : area;
    const QSize size = box.sizeHint();
    QPoint place = over.center() - QPoint(size.width() / 2, size.height() / 2);
    place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    const int step = 2 * box.fontMetrics().height();
    // Each open box takes one place: one more step than there are boxes finds a free one.
    for (qsizetype tries = 0; tries <= taken.size() && taken.contains(place); ++tries) {
        place += QPoint(step, step);
        if (place.x() + size.width() > area.right() || place.y() + size.height() > area.bottom()) place = area.topLeft();
    }
    return place;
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

// Not modal in Qt's way, which would let only the newest box take input:
// the owner alone is blocked, as for a dialog, and any open box takes the
// user's close, which ends its ringing at once. Its loop ends as well, which
// Qt lets return only after the loops of newer boxes.
void QtModal::EventBox(WindowHandle* owner, const std::string& text, const std::string& caption, MessageIcon icon,
                       const std::function<void()>& closed) {
    FlushClock(owner);
    const FocusReturn focusBack;
    QWidget* const shownOwner = ShownOwner(owner);
    QMessageBox box(shownOwner);
    SetContent(box, text, caption, icon);
    box.setWindowModality(Qt::NonModal);
    const OwnerBlock ownerBlocked(shownOwner, &box);
    QList<QPoint> taken;
    // The keyboard is held for the new box against the window manager's
    // choice, but not against the user's going to an older box.
    QList<QPointer<QWindow>> before = ShownWindows();
    for (const OpenEventBox& open : eventBoxes_) {
        taken.append(open.place);
        before.removeAll(open.box->windowHandle());
    }
    const QPoint place = CascadedPlace(box, shownOwner, taken);
    box.move(place);
    eventBoxes_.append({&box, place});
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, [&] {
        eventBoxes_.removeIf([&box](const OpenEventBox& open) { return open.box == &box; });
        loop.quit();
        closed();
    });
    // Given the keyboard as a dialog is: Qt does not ask the window manager
    // for it, for a window it does not make modal itself.
    box.show();
    HoldKeyboard(box, before);
    loop.exec(QEventLoop::DialogExec);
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
