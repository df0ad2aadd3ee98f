// What every dialog shares: numbers and texts in items, dialog units, and
// moving through a dialog by keyboard.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "events/alarm_dialog.h"
#include "events/timer_dialog.h"
#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_navigation.h"
#include "platform/dialog/dialog_units.h"
#include "res/dialog_templates.h"
#include "support/scripted_dialog.h"

namespace {
LRESULT Inert(Dialog&, unsigned, WPARAM, LPARAM) { return 0; }

int IndexOfId(const DialogTemplate& dialog, int id) {
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        if (dialog.controls[i].id == id) return static_cast<int>(i);
    }
    return -1;
}
int IndexOfCaption(const DialogTemplate& dialog, const char* caption) {
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        if (std::string(dialog.controls[i].caption) == caption) return static_cast<int>(i);
    }
    return -1;
}
int IdAt(const DialogTemplate& dialog, int index) { return index < 0 ? 0 : dialog.controls[index].id; }
}  // namespace

TEST(DialogItems, TextReadAsA32BitNumber) {
    struct Case {
        const char* text;
        bool isSigned;
        std::int32_t value;
    };
    const Case cases[] = {
        {"0", false, 0},
        {"42", false, 42},
        {"  42", false, 42},           // leading blanks skipped
        {"42abc", false, 42},          // reading stops at the first other character
        {"4294967295", false, -1},     // unsigned wraps into 32 bits
        {"2147483648", false, INT_MIN},
        {"4294967296", false, 0},      // beyond 32 bits: no number
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"-5", false, 0},              // no sign when unsigned
        {"-5", true, -5},
        {"-2147483648", true, INT_MIN},
        {"2147483647", true, INT_MAX},
        {"2147483648", true, 0},       // beyond signed 32 bits
        {"-", true, 0},
        {"+5", true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDialogInt(c.text, c.isSigned), c.value) << '"' << c.text << "\" signed=" << c.isSigned;
    }
}

TEST(DialogItems, NumbersWrittenSignedOrUnsigned) {
    ScriptedDialog dlg(kTimerDialog, nullptr, Inert);
    const struct {
        std::int32_t value;
        bool isSigned;
        const char* text;
    } cases[] = {{-1, false, "4294967295"}, {-1, true, "-1"}, {INT_MIN, false, "2147483648"}, {7, false, "7"}};
    for (const auto& c : cases) {
        SetDlgItemInt(dlg, 1001, c.value, c.isSigned);
        EXPECT_EQ(dlg.GetItemText(1001), c.text);
        EXPECT_EQ(GetDlgItemInt(dlg, 1001, c.isSigned), c.value) << c.text;  // read back unchanged
    }
}

TEST(DialogItems, TextCutToTheFieldNeverInsideACharacter) {
    ScriptedDialog dlg(kTimerDialog, nullptr, Inert);
    struct Case {
        std::string text;
        std::size_t fieldSize;
        std::string stored;
    };
    const Case cases[] = {
        {"Pi.wav", 256, "Pi.wav"},
        {std::string(300, 'a'), 256, std::string(255, 'a')},
        {"abcé", 5, "abc"},             // é is two bytes: it does not fit after "abc"
        {"abcé", 6, "abcé"},
        {"ab\xF0\x9F\x94\x94", 5, "ab"},  // a four-byte bell, cut before it
        {"ab\xF0\x9F\x94\x94", 7, "ab\xF0\x9F\x94\x94"},
        {"日本語", 7, "日本"},
        {"x", 1, ""},
    };
    for (const Case& c : cases) {
        dlg.SetItemText(1055, c.text);
        char field[400];
        std::memset(field, '#', sizeof field);
        GetDlgItemText(dlg, 1055, field, c.fieldSize);
        EXPECT_EQ(std::string(field), c.stored) << c.text << " into " << c.fieldSize;
    }
    char unterminated[4] = {'a', 'b', 'c', 'd'};  // a damaged record without its NUL
    SetDlgItemText(dlg, 1055, unterminated);
    EXPECT_EQ(dlg.GetItemText(1055), "abcd");
}

TEST(DialogUnits, PositionAndSizeFollowTheDialogFont) {
    // 10-point IPAPGothic at 96 dpi: base units 8 x 14.
    const DialogBaseUnits gothic = BaseUnitsFromFont(8 * 52 - 7, 14);
    EXPECT_EQ(gothic.x, 8);
    EXPECT_EQ(gothic.y, 14);
    struct Case {
        Rect units;
        DialogBaseUnits base;
        Rect pixels;
    };
    const Case cases[] = {
        {DialogUnits(0, 0, 183, 156), {8, 14}, {0, 0, 366, 273}},  // the Timer dialog
        {DialogUnits(132, 10, 44, 13), {8, 14}, {264, 18, 352, 41}},  // 17.5 and 22.75 rounded
        {DialogUnits(14, 16, 7, 3), {8, 14}, {28, 28, 42, 33}},
        {DialogUnits(11, 115, 122, 20), {8, 15}, {22, 216, 266, 254}},
        {DialogUnits(1, 1, 1, 1), {6, 12}, {2, 2, 4, 4}},  // 1.5 rounds away from zero
    };
    for (const Case& c : cases) EXPECT_EQ(DialogUnitsToPixels(c.units, c.base), c.pixels);
}

