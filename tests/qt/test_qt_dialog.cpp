// The Qt dialog host, offscreen: the templates built control by control at
// their dialog-unit rectangles in the dialog font, worked by keyboard, the
// clock ticking behind the open dialog, its owner blocked to every kind of
// input while it is open, and the Alarm dialog's refusal as a two-line box
// owned by the dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/clock_window.h"
#include "app/commands.h"
#include "config/settings.h"
#include "config/settings_file.h"
#include "events/alarm_dialog.h"
#include "events/signal_dialog.h"
#include "events/tick_state.h"
#include "platform/dialog/dialog_navigation.h"
#include "platform/qt/dialog/qt_dialog.h"
#include "platform/qt/dialog/qt_dialog_font.h"
#include "platform/qt/dialog/qt_modal.h"
#include "platform/qt/dialog/qt_owner_block.h"
#include "platform/qt/process/qt_desktop.h"
#include "platform/qt/timer/qt_clock.h"
#include "qt/gui_app.h"
#include "qt/open_dialog.h"
#include "res/context_menu.h"
#include "res/dialog_templates.h"

namespace {

// The id and notification code carried by one WM_COMMAND. The defaulted equality lets whole
// vectors of these be compared with the list a test expects.
struct Command {
    int id, code;
    friend bool operator==(const Command&, const Command&) = default;
};
// Shared by Recorder and Listener, which are plain functions and so have no fixture to write to.
// ShowActive empties it before it builds a dialog, so a test sees no clicks of the one before.
std::vector<Command> gCommands;
// What Recorder answers for the indicator. The paint test changes it while the dialog is open and
// must put it back, because it outlives the test.
COLORREF gIndicatorColor = 0x00FF00;

// Records clicks, ends on OK and CANCEL, answers a colour for indicator 1095.
LRESULT Recorder(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return 1;
    // Here wParam is compared with a control id. Zero means no answer, so indicators other than
    // 1095 are left with their default colours, which the paint test checks on 1096.
    case WM_CTLCOLORSTATIC: return wParam == 1095 ? SolidBrushAnswer(gIndicatorColor) : 0;
    case WM_COMMAND: {
        // WM_COMMAND packs the control id into the low word of wParam and the notification code
        // into the high word.
        const Command c{LoWord(static_cast<LPARAM>(wParam)), HiWord(static_cast<LPARAM>(wParam))};
        // Other notifications, such as those of a box being typed in, are not recorded, so the
        // expected lists hold button presses alone. The click is stored before EndDialog, so the
        // one that closes the dialog is in the list too.
        if (c.code == BN_CLICKED) gCommands.push_back(c);
        if (c.code == BN_CLICKED && (c.id == IDOK || c.id == IDCANCEL)) dialog.EndDialog(c.id);
        return 1;
    }
    default: return 0;
    }
}

