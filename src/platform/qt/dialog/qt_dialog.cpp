/*
 * Builds a modal dialog's widgets from a template and lets a message procedure decide what happens
 * in it. widgets_ follows the template's order, so one index serves both template_.controls and
 * widgets_, while the functions called by the procedure take control ids and look the widget up.
 * Clicks, edits, scrolls and keys arrive as Qt signals and events and leave as SendMessage calls
 * to the procedure, which acts back on the controls through the item functions. Run sends
 * WM_INITDIALOG, shows the dialog and waits in a nested event loop until EndDialog stores the
 * result and quits it. The template is held by reference and must outlive the dialog.
 */
#include "platform/qt/dialog/qt_dialog.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcutEvent>
#include <QTimer>
#include <type_traits>

#include "platform/dialog/dialog_navigation.h"
#include "platform/dialog/up_down.h"
#include "platform/qt/dialog/qt_caption_fit.h"
#include "platform/qt/dialog/qt_dialog_accessible.h"
#include "platform/qt/dialog/qt_dialog_font.h"
#include "platform/qt/dialog/qt_dialog_trace.h"
#include "platform/qt/dialog/qt_focus_return.h"
#include "platform/qt/dialog/qt_group_box.h"
#include "platform/qt/dialog/qt_line_edit.h"
#include "platform/qt/dialog/qt_list_box.h"
#include "platform/qt/dialog/qt_owner_block.h"
#include "platform/qt/dialog/qt_owner_widget.h"
#include "platform/qt/dialog/qt_scroll_bar.h"
#include "platform/qt/dialog/qt_up_down.h"
#include "platform/qt/window/x11_window_state.h"

namespace {

// A control with a mnemonic: a label or group box moves the focus on, as
// the template says; a button is pressed at once. (Qt's own button animates
// its press for 100 ms, so keys typed next would act before it.)
template <typename Base>
class Mnemonic final : public Base {
public:
    // The dialog becomes the parent and so owns the widget; the index is the control's place in
    // the template, as Act expects it.
    Mnemonic(QtDialog& dialog, int index) : Base(&dialog), dialog_(dialog), index_(index) {}

protected:
    bool event(QEvent* event) override {
        // Two buttons sharing a letter: Qt moves the focus between them, pressing neither.
        const bool ambiguousButton = std::is_base_of_v<QAbstractButton, Base> && event->type() == QEvent::Shortcut &&
                                     static_cast<QShortcutEvent*>(event)->isAmbiguous();
        // For a label or group box ambiguousButton is always false, so a shared letter still runs
        // Act there. Returning true keeps Qt's own shortcut handling, the animated press or the
        // jump to the buddy, from running as well.
        if (event->type() == QEvent::Shortcut && !ambiguousButton) {
            dialog_.Act(index_);
            return true;
        }
        return Base::event(event);
    }

private:
    QtDialog& dialog_;
    int index_;
};

// A radio button or check box that takes a click anywhere in its rectangle,
// as the platform's do: Qt's take it only on the mark and the caption.
template <typename Button>
class WholeRectangle : public Button {
public:
    using Button::Button;

protected:
    // Qt asks this on release as well as on press, so a press dragged out of the rectangle does
    // not click.
    bool hitButton(const QPoint& at) const override { return this->rect().contains(at); }
};

// A sunken static without text, filled with the colour its procedure answers
// each time it is painted.
class Indicator final : public QFrame {
public:
    // The class has no Q_OBJECT, which is why the item functions find it with dynamic_cast and not
    // qobject_cast.
    Indicator(QtDialog& dialog, int id) : QFrame(&dialog), dialog_(dialog), id_(id) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QColor color;
        // The fill comes first so that the frame is drawn over it. The temporary painter ends with
        // this statement, as it must before QFrame opens its own on the same widget. Without a
        // colour from the procedure the usual background stays.
        if (dialog_.StaticColor(id_, color)) QPainter(this).fillRect(rect(), color);
        QFrame::paintEvent(event);
    }

private:
    QtDialog& dialog_;
    int id_;
};