TEST(DialogNavigation, MnemonicsAndPlainCaptions) {
    const struct {
        const char* caption;
        char mnemonic;
        const char* plain;
    } cases[] = {{"&OK", 'o', "OK"},           {"STO&P", 'p', "STOP"}, {"Timer &Number", 'n', "Timer Number"},
                 {"Action", 0, "Action"},      {"A&&B", 0, "A&B"},     {"&&x&Y", 'y', "&xY"},
                 {"trailing&", 0, "trailing&"}, {"", 0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(MnemonicOf(c.caption), c.mnemonic) << c.caption;
        EXPECT_EQ(PlainCaption(c.caption), c.plain) << c.caption;
    }
}

TEST(DialogNavigation, ArrowsStayInTheGroupAndWrapOverWhatCannotTakeFocus) {
    const DialogTemplate& t = kTimerDialog;
    const struct {
        int from;
        bool forward;
        int to;
    } cases[] = {
        {1140, true, 1141}, {1144, true, 1140},  // over the group box and the indicators
        {1140, false, 1144}, {10, true, 9},       {9, true, 10},
        {1001, true, 1001},  // alone in its group
        {IDOK, true, IDCANCEL}, {IDCANCEL, true, IDOK},  // OK and CANCEL are the first group
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IdAt(t, NextInGroup(t, IndexOfId(t, c.from), c.forward)), c.to) << c.from << (c.forward ? " +" : " -");
    }
}

TEST(DialogNavigation, LabelAndGroupMnemonicsFocusTheNextTabStop) {
    const DialogTemplate& t = kTimerDialog;
    const struct {
        const char* caption;
        int target;
    } cases[] = {{"&Min", 1001}, {"M&essage", 1055}, {"&Wave File", 1000}, {"Timer &Number", 1143}};
    // Into a radio group the focus goes to its checked button.
    const auto checked = [&](int i) { return t.controls[i].id == 1143; };
    for (const auto& c : cases) EXPECT_EQ(IdAt(t, MnemonicFocusTarget(t, IndexOfCaption(t, c.caption), checked)), c.target) << c.caption;
    EXPECT_EQ(IdAt(t, FindMnemonic(t, 'M', 0)), IDC_STATIC);
    EXPECT_EQ(FindMnemonic(t, 'z', 0), -1);
}

TEST(DialogNavigation, AGroupMnemonicEntersRadioButtonsThatAreNoTabStops) {
    const DialogTemplate& t = kSignalDialog;
    const struct {
        const char* caption;
        int checked;  // the radio button checked in the dialog
        int target;
    } cases[] = {
        {"&00 Min Signal", 1003, 1003}, {"&00 Min Signal", 1004, 1004}, {"&30 Min Signal", 1007, 1007},
        {"W&ave", 1007, 1001},  // a label still leads to the next tab stop, over "File"
        {"&Sec Interval", 1003, 1115},
    };
    for (const auto& c : cases) {
        const auto checked = [&](int i) { return t.controls[i].id == c.checked; };
        EXPECT_EQ(IdAt(t, MnemonicFocusTarget(t, IndexOfCaption(t, c.caption), checked)), c.target) << c.caption;
    }
}

TEST(DialogNavigation, EveryControlHasAnAccessibleName) {
    for (const DialogTemplate* t : AllDialogTemplates()) {
        for (std::size_t i = 0; i < t->controls.size(); ++i)
            EXPECT_NE(AccessibleName(*t, static_cast<int>(i)), "") << t->caption << " control " << i;
    }
}

// A screen reader says a control's name and its role, so no two controls of
// one kind may share a name ("Face Name" is both the edit box and its list).
// An up-down control shares its buddy's name: the two are one field.
TEST(DialogNavigation, NoTwoControlsOfOneKindShareAName) {
    for (const DialogTemplate* t : AllDialogTemplates()) {
        std::map<std::pair<ControlKind, std::string>, int> named;
        for (std::size_t i = 0; i < t->controls.size(); ++i) {
            const ControlTemplate& control = t->controls[i];
            if (!CanTakeFocus(control.kind) || control.kind == ControlKind::UpDown) continue;
            const auto [first, fresh] =
                named.emplace(std::make_pair(control.kind, AccessibleName(*t, static_cast<int>(i))), control.id);
            EXPECT_TRUE(fresh) << t->caption << ": " << control.id << " and " << first->second << " are both \""
                               << first->first.second << "\"";
        }
    }
}