// Gives the position in the template of the first control with this id, which is the index
// QtDialog::Control takes. If the id is absent the result is -1, and callers hand it on unchecked,
// so the id must be in the template.
int IndexOf(int id, const DialogTemplate& dialog = kTimerDialog) {
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        if (dialog.controls[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

// Every control of the built dialog at its dialog-unit rectangle, with its
// caption and the accessible name the template gives it.
void ExpectControlsAtTheirRectangles(const QtDialog& dialog, const DialogTemplate& t) {
    // The base units come from the font the dialog really has, so the expected rectangles are
    // worked out from the same measure and no pixel sizes are written down here.
    const DialogBaseUnits base = BaseUnitsOf(dialog.font());
    EXPECT_EQ(dialog.windowTitle().toStdString(), t.caption);
    const Rect size = DialogUnitsToPixels(DialogUnits(0, 0, t.width, t.height), base);
    EXPECT_EQ(dialog.size(), QSize(size.Width(), size.Height()));
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& c = t.controls[i];
        const QWidget* widget = dialog.Control(static_cast<int>(i));
        SCOPED_TRACE(testing::Message() << t.caption << " control " << c.id << " \"" << c.caption << "\"");
        const Rect at = DialogUnitsToPixels(c.units, base);
        const QRect placed(at.left, at.top, at.Width(), at.Height());
        // Or widened, on its own row, where the caption's ink needs more (qt_caption_fit).
        if (widget->geometry() != placed) {
            // Widening may move the left or right edge outwards, but the measured rectangle must
            // stay inside the new one and the height must not change.
            EXPECT_TRUE(widget->geometry().contains(placed) && widget->geometry().height() == placed.height())
                << widget->geometry().x() << "," << widget->geometry().width();
        }
        // An indicator is named by its procedure, which tells the state its colour shows.
        if (c.kind != ControlKind::Indicator) {
            EXPECT_EQ(widget->accessibleName().toStdString(), AccessibleName(t, static_cast<int>(i)));
        }
        // This holds for indicators too, which the comparison above leaves out.
        EXPECT_FALSE(widget->accessibleName().isEmpty());
        // The caption stays empty for a widget that is no button, group box or label, so for those
        // kinds the template's own caption must be empty as well. The text is compared raw, with
        // the & that marks the mnemonic.
        QString caption;
        if (auto* button = qobject_cast<const QAbstractButton*>(widget)) caption = button->text();
        if (auto* box = qobject_cast<const QGroupBox*>(widget)) caption = box->title();
        if (auto* label = qobject_cast<const QLabel*>(widget)) caption = label->text();
        EXPECT_EQ(caption.toStdString(), c.caption);
    }
}

// Builds the expected value for gCommands from ids alone: Clicks({9, 10}) is button 9 and then
// button 10, both with BN_CLICKED.
std::vector<Command> Clicks(std::initializer_list<int> ids) {
    std::vector<Command> out;
    for (const int id : ids) out.push_back({id, BN_CLICKED});
    return out;
}

// The dialog of the template, initialised, shown and active; no clicks recorded yet.
std::unique_ptr<QtDialog> ShowActive(const DialogTemplate& t, DlgProc proc) {
    // Qt needs its application object before the first widget is constructed, so this has to come
    // before the dialog.
    EnsureWidgetsApp();
    gCommands.clear();
    auto dialog = std::make_unique<QtDialog>(t, nullptr, proc);
    dialog->SendMessage(WM_INITDIALOG, 0, 0);
    dialog->show();
    dialog->activateWindow();
    // Keys are later sent to QApplication::focusWidget(), which is null until a window of the
    // application is active, hence the wait. It is an EXPECT because gtest's ASSERT macros can't
    // be used in a function that returns a value.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    return dialog;
}

// Each test gets a fresh TIMER dialog whose procedure is Recorder, active and with the focus on
// OK. Tests name controls by id, and the helpers turn ids into template positions.
class QtTimerDialog : public testing::Test {
protected:
    void SetUp() override {
        dialog = ShowActive(kTimerDialog, Recorder);
        control(IDOK)->setFocus();
    }
    QWidget* control(int id) const { return dialog->Control(IndexOf(id)); }
    // Asks each widget in turn instead of trusting what the dialog believes. The result is 0 when
    // none of the template's controls has the focus.
    int FocusedId() const {
        for (std::size_t i = 0; i < kTimerDialog.controls.size(); ++i) {
            if (dialog->Control(static_cast<int>(i))->hasFocus()) return kTimerDialog.controls[i].id;
        }
        return 0;
    }
    // Sends the key to whatever has the focus, as a keyboard would, so the dialog's own handling
    // decides where it goes. Something must have the focus when this is called.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    std::unique_ptr<QtDialog> dialog;
};

}  // namespace

TEST_F(QtTimerDialog, EveryControlAtItsRectangleInTheDialogFontWithCaptionAndName) {
    EXPECT_EQ(QFontInfo(dialog->font()).family(), "IPAPGothic") << "the dialog font stands for IPAPGothic";
    const DialogBaseUnits base = BaseUnitsOf(dialog->font());
    // With base units of 8 by 14, a horizontal dialog unit is 8 / 4 = 2 pixels and a vertical one
    // 14 / 8 = 1.75. The size of 366 by 273 pixels below is therefore 183 by 156 units.
    EXPECT_EQ(base.x, 8);
    EXPECT_EQ(base.y, 14);
    EXPECT_EQ(dialog->size(), QSize(366, 273));
    ExpectControlsAtTheirRectangles(*dialog, kTimerDialog);
    // The 36.75 is rounded to 37, so a conversion that truncates to 36 fails here. The other
    // numbers come out whole: 22 is 11 units across, 28 is 14, and 21 is 12 units down.
    EXPECT_EQ(control(1140)->geometry(), QRect(22, 37, 28, 21));  // 21 × 14 / 8 = 36.75 down
}

TEST_F(QtTimerDialog, TabVisitsTheTabStopsInTemplateOrderAndWraps) {
    // The list starts with the control focused by SetUp and gains one entry per Tab. With 14 tab
    // stops it has 15 entries, and the last, again 1, shows the wrap.
    std::vector<int> visited{FocusedId()};
    for (std::size_t i = 0; i < TabOrder(kTimerDialog).size(); ++i) {
        Key(Qt::Key_Tab);
        visited.push_back(FocusedId());
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 1140, 1141, 1142, 1143, 1144, 1001, 10, 9, 1055, 1000, 8, 7, 1}));
    // From the first stop, stepping back has to wrap to the last one, 7.
    Key(Qt::Key_Backtab);
    EXPECT_EQ(FocusedId(), 7);
}