// Right wins if both style bits are set. The vertical part serves the line edits; BuildLabel
// replaces it.
Qt::Alignment AlignmentOf(unsigned style) {
    if (style & kAlignRight) return Qt::AlignRight | Qt::AlignVCenter;
    if (style & kAlignCenter) return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The kinds on which eventFilter takes the arrow keys to move within the group.
bool IsButton(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::RadioPushButton ||
           kind == ControlKind::RadioButton || kind == ControlKind::CheckBox;
}

}  // namespace

QtDialog::QtDialog(const DialogTemplate& dialog, WindowHandle* owner, DlgProc proc)
    // A caption with a close box and nothing else: no minimise, no maximise.
    : QDialog(OwnerWidget(owner), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      template_(dialog),
      owner_(owner),
      proc_(proc) {
    InstallDialogAccessibility();
    setWindowTitle(QString::fromUtf8(dialog.caption));
    setFont(DialogFont(dialog.fontFace, dialog.fontPoints));
    // Measured from the font just set, so setFont has to come first. The dialog's size and all
    // control rectangles are scaled by these units.
    const DialogBaseUnits base = BaseUnitsOf(font());
    const Rect size = DialogUnitsToPixels(DialogUnits(0, 0, dialog.width, dialog.height), base);
    setFixedSize(size.Width(), size.Height());
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const int index = static_cast<int>(i);
        QWidget* widget = Build(index);
        const ControlTemplate& control = dialog.controls[i];
        const Rect at = DialogUnitsToPixels(control.units, base);
        widget->setGeometry(at.left, at.top, at.Width(), at.Height());
        // Needs the geometry set above, because it compares the caption with the room at the
        // present size and may widen the control.
        FitCaption(*widget);
        widget->setAccessibleName(QString::fromStdString(AccessibleName(dialog, index)));
        // Each control lies under the ones before it, as the platform stacks
        // them: a radio button over the line of a group box that follows it.
        widget->lower();
        // A focusable control without kTabStop gets ClickFocus: Tab passes it by, but a click, an
        // arrow within its group or a mnemonic can still give it the focus.
        if (!CanTakeFocus(control.kind)) {
            widget->setFocusPolicy(Qt::NoFocus);
            // A static never takes the mouse, whatever lies under it.
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        } else
            widget->setFocusPolicy((control.style & kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
        // The filter lets the dialog see a control's key presses before the control does. Pushing
        // each widget in turn is what keeps widgets_ and the template's controls at equal indexes.
        widget->installEventFilter(this);
        widgets_.push_back(widget);
    }
    // Labels take a buddy so that Qt registers their mnemonic; where it leads is decided on use.
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(widgets_[i]);
        // A second loop, because the target may stand later in the template than its label. The
        // predicate says that no button is checked; any target will do here, as the shortcut runs
        // Act and FocusFromStatic then asks again with the real states.
        const int target = MnemonicFocusTarget(dialog, static_cast<int>(i), [](int) { return false; });
        if (label && MnemonicOf(dialog.controls[i].caption) != 0 && target >= 0) label->setBuddy(widgets_[target]);
    }
    ReportValues(*this);
}

// Each control's signals are connected with the control itself as context:
// a screen reader is told of every other receiver as a control the signal
// "controls", which the dialog is not.
QWidget* QtDialog::Build(int index) {
    const ControlTemplate& control = template_.controls[index];
    switch (control.kind) {
    case ControlKind::GroupBox: return BuildGroupBox(index);
    case ControlKind::Label: return BuildLabel(index);
    case ControlKind::Indicator: return new Indicator(*this, control.id);
    case ControlKind::PushButton:
    case ControlKind::RadioPushButton: return BuildPushButton(index);
    case ControlKind::RadioButton: return BuildRadioButton(index);
    case ControlKind::CheckBox: return BuildCheckBox(index);
    case ControlKind::Edit:
        return (control.style & kMultiLine) ? BuildMultiLineEdit(control.id) : BuildLineEdit(control);
    case ControlKind::ListBox: return BuildListBox(control);
    case ControlKind::HScrollBar: return BuildScrollBar(control.id);
    case ControlKind::UpDown: return BuildUpDown(index);
    }
    // Q_UNREACHABLE lets the compiler assume that this point is not reached, so a new ControlKind
    // must get its case above.
    Q_UNREACHABLE();
    return nullptr;
}

// The '&' stays in the text, since Qt's widgets take their mnemonics from it.
QString QtDialog::CaptionOf(int index) const { return QString::fromUtf8(template_.controls[index].caption); }

QWidget* QtDialog::BuildGroupBox(int index) {
    auto* box = new Mnemonic<QtGroupBox>(*this, index);
    box->setTitle(CaptionOf(index));
    return box;
}

QWidget* QtDialog::BuildLabel(int index) {
    const unsigned style = template_.controls[index].style;
    auto* label = new Mnemonic<QLabel>(*this, index);
    label->setText(CaptionOf(index));
    // Only the horizontal half of AlignmentOf is kept; the text starts at the top of the
    // rectangle.
    label->setAlignment((AlignmentOf(style) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    label->setWordWrap((style & kMultiLine) != 0);
    return label;
}

QWidget* QtDialog::BuildPushButton(int index) {
    const ControlTemplate& control = template_.controls[index];
    auto* button = new Mnemonic<QPushButton>(*this, index);
    button->setText(CaptionOf(index));
    const bool radio = control.kind == ControlKind::RadioPushButton;
    button->setCheckable(radio);
    // Enter presses the default button, or the push button that has the focus, never a radio.
    button->setAutoDefault(!radio);
    button->setDefault((control.style & kDefaultButton) != 0);
    // The signal is clicked, not toggled, so CheckItem called by the procedure does not come back
    // as a BN_CLICKED. A radio goes through ClickRadio, which sets its whole group before the
    // procedure hears of the click.
    connect(button, &QPushButton::clicked, button, [this, index, radio] {
        if (radio)
            ClickRadio(index);
        else
            Command(template_.controls[index].id, BN_CLICKED);
    });
    return button;
}

QWidget* QtDialog::BuildRadioButton(int index) {
    auto* radio = new Mnemonic<WholeRectangle<QRadioButton>>(*this, index);
    radio->setText(CaptionOf(index));
    radio->setAutoFillBackground(true);  // covers a frame line it stands on
    radio->setAutoExclusive(false);  // the group is the template's, not the parent's
    connect(radio, &QRadioButton::clicked, radio, [this, index] { ClickRadio(index); });
    return radio;
}

QWidget* QtDialog::BuildCheckBox(int index) {
    auto* check = new Mnemonic<WholeRectangle<QCheckBox>>(*this, index);
    check->setText(CaptionOf(index));
    check->setAutoFillBackground(true);
    // Qt has changed the mark before it emits clicked, so IsItemChecked already gives the new
    // state when the procedure handles this.
    connect(check, &QCheckBox::clicked, check, [this, index] { Command(template_.controls[index].id, BN_CLICKED); });
    return check;
}

QWidget* QtDialog::BuildMultiLineEdit(int id) {
    auto* edit = new QPlainTextEdit(this);
    // Without this Tab would be typed into the text and the keyboard could not leave the box that
    // way.
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // textChanged also follows changes made by the program, so the procedure hears EN_CHANGE for
    // its own SetItemText too.
    connect(edit, &QPlainTextEdit::textChanged, edit, [this, id] { Command(id, EN_CHANGE); });
    return edit;
}

QWidget* QtDialog::BuildLineEdit(const ControlTemplate& control) {
    auto* edit = new QtLineEdit(this, (control.style & kDigitsOnly) != 0, (control.style & kAutoHScroll) != 0);
    edit->setAlignment(AlignmentOf(control.style));
    edit->setReadOnly((control.style & kReadOnly) != 0);
    const int id = control.id;
    // Emitted for typing, for SetItemText and for the number that Step writes, whenever the text
    // really changes.
    connect(edit, &QLineEdit::textChanged, edit, [this, id] { Command(id, EN_CHANGE); });
    return edit;
}

QWidget* QtDialog::BuildListBox(const ControlTemplate& control) {
    auto* list = new QtListBox(this, (control.style & kSorted) != 0);
    const int id = control.id;
    connect(list, &QtListBox::selectionChangedByUser, list, [this, id] { Command(id, LBN_SELCHANGE); });
    return list;
}

QWidget* QtDialog::BuildScrollBar(int id) {
    auto* bar = new QtScrollBar(this);
    // The scroll code and the position fill wParam, so the id goes in lParam, which Command leaves
    // at 0.
    connect(bar, &QtScrollBar::scrolled, bar,
            [this, id](int code, int position) { SendMessage(WM_HSCROLL, MakeWParam(code, position), id); });
    return bar;
}

QWidget* QtDialog::BuildUpDown(int index) {
    auto* upDown = new QtUpDown(this);
    // Passes the index rather than the id, because Step finds the buddy by the control's place in
    // the template.
    connect(upDown, &QtUpDown::stepped, upDown, [this, index](int delta) { Step(index, delta); });
    return upDown;
}

LRESULT QtDialog::Run(LPARAM param) {
    // Noted before the opening, which may show a box of its own and move the keyboard.
    const FocusReturn focusBack;
    // A nonzero answer leaves the focus to the dialog, which gives it to the first control in tab
    // order. With 0 the procedure has placed the focus itself and it is left there.
    if (SendMessage(WM_INITDIALOG, 0, param) != 0) {
        const std::vector<int> tabs = TabOrder(template_);
        if (!tabs.empty()) widgets_[tabs.front()]->setFocus(Qt::TabFocusReason);
    }
    // The procedure may call EndDialog during WM_INITDIALOG, when there is no loop to quit yet.
    // Without this check the dialog would appear and wait for an end that has already come.
    if (ended_) return result_;
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // Puts centre on centre: on a 1920 by 1040 area at the origin, with centre (959, 519), a 400
    // by 300 dialog, with centre (199, 149), moves to (760, 370).
    move(screen->availableGeometry().center() - rect().center());
    // Locals are destroyed in reverse order, so this one goes before focusBack, and both last
    // until the dialog has been hidden.
    const OwnerBlock ownerBlocked(parentWidget(), this);
    const QList<QPointer<QWindow>> before = ShownWindows();
    // Before the map, for the window manager to read as it maps the window,
    // and after, in case Qt made the native window anew on the way.
    SetModalState(*this);
    show();
    SetModalState(*this);
    HoldKeyboard(*this, before);
    QEventLoop loop;
    // Lets EndDialog reach the loop, which is a local of this function; the pointer is cleared
    // after exec so that it never outlives the loop.
    loop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
    // EndDialog has hidden the dialog already. This covers a loop stopped by something else, such
    // as the application quitting, in which case result_ is still 0.
    hide();
    return result_;
}

// A direct call, not a queued one: the answer is back at once, and the procedure may call the item
// functions, and so cause further messages, before it returns.
LRESULT QtDialog::SendMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    return proc_(*this, message, wParam, lParam);
}

void QtDialog::InvalidateRect() { update(); }

// The first control wins where an id is used twice. An unknown id logs a warning and gives null,
// which the callers' casts and checks turn into no action or a default answer.
QWidget* QtDialog::ItemWidget(int id) const {
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        if (template_.controls[i].id == id) return widgets_[i];
    }
    qWarning("zentil: dialog %d has no control %d", template_.id, id);
    return nullptr;
}

// Compares pointers only, so a null or foreign object is fine and gives -1. keyPressEvent relies
// on this when nothing has the focus.
int QtDialog::IndexOfWidget(const QObject* widget) const {
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        if (widgets_[i] == widget) return static_cast<int>(i);
    }
    return -1;
}

