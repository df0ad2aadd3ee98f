// Every dialog template, walked as data: the hosts build dialogs from these
// tables and the procedures find controls by their IDs alone.
#include <gtest/gtest.h>

#include <set>

#include "platform/dialog_navigation.h"
#include "platform/messages.h"
#include "res/dialog_templates.h"

TEST(DialogTemplates, ControlsAreUniqueInsideTheDialogAndWellFormed) {
    ASSERT_FALSE(AllDialogTemplates().empty());
    std::set<int> dialogIds;
    for (const DialogTemplate* dialog : AllDialogTemplates()) {
        SCOPED_TRACE(dialog->caption);
        EXPECT_TRUE(dialogIds.insert(dialog->id).second) << "template " << dialog->id << " twice";
        EXPECT_STREQ(dialog->fontFace, "ＭＳ Ｐゴシック");
        EXPECT_EQ(dialog->fontPoints, 10);
        std::set<int> ids;
        int defaults = 0;
        for (std::size_t i = 0; i < dialog->controls.size(); ++i) {
            const ControlTemplate& c = dialog->controls[i];
            SCOPED_TRACE(testing::Message() << "control " << c.id << " \"" << c.caption << "\"");
            if (c.id != IDC_STATIC) {
                EXPECT_TRUE(ids.insert(c.id).second) << "ID used twice";
            }
            EXPECT_GT(c.units.Width(), 0);
            EXPECT_GT(c.units.Height(), 0);
            EXPECT_GE(c.units.left, 0);
            EXPECT_GE(c.units.top, 0);
            EXPECT_LE(c.units.right, dialog->width);
            EXPECT_LE(c.units.bottom, dialog->height);
            if (c.style & kDefaultButton) {
                ++defaults;
                EXPECT_EQ(c.kind, ControlKind::PushButton);
            }
            // A procedure that addresses a control needs an ID; a static without one is never addressed.
            if (c.id == IDC_STATIC) {
                EXPECT_FALSE(CanTakeFocus(c.kind));
            }
            if (c.kind == ControlKind::UpDown) {
                ASSERT_GT(i, 0u);
                EXPECT_EQ(dialog->controls[i - 1].kind, ControlKind::Edit) << "an up-down control follows its buddy";
            }
        }
        EXPECT_LE(defaults, 1);
        EXPECT_TRUE(ids.count(IDOK) && ids.count(IDCANCEL)) << "every dialog ends by OK and CANCEL";
    }
}

TEST(DialogTemplates, TimerDialogAsItsTableGivesIt) {
    EXPECT_EQ(kTimerDialog.id, 101);
    EXPECT_STREQ(kTimerDialog.caption, "TIMER");
    EXPECT_EQ(kTimerDialog.width, 183);
    EXPECT_EQ(kTimerDialog.height, 156);
    std::vector<int> tabStops;
    for (const int i : TabOrder(kTimerDialog)) tabStops.push_back(kTimerDialog.controls[i].id);
    EXPECT_EQ(tabStops, (std::vector<int>{1, 2, 1140, 1141, 1142, 1143, 1144, 1001, 10, 9, 1055, 1000, 8, 7}));
    int defaultId = 0;
    for (const ControlTemplate& c : kTimerDialog.controls) {
        if (c.style & kDefaultButton) defaultId = c.id;
    }
    EXPECT_EQ(defaultId, 10);  // START: Enter in any box starts the shown timer
}