TEST_F(QtTimerDialog, EnterInAnyBoxPressesStartAndEscIsCancel) {
    // Enter in each of these boxes must click button 10 and not OK, which had the focus when the
    // dialog opened.
    for (const int box : {1001, 1055, 1000}) {
        control(box)->setFocus();
        Key(Qt::Key_Return);
    }
    EXPECT_EQ(gCommands, Clicks({10, 10, 10}));
    // Box 1000 is a QPlainTextEdit, which by itself would take Enter as a line break, so the
    // dialog has to catch the key first.
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(control(1000))->toPlainText(), "") << "Enter adds no line";
    Key(Qt::Key_Escape);
    // Only the last entry is looked at, since the three clicks on 10 are still in the list.
    // Recorder ends the dialog on IDCANCEL, which is why it is hidden afterwards.
    EXPECT_EQ(gCommands.back(), (Command{IDCANCEL, BN_CLICKED}));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(QtTimerDialog, TheCloseBoxIsCancel) {
    // Closing the window must reach the procedure as a click on IDCANCEL, and exactly once, even
    // though ending the dialog hides the window as well.
    dialog->close();
    EXPECT_EQ(gCommands, Clicks({IDCANCEL}));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(QtTimerDialog, ArrowsMoveWithinTheTimerButtonsAndCheckTheOneTheyLandOn) {
    // Checking the button from code and giving it the focus send no click: the list at the end
    // begins with 1141, the first button reached by an arrow.
    dialog->CheckItem(1140, true);
    control(1140)->setFocus();
    // Right and Down both step forward, from 1140 to 1141 and then 1142. The three Lefts go to
    // 1141, 1140 and, past the start of the group, 1144. Five keys give five clicks, as landing on
    // a button also presses it.
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ(FocusedId(), 1142);
    EXPECT_TRUE(dialog->IsItemChecked(1142));
    EXPECT_FALSE(dialog->IsItemChecked(1140));
    EXPECT_FALSE(dialog->IsItemChecked(1141));
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_EQ(FocusedId(), 1144) << "wraps round within the group";
    EXPECT_EQ(gCommands, Clicks({1141, 1142, 1141, 1140, 1144}));
}

TEST_F(QtTimerDialog, MnemonicsPressButtonsAndMoveTheFocusFromGroupBoxes) {
    // Checks a button that is not the first of its group, so that Alt+N can be seen to go to the
    // checked one.
    dialog->CheckItem(1143, true);
    Key(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(FocusedId(), 1001) << "Alt+M: the Min group box's box";
    Key(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(FocusedId(), 1143) << "Alt+N: the checked timer button";
    Key(Qt::Key_P);  // a plain letter where no box takes it: STO&P
    Key(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(FocusedId(), 1055);
    Key(Qt::Key_P);  // typed into the message box, not a mnemonic
    // One click after five keys: Alt+M, Alt+N and Alt+E only moved the focus, and the second P
    // became text.
    EXPECT_EQ(gCommands, Clicks({9}));
    EXPECT_EQ(dialog->GetItemText(1055), "p");
    Key(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(gCommands, Clicks({9, 10})) << "pressed at once, before any key typed next";
}

TEST_F(QtTimerDialog, TheMinutesBoxRefusesAllButDigitsAndSetTextIsRead) {
    control(1001)->setFocus();
    // The letter and the minus sign are dropped one by one as they are typed, and the digits
    // around them join up to 12.
    QTest::keyClicks(control(1001), "1a-2");
    EXPECT_EQ(dialog->GetItemText(1001), "12");
    // The last argument asks for an unsigned number, so -1 is written as 2^32 - 1 = 4294967295.
    // The text is read from the widget itself to see what the user would see.
    SetDlgItemInt(*dialog, 1001, -1, false);
    EXPECT_EQ(qobject_cast<QLineEdit*>(control(1001))->text(), "4294967295");
    // The accented letter takes more than one byte in UTF-8, so this also checks the conversion to
    // the widget's text and back.
    dialog->SetItemText(1000, "/a/b/é.wav");
    EXPECT_EQ(dialog->GetItemText(1000), "/a/b/é.wav");
}

TEST_F(QtTimerDialog, AnIndicatorIsFilledWithTheColourItsProcedureAnswersAtEachPaint) {
    // grab() renders the widget anew, so the procedure is asked for its colour on each call. The
    // centre pixel is well away from a border.
    const auto centre = [&](int id) {
        const QImage image = control(id)->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    };
    EXPECT_EQ(centre(1095), QColor(0, 255, 0));
    gIndicatorColor = 0x000000;
    dialog->InvalidateItem(1095);
    EXPECT_EQ(centre(1095), QColor(0, 0, 0));
    EXPECT_NE(centre(1096), QColor(0, 255, 0)) << "an indicator without an answer keeps its default colours";
    // Puts the shared colour back for later tests. The EXPECTs above do not leave the test when
    // they fail, so this line is still reached.
    gIndicatorColor = 0x00FF00;
}

TEST(QtDialogLoop, TheClockTicksAndPaintsWhileTheTimerDialogIsOpen) {
    EnsureWidgetsApp();
    QtDesktop desktop;
    QtModal modal;
    // The clock's callback does nothing. What moves the picture in this test is the window's own
    // timer, set below.
    QtClock clock([] {});
    // The Install functions take pointers to locals of this test, so each is given nullptr at the
    // end, before the locals are destroyed.
    InstallDesktop(&desktop);
    InstallModal(&modal);
    InstallClock(&clock);
    QtWindow* window = static_cast<QtWindow*>(desktop.CreateClockWindow(ClockWndProc, true));
    ASSERT_TRUE(window->SetTimer(1, 165));
    // The time is filled in before the window is shown, so the first paint has one to draw.
    // std::localtime returns a pointer to storage it reuses, so ptmNow is not a copy that belongs
    // to this test.
    tNow = std::time(nullptr);
    ptmNow = std::localtime(&tNow);
    window->show();

    std::vector<QImage> pictures;
    bool opened = false, blocksClock = false;
    // Looks for the dialog once its loop runs, then twice at the clock's picture.
    QTimer watch;
    // RunMenuCommand below does not return while the dialog is open, so the checks have to run
    // from timers inside the dialog's own loop. Every 50 ms this one looks whether the dialog is
    // there yet.
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QtDialog* open = OpenDialogTitled("TIMER");
        if (!open) return;
        // Stopped at the first sight of the dialog, so that just one pair of pictures is taken and
        // one Escape sent.
        watch.stop();
        opened = true;
        blocksClock = OwnerBlock::Blocks(window) && !OwnerBlock::Blocks(open);
        // copy() makes a deep copy. A plain QImage assignment may share its pixels with the
        // window's image, which goes on being painted.
        pictures.push_back(window->Image().copy());
        // 1200 ms is longer than a second, so the second hand must have moved on at least once.
        // The dialog pointer is captured by value because it is a local of the outer lambda, which
        // has returned by then; the rest lives in the test body, still waiting in RunMenuCommand.
        QTimer::singleShot(1200, [&, open] {
            pictures.push_back(window->Image().copy());
            // This ends the dialog's loop. Without it RunMenuCommand would not return and the test
            // would hang.
            QTest::keyClick(open, Qt::Key_Escape);
        });
    });
    watch.start();
    EXPECT_TRUE(RunMenuCommand(*window, IDM_TIMER));  // returns when the dialog is closed
    EXPECT_TRUE(opened);
    EXPECT_TRUE(blocksClock) << "the open dialog takes input, its owner does not";
    EXPECT_FALSE(OwnerBlock::Blocks(window)) << "the clock takes input again once the dialog is closed";
    // An ASSERT, because the next line indexes both pictures.
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(pictures[0], pictures[1]) << "the second hand stood still behind the dialog";

    window->KillTimer(1);
    InstallClock(nullptr);
    InstallModal(nullptr);
    InstallDesktop(nullptr);
}

TEST(QtOwnerBlock, OnlyTheOwnersWindowIsBlockedWhileADialogOverItIsOpen) {
    EnsureWidgetsApp();
    QWidget owner;
    QPushButton inOwner(&owner);
    // A child of the owner that is nevertheless a window of its own, so the block must not treat
    // it as part of the owner. It is declared after the owner and so destroyed before it;
    // otherwise the owner would try to delete a child on the stack.
    QWidget sibling(&owner, Qt::Window);  // another dialog of the same owner
    QPushButton inSibling(&sibling);
    QWidget later(&owner, Qt::Window);  // a dialog opened over the same owner after it
    int ownerClicks = 0, siblingClicks = 0;
    QObject::connect(&inOwner, &QPushButton::clicked, [&] { ++ownerClicks; });
    QObject::connect(&inSibling, &QPushButton::clicked, [&] { ++siblingClicks; });
    for (QWidget* window : {&owner, &sibling, &later}) window->show();
    // Tries to use the owner, then runs the event loop for 50 ms so that any change of the active
    // window asked for by the click can take effect before it is checked.
    const auto clickOwnerAndSettle = [&] {
        owner.activateWindow();
        QTest::mouseClick(&inOwner, Qt::LeftButton);
        QTest::qWait(50);
    };
    {
        // A block lasts as long as its object. The two are nested over one owner so that the inner
        // one can end while the outer still holds.
        const OwnerBlock outer(&owner, &sibling);
        {
            const OwnerBlock inner(&owner, &later);
            clickOwnerAndSettle();
            EXPECT_EQ(QApplication::activeWindow(), &later) << "a click on the owner brings the latest dialog forward";
        }
        EXPECT_TRUE(OwnerBlock::Blocks(&inOwner)) << "still blocked by the first dialog";
        clickOwnerAndSettle();
        EXPECT_EQ(QApplication::activeWindow(), &sibling) << "and once that has ended, the one before";
        QTest::mouseClick(&inSibling, Qt::LeftButton);
        // Two clicks on the owner's button have been tried by now, one under both blocks and one
        // under the outer alone.
        EXPECT_EQ(ownerClicks, 0);
        EXPECT_EQ(siblingClicks, 1);
    }
    EXPECT_FALSE(OwnerBlock::Blocks(&inOwner));
    clickOwnerAndSettle();
    // Exactly one: the swallowed clicks are dropped and not delivered late once the block is
    // lifted.
    EXPECT_EQ(ownerClicks, 1);
    EXPECT_EQ(QApplication::activeWindow(), &owner) << "an owner no dialog blocks keeps the keyboard";
}

namespace {

// The input types a widget is handed, as its own handlers would see them.
class InputSeen final : public QWidget {
public:
    using QWidget::QWidget;
    // A multiset, so that the number of events of a type can be checked as well as whether there
    // was one.
    std::multiset<QEvent::Type> seen;

protected:
    // Counts the event before passing it on to the usual handling. Input stopped before it is
    // delivered to the widget does not get here and so is not counted.
    bool event(QEvent* e) override {
        seen.insert(e->type());
        return QWidget::event(e);
    }
};

}  // namespace

TEST(QtOwnerBlock, EveryKindOfInputToTheOwnerIsSwallowedAndAnActivationBringsTheDialogForward) {
    EnsureWidgetsApp();
    QWidget owner;
    InputSeen inOwner(&owner);
    // Large enough that the point (20, 20) used below is its centre.
    inOwner.resize(40, 40);
    QWidget dialog(&owner, Qt::Window);
    owner.show();
    dialog.show();
    const QPointF centre(20, 20);
    // Each input is kept as a function so that the same one can be sent twice, first under the
    // block and then without it.
    const struct {
        const char* what;
        QEvent::Type type;
        std::function<void()> send;
    } inputs[] = {
        {"a mouse press", QEvent::MouseButtonPress, [&] { QTest::mousePress(&inOwner, Qt::LeftButton); }},
        {"a key", QEvent::KeyPress, [&] { QTest::keyPress(&inOwner, Qt::Key_A); }},
        {"the wheel", QEvent::Wheel,
         [&] {
             // Built by hand and handed over at once with sendEvent. The angle of 120 is in
             // eighths of a degree, 15 degrees in all, which is one notch of a common wheel.
             QWheelEvent wheel(centre, inOwner.mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(&inOwner, &wheel);
         }},
        {"a context-menu request", QEvent::ContextMenu,
         [&] {
             QContextMenuEvent menu(QContextMenuEvent::Mouse, centre.toPoint(), inOwner.mapToGlobal(centre.toPoint()));
             QApplication::sendEvent(&inOwner, &menu);
         }},
    };
    {
        const OwnerBlock block(&owner, &dialog);
        for (const auto& input : inputs) {
            input.send();
            EXPECT_EQ(inOwner.seen.count(input.type), 0u) << input.what << " reached the blocked owner";
        }
        QTest::qWait(50);  // the press's own bringing forward is done
        // The window manager gives the owner the keyboard, no click involved (Alt+Tab, a task list).
        owner.activateWindow();
        QTest::qWait(50);
        EXPECT_EQ(QApplication::activeWindow(), &dialog) << "an activation of the owner brings the dialog forward";
    }
    for (const auto& input : inputs) {
        input.send();
        // The counts are not reset between the two loops, so exactly one also shows that nothing
        // sent under the block arrived afterwards.
        EXPECT_EQ(inOwner.seen.count(input.type), 1u) << input.what << " once the dialog has ended";
    }
}

namespace {

// The clock window as a dialog's owner sees it.
class Owner final : public WindowHandle {
public:
    // A stub: it answers every message with 0, ignores repaint requests and has no owner above it,
    // so the dialogs can be built without a clock window.
    LRESULT SendMessage(unsigned, WPARAM, LPARAM) override { return 0; }
    void InvalidateRect() override {}
    WindowHandle* GetOwner() const override { return nullptr; }
};

// The Alarm and Signal dialogs with their own procedures, message boxes on Qt.
class QtAlarmAndSignalDialogs : public testing::Test {
protected:
    // Settings and the tick state are global and tests here change them, so both are put back to
    // their defaults before each dialog is built.
    void SetUp() override {
        EnsureWidgetsApp();
        ApplyDefaultSettings();
        ResetTickState();
        InstallModal(&modal);
    }
    // The installed pointer refers to a member of the fixture, so it is taken out before the
    // fixture is destroyed.
    void TearDown() override { InstallModal(nullptr); }
    // Initialises the dialog without showing it, which is enough to read geometry, names and
    // grabbed pictures. The owner is a member of the fixture and so outlives the dialogs held by
    // the tests.
    std::unique_ptr<QtDialog> Build(const DialogTemplate& t, DlgProc proc) {
        auto dialog = std::make_unique<QtDialog>(t, &owner, proc);
        dialog->SendMessage(WM_INITDIALOG, 0, 0);
        return dialog;
    }
    Owner owner;
    QtModal modal;
};

}  // namespace

TEST_F(QtAlarmAndSignalDialogs, EveryControlAtItsRectangleWithCaptionAndName) {
    // The dialog that Build returns is a temporary, which lives until the end of the whole
    // statement and so through the check.
    ExpectControlsAtTheirRectangles(*Build(kAlarmDialog, AlarmDialog), kAlarmDialog);
    ExpectControlsAtTheirRectangles(*Build(kSignalDialog, SignalDialog), kSignalDialog);
}

TEST_F(QtAlarmAndSignalDialogs, AlarmIndicatorsAreGreenForTheAlarmsSwitchedOn) {
    // Set before Build, so that the dialog is initialised with alarm 3 already on.
    Settings.aAlarm[3].fAlarm = 1;
    const auto dialog = Build(kAlarmDialog, AlarmDialog);
    for (int alarm = 0; alarm < 10; ++alarm) {
        // The indicator ids follow one another, so indicator 3 is IDC_ALARM_INDICATOR0 + 3. The
        // buttons below are counted the same way.
        const QImage image = dialog->Control(IndexOf(IDC_ALARM_INDICATOR0 + alarm, kAlarmDialog))->grab().toImage();
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), alarm == 3 ? QColor(0, 255, 0) : QColor(0, 0, 0))
            << alarm;
    }
    // A screen reader, which cannot see the colour, is told it in the name.
    const auto nameOf = [&](int alarm) {
        return dialog->Control(IndexOf(IDC_ALARM_INDICATOR0 + alarm, kAlarmDialog))->accessibleName().toStdString();
    };
    EXPECT_EQ(nameOf(3), "Alarm 3: on");
    EXPECT_EQ(nameOf(9), "Alarm 9: off");
    // The two clicks go straight to the procedure: first the button of alarm 9, then ON. The name
    // must follow on the dialog already built, not just on the next one.
    dialog->SendMessage(WM_COMMAND, MakeWParam(IDC_ALARM_BUTTON0 + 9, BN_CLICKED), 0);
    dialog->SendMessage(WM_COMMAND, MakeWParam(IDC_ALARM_ON, BN_CLICKED), 0);
    EXPECT_EQ(nameOf(9), "Alarm 9: on");
}

TEST_F(QtAlarmAndSignalDialogs, TheRangeRefusalIsATwoLineExclamationBoxOwnedByTheDialog) {
    QtDialog dialog(kAlarmDialog, &owner, AlarmDialog);
    struct Seen {
        bool shown = false;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget* parent = nullptr;
        int labelHeight = 0, lineSpacing = 0;
        bool dialogOpenAfter = false;
    } seen;
    // Run blocks until the dialog ends, so the script is queued before it and starts inside its
    // loop. The inner timer is set before Return is pressed, because that key press does not come
    // back until the message box is closed, and the inner timer is what closes it.
    QTimer::singleShot(0, &dialog, [&] {
        // Looks at the box from inside its loop, then closes it.
        QTimer::singleShot(0, &dialog, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no message box, seen.shown stays false and the ASSERT after Run reports it.
            if (!box) return;
            seen = {true, box->windowTitle(), box->text(), box->icon(), box->parentWidget(), 0, 0, false};
            // Qt's own object name for the label that holds the text. If it is not found, both
            // measures stay 0 and the strict upper bound at the end of the test fails.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                seen.labelHeight = label->sizeHint().height();
                seen.lineSpacing = label->fontMetrics().lineSpacing();
            }
            box->accept();
        });
        // One above the highest hour allowed, 23. The minutes are left alone, yet the message
        // names both ranges.
        dialog.SetItemText(IDC_ALARM_HOUR, "24");
        QTest::keyClick(&dialog, Qt::Key_Return);  // OK, the default button
        // Reached once the box has been accepted. It is read before Escape, which then ends the
        // dialog and lets Run return.
        seen.dialogOpenAfter = dialog.isVisible();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    dialog.Run(0);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title.toStdString(), "Zentil");
    EXPECT_EQ(seen.text.toStdString(), "Hour must be 0 - 23.\nMin must be 0 - 59.");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.parent, &dialog);
    // Two lines need at least two line spacings. Staying under three leaves room for a margin but
    // not for a third line, so a wrapped or a single-line text would fail.
    EXPECT_GE(seen.labelHeight, 2 * seen.lineSpacing) << "two lines";
    EXPECT_LT(seen.labelHeight, 3 * seen.lineSpacing);
    EXPECT_TRUE(seen.dialogOpenAfter) << "a refused OK leaves the dialog open";
}