TEST(DialogNavigation, AnAccessibleNameTellsTheGroupWhereACaptionRepeats) {
    const struct {
        const DialogTemplate& dialog;
        int id;
        const char* name;
    } cases[] = {
        {kTimerDialog, 1140, "0"},  // its caption, no group: "0" is nowhere else
        {kTimerDialog, 1001, "Min"},  // the group box around it
        {kTimerDialog, 1096, "Timer Number"},  // an indicator, until its procedure names it
        {kStyleDialog, 1103, "Digital Clock: Sec"},
        {kStyleDialog, 1102, "Analog Clock: Sec"},
        {kStyleDialog, 1136, "Analog Clock: Detail..."},
        {kStyleDialog, 1124, "Digital Clock: Date"},  // once in the dialog, but its frame's others are named so
        {kStyleDialog, 1161, "Digital Clock: Font..."},
        {kStyleDialog, 1104, "24H"},
        {kSignalDialog, 1003, "00 Min Signal: ON"},
        {kSignalDialog, 1001, "30 Min Signal: Wave File"},  // two labels stacked, one caption
        {kSignalDialog, 1010, "30 Min Signal: Test"},
        {kAlarmDialog, 1028, "Min"},  // the ":" beside it is no line of its caption
        {kAnalogClockDialog, 1120, "Boss Length"},
        {kAnalogClockDialog, 1121, "Hour: Length"},
        {kAnalogClockDialog, 1122, "Hour: Length"},  // an up-down control is named with its buddy
        {kAnalogClockDialog, 1131, "Sec: Width"},
        {kAnalogClockDialog, 1134, "Dial: Size"},  // past the box "Size" that gave the name
        {kAnalogClockDialog, 1137, "Point: Size"},  // a frame without caption, titled by its radio button
        {kDateDialog, 1144, "2: Year"},
        {kDateDialog, 1137, "Day: 1"},
        {kDateDialog, 1131, "Month: Jan"},  // beside "Month: 1" and "Month: 01"
        {kDateDialog, 1138, "Su"},  // nothing of its frame repeats
        {kDateDialog, 1133, "Order: Separater between 1 and 2"},  // "Sepa" above, "rater" below; twice
        {kDateDialog, 1152, "Order: Separater between 2 and 3"},
        {kColorDialog, 1066, "Red"},
        {kColorDialog, 1122, "Green value"},  // a value box after its bar
        {kFontDialog, 1081, "Size"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessibleName(c.dialog, IndexOfId(c.dialog, c.id)), c.name) << c.dialog.caption << " " << c.id;
    // A label says the whole name of the control it names; a group box its own caption.
    EXPECT_EQ(AccessibleName(kAnalogClockDialog, IndexOfCaption(kAnalogClockDialog, "Le&ngth")), "Sec: Length");
    EXPECT_EQ(AccessibleName(kSignalDialog, IndexOfCaption(kSignalDialog, "&Wave")), "00 Min Signal: Wave File");
    EXPECT_EQ(AccessibleName(kStyleDialog, IndexOfCaption(kStyleDialog, "Digital Clock")), "Digital Clock");
    // A frame inside another is told with it.
    EXPECT_EQ(AccessibleName(kDateDialog, IndexOfCaption(kDateDialog, "&2")), "Order: 2");
    EXPECT_EQ(AccessibleName(kStyleDialog, IndexOfCaption(kStyleDialog, "&Hour")), "Digital Clock: Hour");
}

// The number buttons tell the state of their timer or alarm: the indicator
// over each is the one its procedure names for that timer or alarm.
TEST(DialogNavigation, EachNumberButtonHasItsOwnIndicatorAboveIt) {
    for (int timer = 0; timer < 5; ++timer) {
        const int indicator = IndicatorAbove(kTimerDialog, IndexOfId(kTimerDialog, IDC_TIMER_BUTTON0 + timer));
        EXPECT_EQ(IdAt(kTimerDialog, indicator), TimerIndicatorId(timer)) << "timer " << timer;
    }
    for (int alarm = 0; alarm < 10; ++alarm) {
        const int indicator = IndicatorAbove(kAlarmDialog, IndexOfId(kAlarmDialog, IDC_ALARM_BUTTON0 + alarm));
        EXPECT_EQ(IdAt(kAlarmDialog, indicator), IDC_ALARM_INDICATOR0 + alarm) << "alarm " << alarm;
    }
    // Below the numbers nothing has one, though the indicators stand above it.
    for (const int id : {10, int{IDOK}, 1001})
        EXPECT_EQ(IndicatorAbove(kTimerDialog, IndexOfId(kTimerDialog, id)), -1) << id;
}

TEST(DialogNavigation, AButtonThatOpensADialogSaysWhich) {
    const struct {
        const DialogTemplate& dialog;
        int id;
        const char* description;
    } cases[] = {
        {kStyleDialog, 1135, "Opens the DATE dialog"},  // "Digital Clock: Detail..."
        {kStyleDialog, 1136, "Opens the ANALOG CLOCK dialog"},
        {kStyleDialog, 1161, "Opens the FONT dialog"},
        {kAnalogClockDialog, 1161, "Opens the FONT dialog"},
        {kStyleDialog, IDOK, ""},
        {kTimerDialog, 8, ""},  // Browse... opens the file chooser, which names itself
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessibleDescription(c.dialog, IndexOfId(c.dialog, c.id)), c.description) << c.dialog.caption << " " << c.id;
}

TEST(DialogNavigation, ALabelNamesTheControlWhoseNameItIsPartOf) {
    const struct {
        const DialogTemplate& dialog;
        const char* label;
        int named;  // -1: the label names nothing
    } cases[] = {
        {kSignalDialog, "&Wave", 1005}, {kSignalDialog, "W&ave", 1001},
        {kSignalDialog, "&Sec Interval", 1115},
        {kDateDialog, "&Sepa", 1133},
        {kTimerDialog, "&Min", -1},  // a group box
    };
    for (const auto& c : cases) {
        const int named = ControlNamedBy(c.dialog, IndexOfCaption(c.dialog, c.label));
        EXPECT_EQ(named < 0 ? -1 : IdAt(c.dialog, named), c.named) << c.dialog.caption << " " << c.label;
    }
    // The second line of a caption names the same control as the first.
    const int file = IndexOfCaption(kSignalDialog, "&Wave") + 1;
    EXPECT_EQ(IdAt(kSignalDialog, ControlNamedBy(kSignalDialog, file)), 1005);
}

TEST(DialogNavigation, RadioButtonsBelongToTheGroupBoxHoldingTheirWholeChoice) {
    const struct {
        const DialogTemplate& dialog;
        int id;
        const char* box;
    } cases[] = {
        {kStyleDialog, 1105, "&Hour"},
        {kAnalogClockDialog, 1159, "&Dial"},  // not the frame under "Number" alone
        {kAlarmDialog, 1079, "Alarm &Number"},  // its indicators start groups of their own
        {kDateDialog, 1153, "&3"},
        {kColorDialog, 1063, "Ob&ject"},
    };
    for (const auto& c : cases) {
        const int box = RadioGroupBox(c.dialog, IndexOfId(c.dialog, c.id));
        ASSERT_GE(box, 0) << c.id;
        EXPECT_STREQ(c.dialog.controls[box].caption, c.box) << c.dialog.caption << " " << c.id;
    }
    EXPECT_EQ(RadioGroupBox(kStyleDialog, IndexOfId(kStyleDialog, IDOK)), -1);  // no box holds it
}

TEST(DialogNavigation, ScriptedKeyboardWalksTheTimerDialog) {
    std::vector<int> clicks;
    static std::vector<int>* seen;
    seen = &clicks;
    ScriptedDialog dlg(kTimerDialog, nullptr, [](Dialog&, unsigned m, WPARAM w, LPARAM) -> LRESULT {
        if (m == WM_COMMAND && HiWord(static_cast<LPARAM>(w)) == BN_CLICKED) seen->push_back(LoWord(static_cast<LPARAM>(w)));
        return m == WM_INITDIALOG;
    });
    dlg.Open(0);
    dlg.CheckItem(1142, true);
    EXPECT_EQ(dlg.FocusedId(), IDOK);
    dlg.PressTab();
    EXPECT_EQ(dlg.FocusedId(), IDCANCEL);
    dlg.PressTab(true);
    dlg.PressTab(true);
    EXPECT_EQ(dlg.FocusedId(), 7);  // backwards from the first wraps to the last
    dlg.PressMnemonic('n');          // "Timer &Number": the group's checked button
    EXPECT_EQ(dlg.FocusedId(), 1142);
    dlg.PressMnemonic('m');
    EXPECT_EQ(dlg.FocusedId(), 1001);
    dlg.PressMnemonic('p');  // STO&P is clicked
    dlg.PressMnemonic('3');
    EXPECT_EQ(clicks, (std::vector<int>{9, 1143}));
    EXPECT_TRUE(dlg.IsItemChecked(1143));
    EXPECT_FALSE(dlg.IsItemChecked(1142));
}
