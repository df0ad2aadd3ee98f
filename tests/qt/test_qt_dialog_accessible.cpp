// What Qt's accessibility tells of a built dialog, offscreen: the interfaces
// a screen reader reads through AT-SPI (tests/e2e/test_screen_reader.sh
// hears them there).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <memory>

#include "config/settings.h"
#include "config/settings_file.h"
#include "dialogs/analog_clock_dialog.h"
#include "events/tick_state.h"
#include "events/timer_dialog.h"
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

