// The list box and the horizontal scroll bar on Qt, offscreen: a person's
// clicks, drags and keys reach the procedure as the same notifications and
// scroll codes as on every host, and the scroll bar shows only what the
// procedure set.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <vector>

#include "gui_app.h"
#include "platform/qt/dialog/qt_dialog.h"
#include "platform/qt/dialog/qt_scroll_bar.h"

namespace {

// Builds a small dialog, works its list box, scroll bar and edit with simulated mouse and key
// events, and checks what its procedure is told. Qt's events become messages to Recorder, which
// stores the wParam of scrolls and selection changes in heard; the tests compare that log with the
// expected codes. For thumb codes Recorder may also call back into the dialog to set the position,
// as followThumb decides. Both globals outlive a test, so the fixture resets them before it builds
// each dialog.
constexpr ControlTemplate kControls[] = {
    {IDOK, ControlKind::PushButton, "&OK", DialogUnits(110, 4, 30, 12), kTabStop | kDefaultButton},
    {10, ControlKind::ListBox, "", DialogUnits(4, 4, 100, 60), kTabStop | kSorted},
    {11, ControlKind::HScrollBar, "", DialogUnits(4, 70, 100, 9), kTabStop},
    {12, ControlKind::Edit, "", DialogUnits(110, 68, 20, 12), kReadOnly | kAlignRight},
};
constexpr DialogTemplate kListScrollDialog = {900, "LIST", 150, 90, "Sans", 10, kControls};
// Places in kControls, counted from 0 with the OK button first; Control() takes these, while the
// calls that set or read items take the ids 10 to 12. Reordering the table means changing these
// too.
constexpr int kList = 1, kBar = 2, kValue = 3;

// The wParams in order of arrival, whole, so a comparison covers both the low and the high word.
std::vector<WPARAM> heard;
// What the procedure does with a thumb position: shows it, or leaves the bar where it was.
bool followThumb = true;

// Scroll codes sit in the low word of wParam and the thumb position in the high word. Only the two
// thumb codes ever move the bar here; lines, pages and ends are logged and nothing more.
LRESULT Recorder(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HSCROLL) {
        EXPECT_EQ(lParam, 11);
        heard.push_back(wParam);
        const int code = LoWord(static_cast<LPARAM>(wParam));
        if (followThumb && (code == SB_THUMBTRACK || code == SB_THUMBPOSITION))
            dialog.SetScrollPos(11, HiWord(static_cast<LPARAM>(wParam)));
    }
    if (message == WM_COMMAND && HiWord(static_cast<LPARAM>(wParam)) == LBN_SELCHANGE) heard.push_back(wParam);
    return 0;
}

// The wParam expected for a scroll code; position stays 0 for all codes but the thumb's.
WPARAM Code(int code, int position = 0) { return MakeWParam(code, position); }

struct QtListScroll : ::testing::Test {
    void SetUp() override {
        EnsureWidgetsApp();
        heard.clear();
        followThumb = true;
        dialog = std::make_unique<QtDialog>(kListScrollDialog, nullptr, Recorder);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        for (const char* name : {"Nimbus Roman", "DejaVu Sans", "C059", "arial"}) dialog->AddListItem(10, name);
        // The range goes first, so that 100 lies inside it when it is set.
        dialog->SetScrollRange(11, 0, 255);
        dialog->SetScrollPos(11, 100);
    }
    QListWidget* List() const { return static_cast<QListWidget*>(dialog->Control(kList)); }
    QtScrollBar* Bar() const { return static_cast<QtScrollBar*>(dialog->Control(kBar)); }
    // Asks the style where a part of the bar lies, from the bar's present range and position. The
    // slider's rectangle moves with the thumb, so fetch it again after each change of position.
    QRect Part(QStyle::SubControl part) const {
        QStyleOptionSlider option;
        option.initFrom(Bar());
        option.orientation = Qt::Horizontal;
        option.minimum = Bar()->minimum();
        option.maximum = Bar()->maximum();
        option.sliderPosition = Bar()->sliderPosition();
        option.sliderValue = Bar()->value();
        option.pageStep = Bar()->pageStep();
        option.singleStep = Bar()->singleStep();
        return Bar()->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, Bar());
    }
    std::unique_ptr<QtDialog> dialog;
};

}  // namespace

