// Every dialog template, walked as data: the hosts build dialogs from these
// tables and the procedures find controls by their IDs alone.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/dialog/dialog_navigation.h"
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

namespace {
std::vector<int> TabStopIds(const DialogTemplate& dialog) {
    std::vector<int> ids;
    for (const int i : TabOrder(dialog)) ids.push_back(dialog.controls[i].id);
    return ids;
}
int IndexOfId(const DialogTemplate& dialog, int id) {
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        if (dialog.controls[i].id == id) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no control " << id;
    return 0;
}
// The radio buttons that one click on control id unchecks or checks.
std::vector<int> RadioGroupOf(const DialogTemplate& dialog, int id) {
    std::vector<int> ids;
    for (const int i : GroupOf(dialog, IndexOfId(dialog, id))) {
        if (IsRadioKind(dialog.controls[i].kind)) ids.push_back(dialog.controls[i].id);
    }
    return ids;
}
int DefaultButtonId(const DialogTemplate& dialog) {
    for (const ControlTemplate& c : dialog.controls) {
        if (c.style & kDefaultButton) return c.id;
    }
    return 0;
}
}  // namespace

TEST(DialogTemplates, AlarmDialogAsItsTableGivesIt) {
    const DialogTemplate& t = kAlarmDialog;
    EXPECT_EQ(t.id, 106);
    EXPECT_STREQ(t.caption, "ALARM");
    EXPECT_EQ(t.width, 183);
    EXPECT_EQ(t.height, 182);
    EXPECT_EQ(DefaultButtonId(t), IDOK);
    // The message box comes last although it stands above the sound file group.
    EXPECT_EQ(TabStopIds(t), (std::vector<int>{1,    2,    1070, 1071, 1072, 1073, 1074, 1075, 1076, 1077, 1078,
                                               1079, 1035, 1036, 1027, 1028, 1111, 1112, 1020, 1021, 1022, 1023,
                                               1024, 1025, 1026, 1029, 1037, 1038, 1055}));
    const std::vector<int> buttons{1070, 1071, 1072, 1073, 1074, 1075, 1076, 1077, 1078, 1079};
    EXPECT_EQ(RadioGroupOf(t, 1070), buttons);
    EXPECT_EQ(RadioGroupOf(t, 1036), (std::vector<int>{1035, 1036}));
    EXPECT_EQ(RadioGroupOf(t, 1111), (std::vector<int>{1111, 1112}));
    EXPECT_EQ(GroupOf(t, IndexOfId(t, 1111)).front(), IndexOfId(t, 1114));  // the group box greyed with AM and PM
    // Browse and Test each a group of their own; each time box in one with its label.
    const struct {
        int id;
        std::size_t groupSize;
    } groups[] = {{1037, 1}, {1038, 1}, {1027, 2}, {1028, 2}};
    for (const auto& g : groups) EXPECT_EQ(GroupOf(t, IndexOfId(t, g.id)).size(), g.groupSize) << g.id;
    for (int alarm = 0; alarm < 10; ++alarm) {
        // Each indicator stands just above its own button.
        const Rect indicator = t.controls[IndexOfId(t, 1085 + alarm)].units;
        const Rect button = t.controls[IndexOfId(t, 1070 + alarm)].units;
        EXPECT_EQ(t.controls[IndexOfId(t, 1085 + alarm)].kind, ControlKind::Indicator);
        EXPECT_LE(indicator.bottom, button.top) << alarm;
        EXPECT_LE(button.top - indicator.bottom, 2) << alarm;
        EXPECT_TRUE(indicator.left >= button.left && indicator.right <= button.right) << alarm;
        EXPECT_EQ(std::string(t.controls[IndexOfId(t, 1070 + alarm)].caption), "&" + std::to_string(alarm));
    }
    const char* days[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    for (int day = 0; day < 7; ++day) EXPECT_STREQ(t.controls[IndexOfId(t, 1020 + day)].caption, days[day]);
}

TEST(DialogTemplates, SignalDialogAsItsTableGivesIt) {
    const DialogTemplate& t = kSignalDialog;
    EXPECT_EQ(t.id, 102);
    EXPECT_STREQ(t.caption, "SIGNAL");
    EXPECT_EQ(t.width, 297);
    EXPECT_EQ(t.height, 89);
    EXPECT_EQ(DefaultButtonId(t), IDOK);
    // The radio buttons are no tab stops.
    EXPECT_EQ(TabStopIds(t), (std::vector<int>{1, 2, 1005, 1008, 1009, 1002, 1115, 1001, 9, 1010}));
    EXPECT_EQ(RadioGroupOf(t, 1003), (std::vector<int>{1003, 1004}));
    EXPECT_EQ(RadioGroupOf(t, 1007), (std::vector<int>{1006, 1007}));
    // Each Browse begins the group of its Test, apart from the file box.
    EXPECT_EQ(GroupOf(t, IndexOfId(t, 1009)).front(), IndexOfId(t, 1008));
    EXPECT_EQ(GroupOf(t, IndexOfId(t, 1010)).front(), IndexOfId(t, 9));
}
