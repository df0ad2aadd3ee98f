// What Qt's accessibility tells of a built dialog, offscreen: the interfaces
// a screen reader reads through AT-SPI (tests/e2e/test_screen_reader.sh
// hears them there).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <memory>
#include <vector>

#include "config/settings.h"
#include "config/settings_file.h"
#include "dialogs/analog_clock_dialog.h"
#include "events/alarm_dialog.h"
#include "events/signal_dialog.h"
#include "events/tick_state.h"
#include "events/timer_dialog.h"
#include "platform/platform.h"
#include "platform/qt/dialog/qt_dialog.h"
#include "qt/gui_app.h"
#include "res/dialog_templates.h"

namespace {

// Stub owner that answers 0 to each message and has no owner itself, so a dialog can be built with
// a non-null owner and no main window.
class Owner final : public WindowHandle {
public:
    LRESULT SendMessage(unsigned, WPARAM, LPARAM) override { return 0; }
    void InvalidateRect() override {}
    WindowHandle* GetOwner() const override { return nullptr; }
};

// Handles no message. It serves the test that looks only at what the QtDialog constructor builds
// and never sends WM_INITDIALOG.
LRESULT Inert(Dialog&, unsigned, WPARAM, LPARAM) { return 0; }

// START asks the time.
class FixedClock final : public Clock {
public:
    std::time_t Time() override { return 1'700'000'000; }
    void Sleep(int) override {}
};

class QtDialogAccessible : public testing::Test {
protected:
    // The application object comes first because Qt allows no widget without one. Settings and
    // tick state are globals that tests write to, such as nSecWidth or fTimerRunning[2], so both
    // are reset before each test.
    void SetUp() override {
        EnsureWidgetsApp();
        ApplyDefaultSettings();
        ResetTickState();
    }
    // Sends WM_INITDIALOG itself, without showing the dialog. A test that wants particular values
    // in the controls must set the globals before calling this. The dialog keeps to the fixture's
    // owner, which outlives it.
    std::unique_ptr<QtDialog> Build(const DialogTemplate& t, DlgProc proc) {
        auto dialog = std::make_unique<QtDialog>(t, &owner, proc);
        dialog->SendMessage(WM_INITDIALOG, 0, 0);
        return dialog;
    }
    // Finds the first template entry with this id and uses its position as the index for
    // Control(), as both count in template order. Qt owns the returned interface: don't delete it,
    // and don't use it once the dialog is gone. An unknown id records a failure and gives null.
    static QAccessibleInterface* Of(const QtDialog& dialog, int id) {
        const DialogTemplate& t = dialog.Template();
        for (std::size_t i = 0; i < t.controls.size(); ++i) {
            if (t.controls[i].id == id) return QAccessible::queryAccessibleInterface(dialog.Control(static_cast<int>(i)));
        }
        ADD_FAILURE() << "no control " << id;
        return nullptr;
    }
    Owner owner;
};

}  // namespace

TEST_F(QtDialogAccessible, NoControlOfAnyDialogControlsAnother) {
    for (const DialogTemplate* t : AllDialogTemplates()) {
        const QtDialog dialog(*t, &owner, Inert);
        for (int i = 0; i < dialog.ControlCount(); ++i) {
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(dialog.Control(i));
            ASSERT_NE(control, nullptr);
            // Each relation pairs an interface with a set of flags, so the mask catches either
            // direction, controller or controlled.
            for (const auto& relation : control->relations(QAccessible::AllRelations))
                EXPECT_FALSE(relation.second & (QAccessible::Controller | QAccessible::Controlled))
                    << t->caption << " control " << t->controls[i].id << " \"" << t->controls[i].caption << "\"";
        }
        // The cast is needed because the query takes a non-const QObject.
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(const_cast<QtDialog*>(&dialog))->state().modal) << t->caption;
    }
}