TEST_F(QtListScroll, EntriesSortedAndOnlyTheUsersSelectionTells) {
    std::vector<QString> shown;
    for (int i = 0; i < List()->count(); ++i) shown.push_back(List()->item(i)->text());
    // Added in another order, and "arial" comes before "C059" although capitals precede small
    // letters in byte order: the sort ignores case.
    EXPECT_EQ(shown, (std::vector<QString>{"arial", "C059", "DejaVu Sans", "Nimbus Roman"}));
    // The start of a name in any case is enough: "dejavu" finds "DejaVu Sans" at index 2.
    EXPECT_EQ(dialog->SelectListItem(10, "dejavu"), 2);
    EXPECT_TRUE(heard.empty()) << "the procedure's own selection";
    const QRect nimbus = List()->visualItemRect(List()->item(3));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, nimbus.center());
    EXPECT_EQ(dialog->GetListSelection(10), 3);
    QTest::keyClick(List(), Qt::Key_Up);
    EXPECT_EQ(dialog->GetListSelection(10), 2);
    const WPARAM change = MakeWParam(10, LBN_SELCHANGE);
    // One notification for the click on row 3 and one for the Up key to row 2.
    EXPECT_EQ(heard, (std::vector<WPARAM>{change, change}));
    // LB_ERR as the index clears the selection; like any selection made by the program it adds
    // nothing to the log, which stays at 2.
    dialog->SetListSelection(10, LB_ERR);
    EXPECT_TRUE(List()->selectedItems().isEmpty());
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(QtListScroll, ArrowTroughAndKeysGiveTheirCodesAndTheBarStaysWhereTheProcedureLeftIt) {
    QTest::mouseClick(Bar(), Qt::LeftButton, {}, Part(QStyle::SC_ScrollBarSubLine).center());
    QTest::mouseClick(Bar(), Qt::LeftButton, {}, Part(QStyle::SC_ScrollBarAddPage).center());
    Bar()->setFocus();
    QTest::keyClick(Bar(), Qt::Key_Home);
    QTest::keyClick(Bar(), Qt::Key_PageUp);
    QTest::keyClick(Bar(), Qt::Key_Right);
    // Five actions give ten entries, since each code is followed by its own SB_ENDSCROLL, for keys
    // as well as clicks.
    EXPECT_EQ(heard, (std::vector<WPARAM>{Code(SB_LINELEFT), Code(SB_ENDSCROLL), Code(SB_PAGERIGHT), Code(SB_ENDSCROLL),
                                          Code(SB_LEFT), Code(SB_ENDSCROLL), Code(SB_PAGELEFT), Code(SB_ENDSCROLL),
                                          Code(SB_LINERIGHT), Code(SB_ENDSCROLL)}));
    EXPECT_EQ(Bar()->value(), 100);
    EXPECT_EQ(Bar()->sliderPosition(), 100) << "the thumb never moves by itself";
}

TEST_F(QtListScroll, TheBarWithTheFocusIsFramedSoThatAKeyboardUserSeesWhereTheArrowsGo) {
    dialog->activateWindow();
    // A widget gets the keyboard focus only in the active window, so the pictures below would not
    // differ without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    List()->setFocus();
    // The focus starts on the list so that this picture shows the bar without it.
    const QImage without = Bar()->grab().toImage();
    Bar()->setFocus();
    ASSERT_TRUE(Bar()->hasFocus());
    const QImage with = Bar()->grab().toImage();
    const QPoint edge(Bar()->width() / 2, 0);  // the top edge, over the trough
    EXPECT_NE(with.pixel(edge), without.pixel(edge)) << "no frame along the bar's edge";
    List()->setFocus();
    EXPECT_EQ(Bar()->grab().toImage(), without) << "the frame stays after the focus left";
}

TEST_F(QtListScroll, ADragTellsEachStepThenWhereItEndedAndTheThumbShowsTheProceduresPosition) {
    const QPoint from = Part(QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(Bar(), Qt::LeftButton, {}, from);
    for (const int dx : {10, 20, 30}) QTest::mouseMove(Bar(), from + QPoint(dx, 0));
    QTest::mouseRelease(Bar(), Qt::LeftButton, {}, from + QPoint(30, 0));
    // At least two tracking codes, then the final position and the end of the scroll; this also
    // keeps tracked from being empty when front() and back() are read below.
    ASSERT_GE(heard.size(), 4u);
    std::vector<int> tracked;
    // Stops two short of the end, since the last two entries are checked on their own.
    for (std::size_t i = 0; i + 2 < heard.size(); ++i) {
        EXPECT_EQ(LoWord(static_cast<LPARAM>(heard[i])), SB_THUMBTRACK);
        tracked.push_back(HiWord(static_cast<LPARAM>(heard[i])));
    }
    EXPECT_TRUE(std::is_sorted(tracked.begin(), tracked.end()) && tracked.front() > 100) << "rightwards from 100";
    // The release is at the same point as the last move, 30 pixels on, so both report one
    // position.
    EXPECT_EQ(heard[heard.size() - 2], Code(SB_THUMBPOSITION, tracked.back()));
    EXPECT_EQ(heard.back(), Code(SB_ENDSCROLL));
    EXPECT_EQ(Bar()->value(), tracked.back());

    heard.clear();
    followThumb = false;  // a procedure that ignores the thumb: it goes back
    // The first drag moved the thumb, so its place is measured anew.
    const QPoint again = Part(QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(Bar(), Qt::LeftButton, {}, again);
    QTest::mouseMove(Bar(), again + QPoint(15, 0));
    QTest::mouseRelease(Bar(), Qt::LeftButton, {}, again + QPoint(15, 0));
    // Back to the position the procedure accepted last, at the end of the first drag.
    EXPECT_EQ(Bar()->sliderPosition(), tracked.back());
}

TEST_F(QtListScroll, TheValueBoxIsReadOnlyAndRightAligned) {
    auto* value = static_cast<QLineEdit*>(dialog->Control(kValue));
    // The program can still set the text; a typed 7 must leave it at 255.
    dialog->SetItemText(12, "255");
    value->setFocus();
    QTest::keyClicks(value, "7");
    EXPECT_EQ(value->text(), "255");
    // Masked, because the alignment also carries vertical flags.
    EXPECT_EQ(value->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}
