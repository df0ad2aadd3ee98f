#include "platform/qt/dialog/qt_dialog_accessible.h"

#include <QAccessibleValueChangeEvent>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <vector>

#include "platform/dialog/dialog_navigation.h"
#include "platform/dialog/up_down.h"
#include "platform/qt/dialog/qt_dialog.h"
#include "platform/qt/dialog/qt_up_down.h"

namespace {

// Null once the dialog is being destroyed (its controls go last, after its own part).
QtDialog* DialogOf(const QWidget* control) { return qobject_cast<QtDialog*>(control->parentWidget()); }

// The group box whose child a control is in the accessible tree: a radio
// button's choice group; -1 for a child of the dialog itself.
int ParentBox(const QtDialog& dialog, int index) {
    const DialogTemplate& t = dialog.Template();
    return IsRadioKind(t.controls[index].kind) ? RadioGroupBox(t, index) : -1;
}

// The controls, by template index, that are children of parent (-1: the dialog).
std::vector<int> ChildrenOf(const QtDialog& dialog, int parent) {
    std::vector<int> children;
    for (int i = 0; i < dialog.ControlCount(); ++i) {
        if (ParentBox(dialog, i) == parent) children.push_back(i);
    }
    return children;
}

// What the procedure last changed, told on the control that has the focus
// until the focus leaves it: a screen reader reads a focused control's new
// description, and ignores a label's new name.
struct Announcement {
    QPointer<QWidget> on;
    QString text;
};
Announcement& CurrentAnnouncement() {
    static Announcement announcement;
    return announcement;
}

void TellDescriptionChanged(QWidget* widget) {
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// The control under the indicator at index, whose state the indicator shows; -1 for none.
int ControlBelow(const QtDialog& dialog, int indicator) {
    for (int i = 0; i < dialog.ControlCount(); ++i)
        if (IndicatorAbove(dialog.Template(), i) == indicator) return i;
    return -1;
}

// A control's description: the state its indicator shows, the dialog it
// opens, and what was just done.
QString DescriptionOf(const QWidget* control) {
    QStringList parts;
    if (const QtDialog* dialog = DialogOf(control)) {
        const int index = dialog->IndexOfWidget(control);
        const int indicator = index < 0 ? -1 : IndicatorAbove(dialog->Template(), index);
        if (indicator >= 0) parts << dialog->Control(indicator)->accessibleName();
        if (index >= 0) parts << QString::fromStdString(AccessibleDescription(dialog->Template(), index));
    }
    const Announcement& announcement = CurrentAnnouncement();
    if (announcement.on == control && !parts.contains(announcement.text)) parts << announcement.text;
    parts.removeAll(QString());
    return parts.join(QLatin1String(". "));
}

// An interface whose children are template controls, not Qt's child widgets.
class ParentAccessible : public QAccessibleWidget {
public:
    ParentAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int at) const override {
        const std::vector<int> children = Children();
        if (at < 0 || at >= static_cast<int>(children.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(Dialog()->Control(children[at]));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        const std::vector<int> children = Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (Dialog()->Control(children[i]) == child->object()) return static_cast<int>(i);
        }
        return -1;
    }
    // Only the labels that name a control; Qt would add every object its signals reach.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return QAccessibleWidget::relations(match & QAccessible::Label);
    }

protected:
    virtual const QtDialog* Dialog() const = 0;
    virtual std::vector<int> Children() const = 0;
};

class DialogAccessible final : public ParentAccessible {
public:
    explicit DialogAccessible(QtDialog* dialog) : ParentAccessible(dialog, QAccessible::Dialog) {}

    QAccessible::State state() const override {
        QAccessible::State state = ParentAccessible::state();
        state.modal = true;  // its owner takes no input while it is open
        return state;
    }
    // The choices that Tab does not reach, told as the dialog opens ("00 Min Signal: ON").
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Description || !Dialog()) return ParentAccessible::text(kind);
        QStringList checked;
        for (int i = 0; i < Dialog()->ControlCount(); ++i) {
            const ControlTemplate& control = Dialog()->Template().controls[i];
            auto* button = qobject_cast<QAbstractButton*>(Dialog()->Control(i));
            if (IsRadioKind(control.kind) && !(control.style & kTabStop) && button && button->isChecked())
                checked << button->accessibleName();
        }
        return checked.join(QLatin1String(", "));
    }

