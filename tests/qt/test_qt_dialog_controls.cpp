// How the Qt dialog host draws and fills its controls, offscreen: the group
// box's frame line through the middle of its title, edit boxes that take
// only what fits unless the template lets them scroll sideways, statics
// that let the mouse through to the controls they frame, and message boxes
// as wide as their caption.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <memory>
#include <string>

#include "platform/dialog/dialog_navigation.h"
#include "platform/qt/dialog/qt_dialog.h"
#include "platform/qt/dialog/qt_group_box.h"
#include "platform/qt/dialog/qt_modal.h"
#include "qt/gui_app.h"
#include "res/dialog_templates.h"

namespace {

LRESULT Initialised(Dialog&, unsigned message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? 1 : 0; }

int IndexOf(const DialogTemplate& dialog, int id) {
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        if (dialog.controls[i].id == id) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no control " << id << " in " << dialog.caption;
    return 0;
}

int IndexOfCaption(const DialogTemplate& dialog, const std::string& caption, ControlKind kind) {
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        if (dialog.controls[i].caption == caption && dialog.controls[i].kind == kind) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no control \"" << caption << "\" in " << dialog.caption;
    return 0;
}

class QtDialogControls : public testing::Test {
protected:
    void SetUp() override { EnsureWidgetsApp(); }
    QtDialog& Open(const DialogTemplate& t) {
        dialog = std::make_unique<QtDialog>(t, nullptr, Initialised);
        dialog->SendMessage(WM_INITDIALOG, 0, 0);
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return *dialog;
    }
    std::unique_ptr<QtDialog> dialog;
};

// The first row from the top in column x whose colour is not the background's.
int FirstMarkedRow(const QImage& image, int x, const QColor& background) {
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) != background) return y;
    }
    return -1;
}

}  // namespace

TEST_F(QtDialogControls, AGroupBoxsFrameLineRunsThroughTheMiddleOfItsTitle) {
    // "Action" is short: the box's right part has the bare top line; "" has no title at all.
    for (const auto& [t, caption] : {std::pair{&kTimerDialog, "Action"}, std::pair{&kAnalogClockDialog, ""}}) {
        SCOPED_TRACE(caption);
        QtDialog& open = Open(*t);
        auto* box = dynamic_cast<QtGroupBox*>(open.Control(IndexOfCaption(*t, caption, ControlKind::GroupBox)));
        ASSERT_NE(box, nullptr);
        const QImage image = box->grab().toImage();
        const QColor background = box->palette().color(QPalette::Window);
        const int middle = box->fontMetrics().height() / 2;
        EXPECT_EQ(box->TopLineY(), middle);
        EXPECT_EQ(FirstMarkedRow(image, image.width() - 4, background), middle) << "the top line, right of the title";
        EXPECT_EQ(FirstMarkedRow(image, 0, background), middle) << "the left line starts there";
        if (*caption == '\0') {
            EXPECT_EQ(FirstMarkedRow(image, image.width() / 4, background), middle);
        }
    }
    // With a title, the line stops short of it: the title's letters are the first marks there.
    QtDialog& open = Open(kTimerDialog);
    auto* titled = open.Control(IndexOfCaption(kTimerDialog, "Timer &Number", ControlKind::GroupBox));
    const QImage image = titled->grab().toImage();
    const int textMiddle = titled->fontMetrics().averageCharWidth() + 2 + titled->fontMetrics().horizontalAdvance("T") / 2;
    EXPECT_LT(FirstMarkedRow(image, textMiddle, titled->palette().color(QPalette::Window)), titled->fontMetrics().height() / 2)
        << "the T of the title rises above the line";
}

TEST_F(QtDialogControls, AnEditBoxWithoutSidewaysScrollingTakesOnlyWhatFits) {
    struct Case {
        const DialogTemplate* dialog;
        int id;
        const char* typed;
        bool takesAll;
    };
    // Ten characters of one width where about three fit: the Date dialog's separators do
    // not scroll, its Initial field does; the Timer's minutes box takes digits only.
    for (const Case& c : {Case{&kDateDialog, 1133, "----------", false}, Case{&kDateDialog, 1152, "xxxxxxxxxx", false},
                          Case{&kDateDialog, 1154, "----------", true}, Case{&kTimerDialog, 1001, "123456789012", false}}) {
        SCOPED_TRACE(c.id);
        QtDialog& open = Open(*c.dialog);
        auto* edit = qobject_cast<QLineEdit*>(open.Control(IndexOf(*c.dialog, c.id)));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        const QString typed = QString::fromLatin1(c.typed);
        if (c.takesAll) {
            EXPECT_EQ(edit->text(), typed);
            continue;
        }
        ASSERT_FALSE(edit->text().isEmpty());
        EXPECT_TRUE(typed.startsWith(edit->text())) << "the first characters are kept";
        EXPECT_LT(edit->text().size(), typed.size());
        const int room = edit->contentsRect().width();
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), room);
        EXPECT_GT(edit->fontMetrics().horizontalAdvance(edit->text() + typed[edit->text().size()]), room - 10)
            << "nothing more would have fitted";
        // Text that the program sets is not cut.
        open.SetItemText(c.id, c.typed);
        EXPECT_EQ(edit->text(), typed);
    }
    QtDialog& timer = Open(kTimerDialog);
    auto* minutes = qobject_cast<QLineEdit*>(timer.Control(IndexOf(kTimerDialog, 1001)));
    minutes->setFocus();
    QTest::keyClicks(minutes, QStringLiteral("1a2"));
    EXPECT_EQ(minutes->text(), QStringLiteral("12")) << "the digits-only box still refuses letters";
}

TEST_F(QtDialogControls, AClickOnAControlInsideAGroupBoxReachesTheControl) {
    // The Analog clock dialog's caption-less group boxes come after "Point"
    // and "Number" in the template, their frames round them; the click goes
    // through the window, as the pointer's does, not to the widget.
    QtDialog& open = Open(kAnalogClockDialog);
    for (const char* caption : {"Point", "Number"}) {
        SCOPED_TRACE(caption);
        QWidget* radio = open.Control(IndexOfCaption(kAnalogClockDialog, caption, ControlKind::RadioButton));
        const QPoint centre = radio->mapTo(&open, radio->rect().center());
        QTest::mouseClick(open.windowHandle(), Qt::LeftButton, {}, centre);
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(radio)->isChecked());
    }
}

TEST(QtMessageBoxes, ABoxIsAtLeastAsWideAsItsCaption) {
    EnsureWidgetsApp();
    QtModal modal;
    for (const char* caption : {"Zentil - Timer(0)  0 min", "Zentil - Alarm(3)  07:05"}) {
        SCOPED_TRACE(caption);
        modal.ShowNotice(nullptr, "Time!", caption, MessageIcon::Information);
        QMessageBox* box = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* found = qobject_cast<QMessageBox*>(window);
            if (found && found->isVisible() && found->windowTitle() == QString::fromUtf8(caption)) box = found;
        }
        ASSERT_NE(box, nullptr);
        QFont bold = box->font();
        bold.setBold(true);
        // Room for the caption in a bold title font and for the title bar's
        // close, minimise and maximise buttons; the message alone takes about 190 pixels.
        const int titleBarButton = box->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(caption)) + 3 * titleBarButton);
    }
}