TEST_F(QtAlarmAndSignalDialogs, ALabelsMnemonicSelectsTheTextOfItsBoxToBeTypedOver) {
    const auto dialog = Build(kAlarmDialog, AlarmDialog);
    // Looks the label up by caption, as FocusFromStatic wants its template index. The search stops
    // only at a match, so the template must have a control captioned exactly &Hour.
    int label = 0;
    while (std::string(kAlarmDialog.controls[label].caption) != "&Hour") ++label;
    auto* hour = qobject_cast<QLineEdit*>(dialog->Control(IndexOf(IDC_ALARM_HOUR, kAlarmDialog)));
    ASSERT_NE(hour, nullptr);
    hour->setText(QStringLiteral("25"));
    for (int press = 0; press < 2; ++press) {  // the second time the box has the focus already
        // Clears the selection and puts the cursor at the end, so that a selection found
        // afterwards can only come from FocusFromStatic.
        hour->deselect();
        hour->end(false);
        dialog->FocusFromStatic(label);
        EXPECT_EQ(hour->selectedText().toStdString(), "25") << press;
    }
}

// The keyboard rules on every template, each built with a procedure that
// records clicks and never ends: Tab over the controls whose tab-stop bit is
// set, mnemonics with letters that controls share, and arrows over the
// disabled and static members of a group.
namespace {

// Unlike Recorder it does not close on OK or CANCEL, so a letter that presses one of them leaves
// the dialog open for the presses that follow.
LRESULT Listener(Dialog&, unsigned message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && HiWord(static_cast<LPARAM>(wParam)) == BN_CLICKED)
        gCommands.push_back({LoWord(static_cast<LPARAM>(wParam)), BN_CLICKED});
    return message == WM_INITDIALOG ? 1 : 0;
}