private:
    const QtDialog* Dialog() const override { return qobject_cast<const QtDialog*>(widget()); }
    std::vector<int> Children() const override { return Dialog() ? ChildrenOf(*Dialog(), -1) : std::vector<int>(); }
};

// A group box: the radio buttons it chooses among are its children.
class GroupBoxAccessible final : public ParentAccessible {
public:
    explicit GroupBoxAccessible(QWidget* box) : ParentAccessible(box, QAccessible::Grouping) {}

private:
    const QtDialog* Dialog() const override { return DialogOf(widget()); }
    std::vector<int> Children() const override {
        const int self = Dialog() ? Dialog()->IndexOfWidget(widget()) : -1;
        return self < 0 ? std::vector<int>() : ChildrenOf(*Dialog(), self);
    }
};

// A control of a dialog: its parent is the dialog or its choice group.
class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QAccessibleInterface* parent() const override {
        QtDialog* dialog = DialogOf(widget());
        if (!dialog) return QAccessibleWidget::parent();
        const int index = dialog->IndexOfWidget(widget());
        const int box = index < 0 ? -1 : ParentBox(*dialog, index);
        return QAccessible::queryAccessibleInterface(box < 0 ? static_cast<QWidget*>(dialog) : dialog->Control(box));
    }
    // Only the labels that name it; Qt would add every object its signals reach.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return QAccessibleWidget::relations(match & QAccessible::Label);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description) return DescriptionOf(widget());
        return QAccessibleWidget::text(kind);
    }
};

// A label that names a control is that control's label: a screen reader
// takes it for part of the control, not for text of the dialog's own.
class LabelAccessible final : public ControlAccessible {
public:
    explicit LabelAccessible(QLabel* label) : ControlAccessible(label, QAccessible::StaticText) {}

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
        const QtDialog* dialog = DialogOf(widget());
        const int index = dialog ? dialog->IndexOfWidget(widget()) : -1;
        const int named = index < 0 ? -1 : ControlNamedBy(dialog->Template(), index);
        if (named >= 0 && (match & QAccessible::Labelled))
            found.append({QAccessible::queryAccessibleInterface(dialog->Control(named)), QAccessible::Labelled});
        return found;
    }
};

// Push buttons, check boxes and radio buttons; a checkable push button is a
// radio button drawn as a push button (the timer and alarm numbers). The
// group is the template's, which Qt's exclusivity is not, so Qt would call
// every radio button a check box.
class ButtonAccessible final : public ControlAccessible {
public:
    explicit ButtonAccessible(QAbstractButton* button) : ControlAccessible(button, QAccessible::Button) {}

