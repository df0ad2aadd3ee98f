// The appearance dialogs on Qt, offscreen, over the real clock window: a
// change in a dialog reaches the clock window's picture at once.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>

#include "app/clock_window.h"
#include "app/commands.h"
#include "config/settings.h"
#include "dialogs/color_dialog.h"
#include "events/tick_state.h"
#include "gui_app.h"
#include "platform/dialog/dialog_units.h"
#include "platform/qt/dialog/qt_dialog.h"
#include "platform/qt/dialog/qt_dialog_font.h"
#include "platform/qt/dialog/qt_modal.h"
#include "platform/qt/process/qt_desktop.h"
#include "platform/qt/window/qt_window.h"
#include "qt/open_dialog.h"
#include "res/context_menu.h"
#include "res/dialog_templates.h"
#include "support/clean_start.h"

namespace {

// Delivering one event may post others, such as a resize that asks for a repaint, so one pass is
// not enough. Each of the five passes ends when nothing is pending or after about 20 ms.
void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A click on the control with this ID, then the clock's repaint.
void Click(QtDialog& dialog, const DialogTemplate& dialogTemplate, int id) {
    // An index in the template is also the index Control() takes. Settling before the return lets
    // a caller compare pictures right after the click. The cast to a button is unchecked, so the
    // id must be that of a button.
    for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
        if (dialogTemplate.controls[i].id != id) continue;
        static_cast<QAbstractButton*>(dialog.Control(static_cast<int>(i)))->click();
        Settle();
        return;
    }
    ADD_FAILURE() << "no control " << id;
}

// Runs script inside the loop of the dialog of this template once it is open.
void WhenOpen(const DialogTemplate& dialogTemplate, std::function<void(QtDialog&)> script) {
    // On the heap because this function returns before the dialog opens. The template is held by
    // reference and must outlive the timer, while the script is copied; what the script captures
    // by reference must live until the dialog closes.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &dialogTemplate, script] {
        QtDialog* dialog = OpenDialogTitled(QString::fromUtf8(dialogTemplate.caption));
        if (!dialog) return;
        // Stopped before the script runs, since the script turns the event loop itself and the
        // timer would start it a second time. The deletion is deferred because the running lambda
        // belongs to this timer's connection.
        poll->deleteLater();
        poll->stop();
        script(*dialog);
    });
    poll->start(10);
}

class AppearanceDialogPixels : public testing::Test {
protected:
    void SetUp() override {
        EnsureWidgetsApp();
        CleanStart();
        WriteSettingsFile("[Window]\nxWindowOrg=100\nyWindowOrg=100\nxWindowSize=85\nyWindowSize=127\n");
        desktop = std::make_unique<QtDesktop>();
        InstallDesktop(desktop.get());
        InstallModal(&modal);
        static std::time_t at = 1797762510;  // a Sunday at 10:08:30 UTC
        // A fixed instant gives the hands the same place in each run. gmtime returns a pointer to
        // the library's own storage, which a later gmtime or localtime may overwrite.
        tNow = at;
        ptmNow = std::gmtime(&at);
        window = static_cast<QtWindow*>(desktop->CreateClockWindow(ClockWndProc, true));
        hwndMain = window;
        window->ShowNoActivate();
        window->InvalidateRect();
        Settle();
    }
    void TearDown() override {
        // Both globals are cleared before the desktop dies, so neither is left pointing at a dead
        // object.
        InstallModal(nullptr);
        InstallDesktop(nullptr);
        desktop.reset();
    }
    // A deep copy, so that later paints of the window leave the picture as it was taken.
    QImage Picture() const { return window->Image().copy(); }

    QtModal modal;
    std::unique_ptr<QtDesktop> desktop;
    QtWindow* window = nullptr;
};

}  // namespace

// Each script is queued before the click or command that opens its dialog, because that call
// blocks until the dialog closes. The style goes from 1 to 0 with the radio and back to 1 with the
// inner Cancel, so the OK of the outer dialog must leave 1.
TEST_F(AppearanceDialogPixels, AHandStyleRadioRedrawsTheHandsAtOnceAndCancelRedrawsThemAsBefore) {
    const QImage first = Picture();
    WhenOpen(kStyleDialog, [&](QtDialog& style) {
        WhenOpen(kAnalogClockDialog, [&](QtDialog& analog) {
            Click(analog, kAnalogClockDialog, 1116);  // Bar
            EXPECT_EQ(Settings.nHandStyle, 0);
            EXPECT_NE(Picture(), first) << "the hands keep their old style";
            Click(analog, kAnalogClockDialog, IDCANCEL);
            EXPECT_EQ(Picture(), first) << "CANCEL: the hands as they were";
        });
        Click(style, kStyleDialog, 1136);
        Click(style, kStyleDialog, IDOK);
    });
    ASSERT_TRUE(RunMenuCommand(*window, IDM_STYLE));
    EXPECT_EQ(Settings.nHandStyle, 1);
}