// With the focus in one of these, a plain letter belongs to the control and is not tried as a
// mnemonic, so a run of plain letters has to stop there.
bool TakesLetters(ControlKind kind) { return kind == ControlKind::Edit || kind == ControlKind::ListBox; }

bool IsButtonKind(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::RadioPushButton ||
           kind == ControlKind::RadioButton || kind == ControlKind::CheckBox;
}

class QtKeyboardOnEveryTemplate : public testing::TestWithParam<const DialogTemplate*> {
protected:
    void SetUp() override { dialog = ShowActive(t, Listener); }
    // Works with template positions, not ids, as the rules under test are about the order of
    // controls. The result is -1 when none has the focus.
    int Focused() const {
        for (std::size_t i = 0; i < t.controls.size(); ++i)
            if (dialog->Control(static_cast<int>(i))->hasFocus()) return static_cast<int>(i);
        return -1;
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    void FocusOn(int index) {
        dialog->Control(index)->setFocus();
        ASSERT_EQ(Focused(), index);
    }
    // The first push button: a place from which a letter is no text.
    int FirstPushButton() const {
        for (std::size_t i = 0; i < t.controls.size(); ++i)
            if (t.controls[i].kind == ControlKind::PushButton) return static_cast<int>(i);
        return -1;
    }
    // Where a mnemonic on control index leads, by the template's rule.
    int TargetOf(int index) const {
        // A button or box is its own target, while a label or group box passes the focus on. The
        // checked state is asked of the live dialog, so the answer can change after a key press. A
        // negative result means there is nowhere to go.
        const ControlKind kind = t.controls[index].kind;
        if (kind != ControlKind::Label && kind != ControlKind::GroupBox) return index;
        return MnemonicFocusTarget(t, index, [this](int i) { return dialog->IsItemChecked(t.controls[i].id); });
    }
    // Groups control positions by mnemonic letter, in template order. Captions without a mnemonic
    // give 0 and are left out.
    std::map<char, std::vector<int>> ControlsByLetter() const {
        std::map<char, std::vector<int>> letters;
        for (std::size_t i = 0; i < t.controls.size(); ++i)
            if (const char letter = MnemonicOf(t.controls[i].caption)) letters[letter].push_back(static_cast<int>(i));
        return letters;
    }

    const DialogTemplate& t = *GetParam();
    std::unique_ptr<QtDialog> dialog;
};

}  // namespace