    QAccessible::Role role() const override {
        const bool radio = qobject_cast<QRadioButton*>(Button()) ||
                           (qobject_cast<QPushButton*>(Button()) && Button()->isCheckable());
        if (radio) return QAccessible::RadioButton;
        return qobject_cast<QCheckBox*>(Button()) ? QAccessible::CheckBox : QAccessible::Button;
    }
    QAccessible::State state() const override {
        QAccessible::State state = ControlAccessible::state();
        state.pressed = Button()->isDown();
        if (Button()->isCheckable()) {
            state.checkable = true;
            state.checked = Button()->isChecked();
        }
        auto* push = qobject_cast<QPushButton*>(Button());
        state.defaultButton = push && push->isDefault();
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Accelerator)
            return QKeySequence::mnemonic(Button()->text()).toString(QKeySequence::NativeText);
        return ControlAccessible::text(kind);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && Button()->isEnabled()) Button()->click();
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        const QString key = text(QAccessible::Accelerator);
        return action == pressAction() && !key.isEmpty() ? QStringList{key} : QStringList();
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// The up-down control, which may take the focus, is a spin button as its
// buddy is: the number in the buddy is its value, the range it steps in its
// minimum and maximum. Its arrows are left out of the tree.
class UpDownAccessible final : public ControlAccessible, public QAccessibleValueInterface {
public:
    explicit UpDownAccessible(QtUpDown* upDown) : ControlAccessible(upDown, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return ControlAccessible::interface_cast(type);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QVariant currentValue() const override {
        const QLineEdit* buddy = Buddy();
        return buddy ? ParseDialogInt(buddy->text().toStdString(), true) : 0;
    }
    // As if the number were typed into the buddy.
    void setCurrentValue(const QVariant& value) override {
        if (QLineEdit* buddy = Buddy()) buddy->setText(QString::number(value.toInt()));
    }
    QVariant maximumValue() const override { return UpDown()->range.high; }
    QVariant minimumValue() const override { return UpDown()->range.low; }
    QVariant minimumStepSize() const override { return 1; }

private:
    QtUpDown* UpDown() const { return static_cast<QtUpDown*>(widget()); }
    QLineEdit* Buddy() const {
        const QtDialog* dialog = DialogOf(widget());
        const int index = dialog ? dialog->IndexOfWidget(widget()) : -1;
        const int buddy = index < 0 ? -1 : BuddyOf(dialog->Template(), index);
        return buddy < 0 ? nullptr : qobject_cast<QLineEdit*>(dialog->Control(buddy));
    }
};

// A one-line field: a text whose selection is told as the field holds it
// (Qt's own tells only the first character of a whole text selected as the
// field takes the focus by its letter). A field that holds a number in a
// range also has that number as its value, so that a screen reader tells its
// changes as a value's: a value box (the read-only field after a scroll bar
// that shows its position) is a read-only text in the bar's range; an
// up-down control's buddy, which has the focus while the arrows step it, is
// a spin button in the up-down's range.
class FieldAccessible final : public ControlAccessible,
                              public QAccessibleTextInterface,
                              public QAccessibleValueInterface {
public:
    FieldAccessible(QLineEdit* box, bool spin) : ControlAccessible(box, spin ? QAccessible::SpinBox : QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ValueInterface && Range()) return static_cast<QAccessibleValueInterface*>(this);
        return ControlAccessible::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = ControlAccessible::state();
        state.readOnly = Box()->isReadOnly();
        state.editable = !Box()->isReadOnly();
        return state;
    }

    // QAccessibleTextInterface, read only: what is typed goes to the field itself
    void selection(int index, int* start, int* end) const override {
        const bool has = index == 0 && Box()->hasSelectedText();
        *start = has ? Box()->selectionStart() : 0;
        *end = has ? Box()->selectionStart() + Box()->selectionLength() : 0;
    }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { Box()->setSelection(start, end - start); }
    void removeSelection(int) override { Box()->deselect(); }
    void setSelection(int, int start, int end) override { Box()->setSelection(start, end - start); }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    QString text(int start, int end) const override { return Box()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Box()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint& point) const override {
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}  // a few digits: always in view
    // One run without attributes over the whole text: a screen reader reads the text run by run.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // QAccessibleValueInterface: the number as the dialog reads it
    QVariant currentValue() const override { return ParseDialogInt(Box()->text().toStdString(), UpDown() != nullptr); }
    // As if the number were typed; a value box only shows what the bar sets.
    void setCurrentValue(const QVariant& value) override {
        if (UpDown()) Box()->setText(QString::number(value.toInt()));
    }
    QVariant maximumValue() const override {
        if (UpDown()) return UpDown()->range.high;
        return Bar() ? Bar()->maximum() : 0;
    }
    QVariant minimumValue() const override {
        if (UpDown()) return UpDown()->range.low;
        return Bar() ? Bar()->minimum() : 0;
    }
    QVariant minimumStepSize() const override { return 1; }

private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }
    // The control that gives the range: the up-down after the buddy, the bar before the value box.
    const QWidget* Range() const {
        const QtDialog* dialog = DialogOf(widget());
        const int index = dialog ? dialog->IndexOfWidget(widget()) : -1;
        if (index < 0) return nullptr;
        const int upDown = UpDownOf(dialog->Template(), index);
        if (upDown >= 0) return dialog->Control(upDown);
        return Box()->isReadOnly() && index > 0 ? qobject_cast<const QScrollBar*>(dialog->Control(index - 1)) : nullptr;
    }
    const QScrollBar* Bar() const { return qobject_cast<const QScrollBar*>(Range()); }
    const QtUpDown* UpDown() const { return qobject_cast<const QtUpDown*>(Range()); }
};