TEST_F(QtDialogAccessible, RadioButtonsAreChildrenOfTheirGroupBoxAndNotOfTheDialog) {
    const auto dialog = Build(kAnalogClockDialog, AnalogClockDialog);
    QAccessibleInterface* number = Of(*dialog, 1159);
    EXPECT_EQ(number->role(), QAccessible::RadioButton);
    EXPECT_TRUE(number->state().checkable);
    EXPECT_EQ(number->state().checked, Settings.nDialStyle == 1);
    QAccessibleInterface* box = number->parent();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::Grouping);
    EXPECT_EQ(box->text(QAccessible::Name), "Dial");
    ASSERT_EQ(box->childCount(), 2);
    EXPECT_EQ(box->child(0), Of(*dialog, 1158));
    EXPECT_EQ(box->indexOfChild(number), 1);
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(dialog.get());
    EXPECT_EQ(box->parent(), top);
    EXPECT_EQ(top->indexOfChild(number), -1);
    EXPECT_GE(top->indexOfChild(box), 0);
    // Walking down and then up must agree: a child listed by the dialog has to name the dialog as
    // its parent.
    for (int i = 0; i < top->childCount(); ++i) EXPECT_EQ(top->child(i)->parent(), top) << i;
}

TEST_F(QtDialogAccessible, AnUpDownControlIsASpinButtonWithItsBuddysNumberAndItsRange) {
    Settings.nSecWidth = 3;
    const auto dialog = Build(kAnalogClockDialog, AnalogClockDialog);
    QAccessibleInterface* spinner = Of(*dialog, 1132);
    EXPECT_EQ(spinner->role(), QAccessible::SpinBox);
    EXPECT_EQ(spinner->text(QAccessible::Name), "Sec: Width");
    EXPECT_EQ(spinner->childCount(), 0) << "its arrows are no controls of their own";
    QAccessibleValueInterface* value = spinner->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 3);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    // The buddy edit box stands directly before the spinner in the template, hence index - 1. The
    // value interface fetched earlier is kept, so this also shows that it reads the text anew: 3
    // before, 0 after "abc".
    static_cast<QLineEdit*>(dialog->Control(dialog->IndexOfWidget(spinner->object()) - 1))->setText("abc");
    EXPECT_EQ(value->currentValue().toInt(), 0) << "what is typed, read as the dialog reads it";
}

// The field, which has the focus while Up and Down step it, is the same spin
// button: a screen reader tells the new value of the focused control.
TEST_F(QtDialogAccessible, AnUpDownControlsBuddyIsASpinButtonToo) {
    Settings.nSecWidth = 3;
    const auto dialog = Build(kAnalogClockDialog, AnalogClockDialog);
    QAccessibleInterface* field = Of(*dialog, 1131);
    EXPECT_EQ(field->role(), QAccessible::SpinBox);
    EXPECT_EQ(field->text(QAccessible::Name), "Sec: Width");
    EXPECT_FALSE(field->state().readOnly);
    ASSERT_NE(field->valueInterface(), nullptr);
    ASSERT_NE(field->textInterface(), nullptr);
    EXPECT_EQ(field->valueInterface()->currentValue().toInt(), 3);
    EXPECT_EQ(field->valueInterface()->minimumValue().toInt(), 0);
    EXPECT_EQ(field->valueInterface()->maximumValue().toInt(), 100);
    EXPECT_EQ(field->textInterface()->text(0, field->textInterface()->characterCount()), "3");
    field->valueInterface()->setCurrentValue(42);
    EXPECT_EQ(static_cast<QLineEdit*>(field->object())->text(), "42");
    // A field without an up-down is a text without a value.
    const auto timer = Build(kTimerDialog, TimerDialog);
    EXPECT_EQ(Of(*timer, IDC_TIMER_MIN)->role(), QAccessible::EditableText);
    EXPECT_TRUE(Of(*timer, IDC_TIMER_MIN)->state().editable);
    EXPECT_EQ(Of(*timer, IDC_TIMER_MIN)->valueInterface(), nullptr);
}