TEST_P(QtKeyboardOnEveryTemplate, TabVisitsEveryTabStopInTemplateOrderAndNothingElse) {
    std::vector<int> stops;
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& c = t.controls[i];
        // Worked out from the style bits here rather than taken from TabOrder, so the test does
        // not check that function against itself.
        if ((c.style & kTabStop) && CanTakeFocus(c.kind)) stops.push_back(static_cast<int>(i));
    }
    ASSERT_FALSE(stops.empty());
    FocusOn(stops.front());
    std::vector<int> visited;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        Key(Qt::Key_Tab);
        visited.push_back(Focused());
    }
    // The stops rotated by one: starting on a of {a, b, c}, three Tabs visit b, c and a.
    std::vector<int> expected(stops.begin() + 1, stops.end());
    expected.push_back(stops.front());
    EXPECT_EQ(visited, expected);
    Key(Qt::Key_Backtab);
    EXPECT_EQ(Focused(), stops.back());
}

// A plain letter, pressed again and again where the focus takes no text,
// moves on to each next control with that letter (not back to the first).
TEST_P(QtKeyboardOnEveryTemplate, APlainLetterMovesToEachNextControlWithIt) {
    const int start = FirstPushButton();
    if (start < 0) GTEST_SKIP() << "no push button to start from";
    for (const auto& [letter, controls] : ControlsByLetter()) {
        SCOPED_TRACE(testing::Message() << t.caption << " letter " << letter);
        FocusOn(start);
        for (std::size_t press = 0; press < controls.size(); ++press) {
            // Each search starts just after the focus. With the letter on controls 3 and 7 and the
            // focus on 0, the first press finds 3; if that takes the focus, the next search starts
            // at 4 and finds 7.
            const int found = FindMnemonic(t, letter, Focused() + 1);
            ASSERT_GE(found, 0);
            // Worked out before the key is sent, because the press may check another button and so
            // change where a group box leads.
            const int expected = TargetOf(found);
            // Emptied for each press, so the list compared below holds the click of this press
            // alone.
            gCommands.clear();
            QTest::keyClick(QApplication::focusWidget(), letter);
            if (expected < 0) break;
            EXPECT_EQ(Focused(), expected) << "press " << press;
            if (IsButtonKind(t.controls[found].kind)) {
                EXPECT_EQ(gCommands, Clicks({t.controls[found].id})) << "press " << press;
            }
            if (TakesLetters(t.controls[expected].kind)) break;  // the next letter is text
        }
    }
}