// An indicator shows a state by colour alone; its name tells the state in
// words, as its procedure gives them.
class IndicatorAccessible final : public ControlAccessible {
public:
    explicit IndicatorAccessible(QWidget* indicator) : ControlAccessible(indicator, QAccessible::StaticText) {}
};

QAccessibleInterface* DialogAccessibleFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QtDialog")) return new DialogAccessible(static_cast<QtDialog*>(widget));
    // The class as Qt names it, most derived first: only the dialogs' own controls are ours.
    if (!DialogOf(widget)) return nullptr;
    if (className == QLatin1String("QGroupBox")) return new GroupBoxAccessible(widget);
    if (className == QLatin1String("QPushButton") || className == QLatin1String("QRadioButton") ||
        className == QLatin1String("QCheckBox"))
        return new ButtonAccessible(static_cast<QAbstractButton*>(widget));
    if (className == QLatin1String("QtUpDown")) return new UpDownAccessible(static_cast<QtUpDown*>(widget));
    if (className == QLatin1String("QLabel")) return new LabelAccessible(static_cast<QLabel*>(widget));
    if (className == QLatin1String("QLineEdit")) {
        auto* edit = static_cast<QLineEdit*>(widget);
        // Qt may ask while the field is being built, the control after those the dialog holds.
        const QtDialog* dialog = DialogOf(widget);
        const int held = dialog->IndexOfWidget(widget);
        const int index = held >= 0 ? held : dialog->ControlCount();
        return new FieldAccessible(edit, UpDownOf(dialog->Template(), index) >= 0);
    }
    // The indicator is a plain frame; no other control is.
    if (className == QLatin1String("QFrame")) return new IndicatorAccessible(widget);
    return nullptr;
}

}  // namespace

void InstallDialogAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(DialogAccessibleFactory);
        // What was done is told on the control it was done on, until the focus leaves it.
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget*) {
            Announcement& announcement = CurrentAnnouncement();
            if (!announcement.on || announcement.on != old) return;
            announcement = {};
            TellDescriptionChanged(old);
        });
        return true;
    }();
    (void)installed;
}

void TellIndicatorChange(QtDialog& dialog, int indicator) {
    const int below = ControlBelow(dialog, indicator);
    if (below >= 0) TellDescriptionChanged(dialog.Control(below));
    QWidget* focused = dialog.isActiveWindow() ? dialog.focusWidget() : nullptr;
    // The number button under the indicator tells it itself.
    if (!focused || (below >= 0 && focused == dialog.Control(below))) return;
    CurrentAnnouncement() = {focused, dialog.Control(indicator)->accessibleName()};
    TellDescriptionChanged(focused);
}

void ReportValues(QtDialog& dialog) {
    const DialogTemplate& t = dialog.Template();
    for (int i = 0; i < dialog.ControlCount(); ++i) {
        const ControlTemplate& control = t.controls[i];
        const bool valueBox = control.kind == ControlKind::Edit && (control.style & kReadOnly);
        const int upDown = UpDownOf(t, i);
        auto* edit = valueBox || upDown >= 0 ? qobject_cast<QLineEdit*>(dialog.Control(i)) : nullptr;
        if (!edit) continue;
        // Told of the field, and of the up-down beside it, whichever has the focus.
        QList<QPointer<QWidget>> told{edit};
        if (upDown >= 0 && upDown < dialog.ControlCount()) told.append(dialog.Control(upDown));
        // The field is the context, so that no "controls" relation comes of it.
        QObject::connect(edit, &QLineEdit::textChanged, edit, [told](const QString& text) {
            for (const QPointer<QWidget>& shown : told) {
                if (!shown) continue;
                QAccessibleValueChangeEvent event(shown.data(), ParseDialogInt(text.toStdString(), true));
                QAccessible::updateAccessibility(&event);
            }
        });
    }
}