// Captions come back with their '&'. An unknown id, or a control without text such as a list box,
// gives an empty string.
std::string QtDialog::GetItemText(int id) const {
    QWidget* widget = ItemWidget(id);
    QString text;
    if (auto* line = qobject_cast<QLineEdit*>(widget)) text = line->text();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) text = plain->toPlainText();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
    else if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
    else if (auto* box = qobject_cast<QGroupBox*>(widget)) text = box->title();
    else if (dynamic_cast<Indicator*>(widget)) text = widget->accessibleName();  // what its colour shows, in words
    return text.toStdString();
}

void QtDialog::SetItemText(int id, std::string_view text) {
    QWidget* widget = ItemWidget(id);
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (auto* line = qobject_cast<QLineEdit*>(widget)) line->setText(value);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        // setPlainText resets the cursor and the undo history and signals a change even for equal
        // text. The comparison avoids that, and keeps a procedure that writes the same text on
        // EN_CHANGE from calling itself without end. QLineEdit makes this check on its own.
        if (plain->toPlainText() != value) plain->setPlainText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(value);
    else if (auto* box = qobject_cast<QGroupBox*>(widget)) box->setTitle(value);
    else if (dynamic_cast<Indicator*>(widget)) widget->setAccessibleName(value);  // it shows no text
}