// Alt and a letter: a control that alone has it acts (a button is pressed,
// a label or group box sends the focus on); controls that share it are
// visited in turn, each once, and no button among them is pressed.
TEST_P(QtKeyboardOnEveryTemplate, AltAndALetterActsOrVisitsEachControlSharingIt) {
    const int start = FirstPushButton();
    if (start < 0) GTEST_SKIP() << "no push button to start from";
    for (const auto& [letter, controls] : ControlsByLetter()) {
        SCOPED_TRACE(testing::Message() << t.caption << " Alt+" << letter);
        FocusOn(start);
        gCommands.clear();
        // Qt numbers its letter keys in alphabetical order, so 'm' gives Key_A + 12, which is
        // Key_M. For a mnemonic that is no lower-case letter the sum means nothing, and the next
        // line skips it before it is used.
        const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter - 'a'));
        if (letter < 'a' || letter > 'z') continue;
        if (controls.size() == 1) {
            Key(key, Qt::AltModifier);
            const int expected = TargetOf(controls.front());
            if (expected >= 0) {
                EXPECT_EQ(Focused(), expected);
            }
            if (IsButtonKind(t.controls[controls.front()].kind)) {
                EXPECT_EQ(gCommands, Clicks({t.controls[controls.front()].id}));
            }
            continue;
        }
        // Sets, because the order of visits is not checked here and two controls may lead to the
        // same target, such as a label and the box it names.
        std::set<int> expected, visited;
        for (const int c : controls) expected.insert(TargetOf(c));
        for (std::size_t press = 0; press < controls.size(); ++press) {
            Key(key, Qt::AltModifier);
            visited.insert(Focused());
        }
        EXPECT_EQ(visited, expected);
        // The list was emptied once for this letter, so this covers all the presses together.
        for (const Command& c : gCommands)
            for (const int shared : controls) EXPECT_NE(c.id, t.controls[shared].id) << "a shared letter pressed it";
    }
}