// A screen reader reads a field's text run by run of its attributes: the
// whole text is one run, so "15" is read "15", not "1".
TEST_F(QtDialogAccessible, AFieldsTextIsOneRun) {
    Settings.aTimer[0].nTimerMin = 15;
    const auto timer = Build(kTimerDialog, TimerDialog);
    QAccessibleTextInterface* text = Of(*timer, IDC_TIMER_MIN)->textInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->text(0, text->characterCount()), "15");
    for (int offset : {0, 1}) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << offset;
        EXPECT_EQ(end, 2) << offset;
    }
}

TEST_F(QtDialogAccessible, AnIndicatorTellsInItsNameWhatItsColourShows) {
    // Set before Build so that initialisation sees it; timer 3 keeps the state SetUp gave it and
    // serves as the contrast.
    fTimerRunning[2] = 1;
    const auto dialog = Build(kTimerDialog, TimerDialog);
    QAccessibleInterface* running = Of(*dialog, TimerIndicatorId(2));
    EXPECT_EQ(running->role(), QAccessible::StaticText);
    EXPECT_EQ(running->text(QAccessible::Name), "Timer 2: running");
    EXPECT_EQ(Of(*dialog, TimerIndicatorId(3))->text(QAccessible::Name), "Timer 3: stopped");
    QAccessibleInterface* button = Of(*dialog, IDC_TIMER_BUTTON0 + 2);
    EXPECT_EQ(button->role(), QAccessible::RadioButton) << "a number button is a radio button drawn as a push button";
    EXPECT_EQ(button->parent()->text(QAccessible::Name), "Timer Number");
}


// A number button tells whether its timer runs; what START and STOP did is
// told on the control that has the focus, until the focus leaves it.
TEST_F(QtDialogAccessible, StartAndStopAreToldOnTheFocusedControlAndOnTheNumberButton) {
    FixedClock clock;
    InstallClock(&clock);
    fTimerRunning[2] = 1;
    const auto dialog = Build(kTimerDialog, TimerDialog);
    EXPECT_EQ(Of(*dialog, IDC_TIMER_BUTTON0 + 2)->text(QAccessible::Description), "Timer 2: running");
    EXPECT_EQ(Of(*dialog, IDC_TIMER_BUTTON0 + 3)->text(QAccessible::Description), "Timer 3: stopped");
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    QAccessibleInterface* start = Of(*dialog, IDC_TIMER_START);
    static_cast<QWidget*>(start->object())->setFocus();
    ASSERT_TRUE(static_cast<QWidget*>(start->object())->hasFocus());
    EXPECT_EQ(start->text(QAccessible::Description), "");

    dialog->SendMessage(WM_COMMAND, IDC_TIMER_START, 0);  // timer 0, the one shown
    EXPECT_EQ(start->text(QAccessible::Description), "Timer 0: running");
    EXPECT_EQ(Of(*dialog, IDC_TIMER_BUTTON0)->text(QAccessible::Description), "Timer 0: running");

    // Gone with the focus: coming back to START tells no stale state.
    static_cast<QWidget*>(Of(*dialog, IDC_TIMER_BUTTON0 + 4)->object())->setFocus();
    EXPECT_EQ(start->text(QAccessible::Description), "");
    // The focused number button tells its own timer's change, and nothing twice.
    dialog->SendMessage(WM_COMMAND, IDC_TIMER_BUTTON0 + 4, 0);
    dialog->SendMessage(WM_COMMAND, IDC_TIMER_START, 0);
    EXPECT_EQ(Of(*dialog, IDC_TIMER_BUTTON0 + 4)->text(QAccessible::Description), "Timer 4: running");
    InstallClock(nullptr);
}