bool QtDialog::IsItemChecked(int id) const {
    auto* button = qobject_cast<QAbstractButton*>(ItemWidget(id));
    return button && button->isChecked();
}

// Sends no BN_CLICKED, and leaves the other radios of a group as they are; only ClickRadio works
// on the whole group.
void QtDialog::CheckItem(int id, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(ItemWidget(id))) button->setChecked(checked);
}

void QtDialog::EnableItem(int id, bool enabled) {
    if (QWidget* widget = ItemWidget(id)) widget->setEnabled(enabled);
}

void QtDialog::SetFocusItem(int id) {
    if (QWidget* widget = ItemWidget(id)) widget->setFocus(Qt::OtherFocusReason);
}

void QtDialog::InvalidateItem(int id) {
    if (QWidget* widget = ItemWidget(id)) widget->update();
}

// Takes effect at the next Step; the number now in the buddy is not touched.
void QtDialog::SetUpDownRange(int id, int low, int high) {
    if (auto* upDown = qobject_cast<QtUpDown*>(ItemWidget(id))) upDown->range = {low, high};
}

// The up-down control keeps no position of its own: the buddy's text is the position, and Step
// reads it from there. This sends no WM_VSCROLL, though a changed text does bring EN_CHANGE.
void QtDialog::SetUpDownPos(int id, int position) {
    const int buddy = BuddyOf(template_, IndexOfWidget(ItemWidget(id)));
    if (buddy >= 0) SetItemText(template_.controls[buddy].id, std::to_string(position));
}

