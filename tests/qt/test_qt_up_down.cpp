// The up-down control on Qt: its arrows and the Up and Down keys (in the
// buddy or on the spinner) step the buddy's number within the range, and
// the procedure hears the buddy's change and then the step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <vector>

#include "gui_app.h"
#include "platform/qt/dialog/qt_dialog.h"

namespace {

constexpr ControlTemplate kControls[] = {
    {IDOK, ControlKind::PushButton, "&OK", DialogUnits(60, 4, 30, 12), kTabStop},
    {IDCANCEL, ControlKind::PushButton, "&CANCEL", DialogUnits(60, 20, 30, 12), kTabStop},
    {10, ControlKind::Edit, "", DialogUnits(4, 4, 18, 12), kTabStop | kAlignRight},
    {11, ControlKind::UpDown, "", DialogUnits(24, 2, 9, 16), kTabStop},
};
constexpr DialogTemplate kSpinDialog = {900, "SPIN", 100, 40, "Sans", 10, kControls};
// Positions in kControls, as Control() is given them; SetUpDownRange, SetUpDownPos and EnableItem
// take the control's ID instead, 11 for the spinner.
constexpr int kEdit = 2, kSpinner = 3;

// Both kinds of message in order of arrival, to check which came first; steps keeps only the
// wParam of each WM_VSCROLL.
std::vector<unsigned> heard;
std::vector<WPARAM> steps;

LRESULT Recorder(Dialog&, unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VSCROLL) {
        EXPECT_EQ(lParam, 11);
        steps.push_back(wParam);
    }
    if (message == WM_VSCROLL || message == WM_COMMAND) heard.push_back(message);
    return 0;
}

void Press(QWidget* widget, Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

struct QtUpDownTest : ::testing::Test {
    void SetUp() override {
        EnsureWidgetsApp();
        dialog = std::make_unique<QtDialog>(kSpinDialog, nullptr, Recorder);
        dialog->SetUpDownRange(11, 0, 3);
        dialog->SetUpDownPos(11, 2);
        // Whatever the set-up itself sent is dropped, so each test counts its own messages alone.
        heard.clear();
        steps.clear();
    }
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(dialog->Control(kEdit)); }
    // Finds an arrow by the direction it shows, among the spinner's child buttons; null when there
    // is none, which the first test rules out before clicking.
    QToolButton* Arrow(Qt::ArrowType type) const {
        for (QToolButton* arrow : dialog->Control(kSpinner)->findChildren<QToolButton*>()) {
            if (arrow->arrowType() == type) return arrow;
        }
        return nullptr;
    }
    std::unique_ptr<QtDialog> dialog;
};

}  // namespace

TEST_F(QtUpDownTest, ArrowsStepTheBuddyWithinTheRangeAndTellEachStep) {
    ASSERT_NE(Arrow(Qt::UpArrow), nullptr);
    ASSERT_NE(Arrow(Qt::DownArrow), nullptr);
    EXPECT_EQ(Edit()->text(), "2");
    Arrow(Qt::UpArrow)->click();
    EXPECT_EQ(Edit()->text(), "3");
    EXPECT_EQ(heard, (std::vector<unsigned>{WM_COMMAND, WM_VSCROLL})) << "the buddy's change, then the step";
    Arrow(Qt::UpArrow)->click();  // at the top
    EXPECT_EQ(Edit()->text(), "3");
    // The click at 3 changed nothing and sent no step, so the first click's is still the only one.
    EXPECT_EQ(steps, (std::vector<WPARAM>{MakeWParam(SB_THUMBPOSITION, 3)}));
    // From 3, three clicks reach 0 and the last two do nothing: with the one step up, that makes
    // four steps.
    for (int i = 0; i < 5; ++i) Arrow(Qt::DownArrow)->click();
    EXPECT_EQ(Edit()->text(), "0");
    EXPECT_EQ(steps.back(), MakeWParam(SB_THUMBPOSITION, 0));
    EXPECT_EQ(steps.size(), 4u);
}

TEST_F(QtUpDownTest, UpAndDownKeysStepInTheBuddyAndOnTheSpinner) {
    Edit()->setText("abc");  // the field takes any text
    EXPECT_EQ(Edit()->text(), "abc");
    // Text that is no number counts as 0, so Up gives 1; stepping from the earlier position 2
    // would have given 3.
    Press(Edit(), Qt::Key_Up);
    EXPECT_EQ(Edit()->text(), "1");
    Press(dialog->Control(kSpinner), Qt::Key_Up);
    EXPECT_EQ(Edit()->text(), "2");
    Press(Edit(), Qt::Key_Down);
    EXPECT_EQ(Edit()->text(), "1");
    // One step for each key press, whichever of the two widgets took it: to 1, 2 and 1.
    EXPECT_EQ(steps.size(), 3u);
    dialog->EnableItem(11, false);
    Press(Edit(), Qt::Key_Up);
    EXPECT_EQ(Edit()->text(), "1") << "a disabled spinner does not step";
}