TEST_F(AppearanceDialogPixels, AComponentSwitchResizesAndRedrawsTheBandsAtOnce) {
    const QImage first = Picture();
    ASSERT_EQ(first.height(), 127);
    WhenOpen(kStyleDialog, [&](QtDialog& style) {
        Click(style, kStyleDialog, 1124);  // the date line off
        const QImage without = Picture();
        // 127 - 106 = 21 rows go with the date line. The crop below takes 20 rows, so it stays
        // within the place the line had.
        EXPECT_EQ(without.height(), 106);
        // The face now begins at the top, where the date line was.
        EXPECT_NE(without.copy(0, 0, 85, 20), first.copy(0, 0, 85, 20));
        Click(style, kStyleDialog, IDCANCEL);
        // Images of different sizes are unequal, so this also shows that the window has its 127
        // rows back.
        EXPECT_EQ(Picture(), first);
    });
    ASSERT_TRUE(RunMenuCommand(*window, IDM_STYLE));
}

TEST(AppearanceDialogLayout, EveryControlOfTheFontAndColorDialogsAtItsConvertedRectangle) {
    EnsureWidgetsApp();
    for (const DialogTemplate* dialogTemplate : {&kFontDialog, &kColorDialog}) {
        // Built but not shown. The expected rectangles come from the dialog's own font, so the
        // check holds in whichever font it got.
        QtDialog dialog(*dialogTemplate, nullptr, [](Dialog&, unsigned, WPARAM, LPARAM) -> LRESULT { return 0; });
        const DialogBaseUnits base = BaseUnitsOf(dialog.font());
        const Rect size = DialogUnitsToPixels(DialogUnits(0, 0, dialogTemplate->width, dialogTemplate->height), base);
        EXPECT_EQ(dialog.size(), QSize(size.Width(), size.Height())) << dialogTemplate->caption;
        for (std::size_t i = 0; i < dialogTemplate->controls.size(); ++i) {
            const ControlTemplate& c = dialogTemplate->controls[i];
            SCOPED_TRACE(testing::Message() << dialogTemplate->caption << " control " << c.id << " \"" << c.caption << "\"");
            const Rect at = DialogUnitsToPixels(c.units, base);
            EXPECT_EQ(dialog.Control(static_cast<int>(i))->geometry(), QRect(at.left, at.top, at.Width(), at.Height()));
        }
    }
}

TEST_F(AppearanceDialogPixels, DraggingTheRedThumbRecoloursTheBackgroundAtEachStep) {
    nColorObject = 4;  // the background
    constexpr int kRedBar = 8;  // its index in the template
    WhenOpen(kColorDialog, [&](QtDialog& color) {
        auto* bar = static_cast<QScrollBar*>(color.Control(kRedBar));
        // Asks the style where it draws the thumb. Value, range and page step decide the thumb's
        // place and length, so they must match the bar's.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Horizontal;
        option.maximum = 255;
        option.sliderPosition = option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        const QPoint thumb =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
        int previous = 255;
        // Offsets from the point of the press, not from the previous step: the thumb travels
        // further left each time, so red must fall strictly, the first step already below 255.
        for (const int dx : {-10, -25, -40, -60}) {
            QTest::mouseMove(bar, thumb + QPoint(dx, 0));
            Settle();
            const int red = RedOf(Settings.nColorBack);
            EXPECT_LT(red, previous) << "the thumb moved left by " << -dx;
            EXPECT_EQ(QColor(Picture().pixel(1, 1)), QColor(red, 255, 255)) << "the clock's background at this step";
            previous = red;
        }
        QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(-60, 0));
        Click(color, kColorDialog, IDCANCEL);
        EXPECT_EQ(QColor(Picture().pixel(1, 1)), QColor(255, 255, 255)) << "CANCEL: white again";
    });
    ASSERT_TRUE(RunMenuCommand(*window, IDM_COLOR));
}

// The box comes while the Font dialog opens, before it is on the screen: it
// must stand over a window that is (an always-on-top clock covers a box
// stacked for none), and over the dialog once that is shown.
TEST_F(AppearanceDialogPixels, AFaceNotInstalledIsReportedOverTheClockWhileTheFontDialogIsNotShownYet) {
    std::strcpy(Settings.lf.lfFaceName, "No Such Face");
    // Copied out before the box is accepted, since the box may be gone when the checks run; the
    // parent pointer is just compared.
    struct Seen {
        QString text;
        QWidget* parent = nullptr;
    } seen;
    // The box is a QMessageBox, not a QtDialog, so WhenOpen cannot find it. This timer already
    // runs when the Font button is clicked, and fires inside the box's own loop.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll.stop();
        seen = {box->text(), box->parentWidget()};
        box->accept();
    });
    poll.start(10);
    bool fontOpened = false;
    WhenOpen(kStyleDialog, [&](QtDialog& style) {
        WhenOpen(kFontDialog, [&](QtDialog& font) {
            fontOpened = true;
            Click(font, kFontDialog, IDCANCEL);
        });
        Click(style, kStyleDialog, 1161);  // Font...
        Click(style, kStyleDialog, IDCANCEL);
    });
    ASSERT_TRUE(RunMenuCommand(*window, IDM_STYLE));
    EXPECT_EQ(seen.text.toStdString(), "LB_ERR");
    EXPECT_EQ(seen.parent, static_cast<QWidget*>(window)) << "the box stands over a window that is not shown";
    EXPECT_TRUE(fontOpened);
}