int QtDialog::AddListItem(int id, std::string_view text) {
    auto* list = qobject_cast<QtListBox*>(ItemWidget(id));
    // LB_ERR also stands for an id that is unknown or not a list box, as in the other list
    // functions that return a number.
    return list ? list->Add(text) : LB_ERR;
}

int QtDialog::SelectListItem(int id, std::string_view prefix) {
    auto* list = qobject_cast<QtListBox*>(ItemWidget(id));
    return list ? list->Select(prefix) : LB_ERR;
}

void QtDialog::SetListSelection(int id, int index) {
    if (auto* list = qobject_cast<QtListBox*>(ItemWidget(id))) list->SetSelection(index);
}

int QtDialog::GetListSelection(int id) const {
    auto* list = qobject_cast<QtListBox*>(ItemWidget(id));
    return list ? list->Selection() : LB_ERR;
}

std::string QtDialog::GetListItemText(int id, int index) const {
    auto* list = qobject_cast<QtListBox*>(ItemWidget(id));
    return list ? list->Text(index) : std::string();
}

void QtDialog::SetScrollRange(int id, int low, int high) {
    if (auto* bar = qobject_cast<QtScrollBar*>(ItemWidget(id))) bar->SetRange(low, high);
}

void QtDialog::SetScrollPos(int id, int position) {
    if (auto* bar = qobject_cast<QtScrollBar*>(ItemWidget(id))) bar->SetPosition(position);
}