// Tab does not reach the signals' ON and OFF: the dialog tells them as it opens.
TEST_F(QtDialogAccessible, TheSignalDialogTellsWhichSignalIsOn) {
    Settings.fSignal00 = 1;
    Settings.fSignal30 = 0;
    const auto signal = Build(kSignalDialog, SignalDialog);
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(signal.get());
    EXPECT_EQ(dialog->text(QAccessible::Description), "00 Min Signal: ON, 30 Min Signal: OFF");
    static_cast<QAbstractButton*>(Of(*signal, IDC_SIGNAL30_ON)->object())->click();
    EXPECT_EQ(dialog->text(QAccessible::Description), "00 Min Signal: ON, 30 Min Signal: ON");
    // Every choice of the Timer dialog is a tab stop.
    const auto timer = Build(kTimerDialog, TimerDialog);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(timer.get())->text(QAccessible::Description), "");
}

// A label that names a control is that control's label, not text of the dialog.
TEST_F(QtDialogAccessible, ALabelIsTheLabelOfTheControlItNames) {
    const auto dialog = Build(kSignalDialog, SignalDialog);
    const DialogTemplate& t = dialog->Template();
    std::vector<int> labelled;  // by each label, in template order: "&Wave", "File", "&Sec Interval", "W&ave", "File"
    for (int i = 0; i < dialog->ControlCount(); ++i) {
        if (t.controls[i].kind != ControlKind::Label) continue;
        const auto relations = QAccessible::queryAccessibleInterface(dialog->Control(i))->relations(QAccessible::Labelled);
        ASSERT_EQ(relations.size(), 1) << t.controls[i].caption;
        labelled.push_back(t.controls[dialog->IndexOfWidget(relations[0].first->object())].id);
    }
    EXPECT_EQ(labelled, (std::vector<int>{IDC_SIGNAL00_FILE, IDC_SIGNAL00_FILE, IDC_SIGNAL00_INTERVAL,
                                          IDC_SIGNAL30_FILE, IDC_SIGNAL30_FILE}));
}

// One change, one event: a click on the choice already checked changes
// nothing, and a click on another changes each of the two buttons once.
TEST_F(QtDialogAccessible, AClickOnTheCheckedChoiceChangesNothing) {
    struct Case {
        const DialogTemplate& dialog;
        DlgProc proc;
        int checked, other;  // the choice checked at opening, another of its group
    };
    const Case cases[] = {
        {kTimerDialog, TimerDialog, IDC_TIMER_BUTTON0, IDC_TIMER_BUTTON0 + 1},  // drawn as push buttons
        {kAlarmDialog, AlarmDialog, IDC_ALARM_OFF, IDC_ALARM_ON},
        {kSignalDialog, SignalDialog, IDC_SIGNAL00_ON, IDC_SIGNAL00_OFF},  // no tab stops
        {kDateDialog, Inert, 1132, 1141},  // its procedure wants the Style dialog as owner
    };
    for (const Case& c : cases) {
        const auto dialog = Build(c.dialog, c.proc);
        dialog->CheckItem(c.checked, true);
        auto* checked = static_cast<QAbstractButton*>(Of(*dialog, c.checked)->object());
        auto* other = static_cast<QAbstractButton*>(Of(*dialog, c.other)->object());
        ASSERT_TRUE(checked->isChecked()) << c.dialog.caption;
        QSignalSpy checkedChanges(checked, &QAbstractButton::toggled);
        QSignalSpy otherChanges(other, &QAbstractButton::toggled);
        checked->click();
        EXPECT_TRUE(checked->isChecked()) << c.dialog.caption;
        EXPECT_EQ(checkedChanges.count(), 0) << c.dialog.caption;
        other->click();
        EXPECT_TRUE(other->isChecked() && !checked->isChecked()) << c.dialog.caption;
        EXPECT_EQ(checkedChanges.count(), 1) << c.dialog.caption;
        EXPECT_EQ(otherChanges.count(), 1) << c.dialog.caption;
    }
}