// From each button of a group, an arrow goes round the group over its
// disabled and static members, and never checks a disabled radio button.
TEST_P(QtKeyboardOnEveryTemplate, ArrowsGoRoundAGroupOverDisabledAndStaticMembers) {
    // Holds the first member of each group already tried. The loop meets every button, and without
    // this a group would be tested again from each of its members.
    std::set<int> groupsDone;
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const int first = static_cast<int>(i);
        if (!IsButtonKind(t.controls[first].kind)) continue;
        const std::vector<int> group = GroupOf(t, first);
        if (!groupsDone.insert(group.front()).second) continue;
        // Groups whose members that take the focus are all buttons: an arrow in a box moves its cursor.
        std::vector<int> buttons;
        bool onlyButtons = true;
        for (const int m : group) {
            if (IsButtonKind(t.controls[m].kind)) buttons.push_back(m);
            else if (CanTakeFocus(t.controls[m].kind)) onlyButtons = false;
        }
        // Three buttons are the least that will do: one to disable, and two between which the
        // arrow can still move.
        if (!onlyButtons || buttons.size() < 3) continue;
        SCOPED_TRACE(testing::Message() << t.caption << " group of " << t.controls[first].id);
        const int disabled = buttons[1];
        dialog->EnableItem(t.controls[disabled].id, false);
        // Unchecked as well as disabled, so that if it is checked at the end an arrow must have
        // done it.
        dialog->CheckItem(t.controls[disabled].id, false);
        FocusOn(buttons[0]);
        std::vector<int> visited;
        // One press for each button still enabled. With buttons 0 to 3 and 1 disabled, the three
        // presses visit 2, 3 and 0.
        for (std::size_t press = 1; press < buttons.size(); ++press) {
            Key(Qt::Key_Right);
            visited.push_back(Focused());
        }
        std::vector<int> expected;
        for (std::size_t k = 2; k < buttons.size(); ++k) expected.push_back(buttons[k]);
        expected.push_back(buttons[0]);
        EXPECT_EQ(visited, expected);
        EXPECT_FALSE(dialog->IsItemChecked(t.controls[disabled].id));
        Key(Qt::Key_Left);
        EXPECT_EQ(Focused(), buttons.back()) << "backwards over the disabled one too";
        // The same dialog serves the template's remaining groups, so the button is enabled again.
        dialog->EnableItem(t.controls[disabled].id, true);
    }
}

// Runs each test above once per template and names the run by the template's id. gtest requires
// these names to be unique, so no two templates may share an id.
INSTANTIATE_TEST_SUITE_P(AllTemplates, QtKeyboardOnEveryTemplate, testing::ValuesIn(AllDialogTemplates()),
                         [](const auto& info) { return std::to_string(info.param->id); });
