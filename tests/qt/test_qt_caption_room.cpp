// Every caption of every dialog fits its control, also where the dialog font
// is missing (this test runs with fontconfig's fonts less the Japanese gothic
// faces, see tests/CMakeLists.txt) and the dialogs fall back to another face,
// whose letters are not in the proportions the templates were measured for.
// A control widened for its caption runs into no control it was clear of.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <string>

#include "gui_app.h"
#include "platform/dialog/dialog_navigation.h"
#include "platform/dialog/dialog_units.h"
#include "platform/qt/dialog/qt_caption_fit.h"
#include "platform/qt/dialog/qt_dialog.h"
#include "platform/qt/dialog/qt_dialog_font.h"
#include "res/dialog_templates.h"

namespace {

LRESULT NoProcedure(Dialog&, unsigned, WPARAM, LPARAM) { return 0; }

QRect TemplateRect(const ControlTemplate& control, DialogBaseUnits base) {
    const Rect at = DialogUnitsToPixels(control.units, base);
    return QRect(at.left, at.top, at.Width(), at.Height());
}

// Where a group box's title ink ends, against the box's width.
int TitleShortfall(QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = QString::fromStdString(PlainCaption(box.title().toUtf8().constData()));
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    return label.left() + QFontMetrics(box.font()).tightBoundingRect(option.text).right() + 1 - box.width();
}

}  // namespace

TEST(CaptionRoom, TheDialogFontIsMissingHere) {
    EnsureWidgetsApp();
    // Else the dialogs would show in the font they were measured for.
    EXPECT_TRUE(QFontDatabase::families().filter(QStringLiteral("IPA")).isEmpty());
}

TEST(CaptionRoom, EveryCaptionOfEveryDialogFitsItsControlInTheFallbackFont) {
    EnsureWidgetsApp();
    for (const DialogTemplate* dialog : AllDialogTemplates()) {
        QtDialog host(*dialog, nullptr, NoProcedure);
        SCOPED_TRACE(dialog->caption + (" in " + QFontInfo(host.font()).family().toStdString()));
        const DialogBaseUnits base = BaseUnitsOf(host.font());
        const int count = static_cast<int>(dialog->controls.size());
        for (int i = 0; i < count; ++i) {
            const ControlTemplate& control = dialog->controls[i];
            if (*control.caption == '\0') continue;
            QWidget* widget = host.Control(i);
            const int lack = qobject_cast<QGroupBox*>(widget) ? TitleShortfall(*qobject_cast<QGroupBox*>(widget))
                                                               : CaptionShortfall(*widget);
            EXPECT_LE(lack, 0) << '"' << control.caption << "\" is cut by " << lack << " pixels";
            EXPECT_TRUE(host.rect().contains(widget->geometry())) << '"' << control.caption << "\" leaves the dialog";
            for (int j = 0; j < count; ++j) {
                if (j == i || TemplateRect(control, base).intersects(TemplateRect(dialog->controls[j], base))) continue;
                EXPECT_FALSE(widget->geometry().intersects(host.Control(j)->geometry()))
                    << '"' << control.caption << "\" runs into control " << j;
            }
        }
    }
}
