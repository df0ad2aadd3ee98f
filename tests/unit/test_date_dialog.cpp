// The Date dialog, opened through the Style dialog on the scripted
// platform: radios act at once, the text fields on APPLY and OK, and
// CANCEL undoes both.
#include <gtest/gtest.h>

#include "config/settings.h"
#include "dialogs/date_dialog.h"
#include "face/date_line.h"
#include "support/appearance_dialogs.h"
#include "support/tm_record.h"
#include "support/dialog_workout.h"
#include "support/settings_differences.h"

namespace {

// Drives the Date dialog by control ID and checks what reaches the global Settings record. Each
// test builds an AppearanceDialogs, some from ini text, and hands OpenDate a script that ends with
// OK or Esc. DateLine formats one fixed date, so its text changes only with the settings, and
// checks after OpenDate show what closing the dialog kept or restored.
enum : int { kApply = 3, kSepa12 = 1133, kSepa23 = 1152, kInitial = 1154, kConstant = 1136 };
constexpr int kWestern = 1125, kJapanese = 1127;

std::string DateLine() {
    char text[256];
    FormatDate(text, TmRecord(1997, 9, 8, 1));  // Monday 8 September 1997
    return text;
}

}  // namespace

TEST(DateDialog, OpeningChecksEachGroupsRadioAndFillsTheFields) {
    AppearanceDialogs a("[Date]\nnDateOrder1=3\nnDateOrder2=4\nnDateOrder3=0\nnDateFormatYear=1\n"
                        "nDateFormatMonth=2\nnDateFormatDay=1\nnDateFormatWeek=0\nnDateYearDiff=-88\n"
                        "szDateYearInitialLetter=H\nszDateSeparater12=\"/\"\n");
    a.OpenDate([&](ScriptedDialog& dlg) {
        EXPECT_EQ(dlg.GetOwner()->GetOwner(), a.clock) << "owned by the Style dialog";
        // One checked radio for each of the seven order and format settings in the ini text.
        for (const int id : {1143, 1134, 1148, kJapanese, 1131, 1137, 1140}) EXPECT_TRUE(dlg.IsItemChecked(id)) << id;
        for (const int id : {1132, 1147, 1153, kWestern, 1130, 1135, 1138}) EXPECT_FALSE(dlg.IsItemChecked(id)) << id;
        EXPECT_EQ(dlg.GetItemText(kSepa12), "/");
        // The ini text leaves this separator out, so the field shows the default blank.
        EXPECT_EQ(dlg.GetItemText(kSepa23), " ");
        EXPECT_EQ(dlg.GetItemText(kConstant), "-88");
        EXPECT_EQ(dlg.GetItemText(kInitial), "H");
        EXPECT_TRUE(dlg.item(kConstant).enabled);
        EXPECT_TRUE(dlg.item(kInitial).enabled);
        dlg.Click(IDOK);
    });
}

TEST(DateDialog, NothingAsTheSecondPartKeepsBothSeparators) {
    AppearanceDialogs a;
    a.OpenDate([&](ScriptedDialog& dlg) {
        const int repaints = a.clock->invalidations;
        dlg.Click(1134);
        // Month "9", separator "-", an empty second part, separator " ", then "Mo": dropping the
        // day drops neither separator.
        EXPECT_EQ(DateLine(), "9- Mo");
        EXPECT_GT(a.clock->invalidations, repaints);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(Settings.nDateOrder2, 4);
}

TEST(DateDialog, TextFieldsActOnApplyAndOkOnlyAndCancelUndoesRadiosAndApplies) {
    AppearanceDialogs a;
    a.OpenDate([&](ScriptedDialog& dlg) {
        dlg.Type(kSepa12, "/");
        EXPECT_EQ(DateLine(), "9-08 Mo") << "typing applies nothing";
        dlg.Click(kApply);
        EXPECT_EQ(DateLine(), "9/08 Mo");
        dlg.Click(1131);  // month name
        dlg.Click(1140);  // three-letter weekday
        EXPECT_EQ(DateLine(), "Sep/08 Mon");
        // Esc must undo both the applied "/" and the two radios, which were never applied.
        dlg.PressEsc();
    });
    EXPECT_EQ(DateLine(), "9-08 Mo");
    a.OpenDate([&](ScriptedDialog& dlg) {
        dlg.Type(kSepa23, ".");
        dlg.Click(IDOK);
    });
    // OK stores the typed "." without APPLY, while the first separator is still the "-" that
    // CANCEL restored.
    EXPECT_EQ(DateLine(), "9-08.Mo");
}

TEST(DateDialog, SeparatorsKeepSevenCharactersAndTheConstantReadsAsASignedNumber) {
    struct Case {
        const char* constant;
        std::int32_t stored;
    };
    for (const Case& c : {Case{"-88", -88}, Case{"x", 0}, Case{"", 0}, Case{"12", 12}}) {
        AppearanceDialogs a;
        a.OpenDate([&](ScriptedDialog& dlg) {
            // Western greys the constant's field, so the Japanese year is chosen before typing
            // into it.
            dlg.Click(kJapanese);
            dlg.Type(kSepa12, "abcdefghij");
            dlg.Type(kConstant, c.constant);
            dlg.Click(kApply);
            dlg.Click(IDOK);
        });
        // Ten characters typed, the first seven kept.
        EXPECT_STREQ(Settings.szDateSeparater12, "abcdefg");
        EXPECT_EQ(Settings.nDateYearDiff, c.stored) << '"' << c.constant << '"';
    }
}

TEST(DateDialog, WesternGreysTheEraFieldsWhichKeepTheirTextAndAreStillStored) {
    AppearanceDialogs a("[Date]\nnDateFormatYear=1\n");
    a.OpenDate([&](ScriptedDialog& dlg) {
        dlg.Type(kInitial, "R");
        dlg.Type(kConstant, "-18");
        // Switching after typing shows that greying a field neither clears it nor keeps OK from
        // storing it: "R" and -18 arrive although the year format ends as 0.
        dlg.Click(kWestern);
        EXPECT_FALSE(dlg.item(kInitial).enabled);
        EXPECT_FALSE(dlg.item(kConstant).enabled);
        EXPECT_EQ(dlg.GetItemText(kInitial), "R");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(Settings.nDateFormatYear, 0);
    EXPECT_STREQ(Settings.szDateYearInitialLetter, "R");
    EXPECT_EQ(Settings.nDateYearDiff, -18);
}

// Every radio, field and APPLY, then more radios, then CANCEL: the whole
// record is as it was, the era's initial and constant included.
TEST(DateDialog, CancelAfterEveryControlChangedAndAppliedPutsTheWholeRecordBack) {
    for (const char* year : {"nDateFormatYear=0\n", "nDateFormatYear=1\n"}) {
        SCOPED_TRACE(year);
        AppearanceDialogs a(std::string("[Date]\n") + year);
        // Copied once the ini text is in effect, so the comparison starts from this year format.
        const SettingsRecord before = Settings;
        a.OpenDate([&](ScriptedDialog& dlg) {
            ChangeEveryControl(dlg, 3);
            dlg.Click(kApply);
            EXPECT_EQ(Settings.nDateYearDiff, 3);
            // This second round is not applied, so CANCEL has to undo applied fields and later
            // radio clicks together.
            ChangeEveryControl(dlg, 4);
            // Without this check the final comparison would also pass if the script had changed
            // nothing.
            EXPECT_GE(SettingsDifferences(before, Settings).size(), 4u) << "changed before CANCEL";
            dlg.PressEsc();
        });
        EXPECT_EQ(SettingsDifferences(before, Settings), std::vector<std::string>{});
    }
}