void QtDialog::Step(int index, int delta) {
    const int buddy = BuddyOf(template_, index);
    auto* upDown = qobject_cast<QtUpDown*>(widgets_[index]);
    auto* edit = buddy < 0 ? nullptr : qobject_cast<QLineEdit*>(widgets_[buddy]);
    if (!upDown || !edit || !upDown->isEnabled()) return;
    // Starts from the text as it stands, so a number the user has just typed is what gets stepped.
    const int position = SteppedPosition(edit->text().toStdString(), upDown->range, delta);
    const QString text = QString::number(position);
    // A step that leads to the number already shown sends nothing.
    if (text == edit->text()) return;
    // The edit is written first, which sends EN_CHANGE; by the time WM_VSCROLL arrives the
    // procedure can read the new number from the edit.
    edit->setText(text);
    SendMessage(WM_VSCROLL, MakeWParam(SB_THUMBPOSITION, position), template_.controls[index].id);
}

// Only marks the end: the procedure still runs on to its return, and Run returns the result after
// the loop has stopped. The dialog object is not destroyed here. loop_ is null while WM_INITDIALOG
// is handled, and ended_ then tells Run to stop.
void QtDialog::EndDialog(LRESULT result) {
    ended_ = true;
    result_ = result;
    hide();
    if (loop_) loop_->quit();
}

// The procedure is asked anew on each call, with the id in wParam. color is written only when the
// answer is a solid brush.
bool QtDialog::StaticColor(int id, QColor& color) {
    const LRESULT answer = SendMessage(WM_CTLCOLORSTATIC, static_cast<WPARAM>(id), 0);
    if (!IsSolidBrushAnswer(answer)) return false;
    const COLORREF c = ColorOfAnswer(answer);
    color = QColor(RedOf(c), GreenOf(c), BlueOf(c));
    return true;
}

void QtDialog::Command(int id, int code) {
    SendMessage(WM_COMMAND, MakeWParam(id, code), 0);
}

void QtDialog::ClickRadio(int index) {
    // Checks itself and unchecks the rest of its group, however it was clicked.
    for (const int member : GroupOf(template_, index)) {
        auto* radio = qobject_cast<QAbstractButton*>(widgets_[member]);
        // Qt toggles a checkable button on a click, so clicking the checked radio would clear it;
        // this sets it again. For a group of 3, 4 and 5 and a click on 4, 3 and 5 are cleared and
        // 4 is checked. setChecked emits no clicked, so the loop does not call itself.
        if (radio && IsRadioKind(template_.controls[member].kind)) radio->setChecked(member == index);
    }
    Command(template_.controls[index].id, BN_CLICKED);
}

void QtDialog::FocusFromStatic(int index) {
    // The predicate reports which buttons are checked at this moment, so the target can depend on
    // a group's present choice.
    const int target = MnemonicFocusTarget(template_, index, [this](int i) {
        auto* button = qobject_cast<QAbstractButton*>(widgets_[i]);
        return button && button->isChecked();
    });
    if (target < 0) return;
    widgets_[target]->setFocus(Qt::ShortcutFocusReason);
    // The box's text is selected, to be typed over, also when the box had the focus already.
    if (auto* line = qobject_cast<QLineEdit*>(widgets_[target])) line->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widgets_[target])) plain->selectAll();
}

void QtDialog::Act(int index) {
    const ControlKind kind = template_.controls[index].kind;
    if (kind == ControlKind::Label || kind == ControlKind::GroupBox) {
        FocusFromStatic(index);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widgets_[index]); button && button->isEnabled()) {
        // The focus moves before the click, so that a procedure which moves it elsewhere on
        // BN_CLICKED has the last word. click() emits the same signal as the mouse and so takes
        // the same path.
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
    }
}

void QtDialog::MoveInGroup(int index, bool forward) {
    int next = index;
    do {
        // Steps over disabled controls: from 2 in a group of 2, 3 and 4 with 3 disabled, forward
        // stops at 4. The loop relies on NextInGroup coming round to index, which ends it when no
        // other control is enabled.
        next = NextInGroup(template_, next, forward);
    } while (next != index && !widgets_[next]->isEnabled());
    if (next == index) return;
    widgets_[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // An arrow onto an automatic radio button checks it, as a click would.
    if (IsRadioKind(template_.controls[next].kind)) ClickRadio(next);
}

// Clicks the first enabled push button that Qt holds as default, and does nothing if there is
// none.
void QtDialog::PressDefaultButton() {
    for (QWidget* widget : widgets_) {
        auto* button = qobject_cast<QPushButton*>(widget);
        if (button && button->isDefault() && button->isEnabled()) {
            button->click();
            return;
        }
    }
}

void QtDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // Only the first paint is traced; painted_ is not cleared again.
    if (painted_) return;
    painted_ = true;
    // The controls paint in the same pass; the picture is flushed once it ends.
    QTimer::singleShot(0, this, [this] { dialog_trace::Shown(template_.id); });
}

// QDialog::reject is not called, so the dialog stays until the procedure calls EndDialog.
// QDialog's close handling comes through here too and refuses the close while the dialog is still
// visible.
void QtDialog::reject() {
    // Esc and the close box are CANCEL; the procedure decides whether it ends.
    Command(IDCANCEL, BN_CLICKED);
}

bool QtDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int index = IndexOfWidget(watched);
    if (index < 0) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const ControlTemplate& control = template_.controls[index];
    // Keys on the number pad carry KeypadModifier, which is masked out so that its arrows and
    // Enter count as plain.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && IsButton(control.kind)) {
        switch (key->key()) {
        // Returning true keeps the key from the button, whose own arrow handling would pick a
        // neighbour by Qt's rules and not by the template's group.
        case Qt::Key_Left:
        case Qt::Key_Up: MoveInGroup(index, false); return true;
        case Qt::Key_Right:
        case Qt::Key_Down: MoveInGroup(index, true); return true;
        default: break;
        }
    }
    const bool upOrDown = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
    // Up and Down in an edit box step the up-down control that has it as buddy: Up by 1, Down by
    // -1. An edit without one gets -1 here and keeps its keys.
    const int upDown = control.kind == ControlKind::Edit ? UpDownOf(template_, index) : -1;
    if (plain && upOrDown && upDown >= 0) {
        Step(upDown, key->key() == Qt::Key_Up ? 1 : -1);
        return true;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // The text box would take Enter as a new line. With a modifier held, the key goes on to the
    // box.
    if (plain && enter && control.kind == ControlKind::Edit && (control.style & kMultiLine)) {
        PressDefaultButton();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void QtDialog::keyPressEvent(QKeyEvent* event) {
    // A letter that the focused control does not take acts as its mnemonic.
    const QString text = event->text();
    // Shift is let through so that a capital letter works like a small one; with Ctrl or Alt the
    // key is no mnemonic here.
    const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    if (plain && text.size() == 1 && text[0].isLetterOrNumber()) {
        // The search starts one past the focused control: from 5 when 4 has the focus, and from 0
        // when none has, since -1 + 1 = 0.
        const int from = IndexOfWidget(focusWidget()) + 1;
        const int found = FindMnemonic(template_, static_cast<char>(text[0].toLatin1()), from);
        if (found >= 0) {
            Act(found);
            return;
        }
    }
    // Everything else goes to QDialog, which presses the default button on Enter and calls reject
    // on Esc.
    QDialog::keyPressEvent(event);
}
