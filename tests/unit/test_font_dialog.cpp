// The Font dialog on the scripted platform, opened from the Style and the
// Analog clock dialogs: the display's typefaces in the list, the record's
// four fields shown and applied at once, CANCEL restoring them, and the
// three messages where their conditions arise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/settings.h"
#include "dialogs/face_list.h"
#include "dialogs/font_dialog.h"
#include "support/appearance_dialogs.h"
#include "support/dialog_workout.h"
#include "support/settings_differences.h"

namespace {

// Ids of the Font dialog's controls. The scripts address controls by number, so these have to
// agree with the ids the dialog itself uses.
enum : int { kFaceList = 1041, kFaceName = 1044, kSize = 1047, kUpDown = 1081, kApply = 3, kBold = 1048, kItalic = 1049 };

// Unsorted, with a lower-case name and a face that begins with @, so the listing test can tell
// sorting and filtering from a plain copy. Both default faces, Times New Roman and Arial, are in
// it, which keeps the LB_ERR box away from tests that are about something else.
const std::vector<std::string> kFamilies = {"Times New Roman", "Arial", "@IPAGothic", "DejaVu Sans", "arial black",
                                            "Nimbus Roman"};

// Reads at most the field's 32 bytes, so a name that fills lfFaceName with no terminator does not
// run on into the memory behind it.
std::string Face(const LogFont& font) { return std::string(font.lfFaceName, strnlen(font.lfFaceName, 32)); }

// Joins text and caption so that one comparison checks the number, order and wording of the boxes.
// An entry such as "LB_ERR|" is a box with an empty caption.
std::vector<std::string> Boxes(const ScriptedModal& modal) {
    std::vector<std::string> texts;
    for (const ScriptedModal::Box& box : modal.boxes) texts.push_back(box.text + "|" + box.caption);
    return texts;
}

}  // namespace

TEST(FontDialog, DefaultRecordOpensOnItsFaceBoldAt48AndVerticalFacesAreLeftOut) {
    AppearanceDialogs a;
    a.p.desktop.fontFamilies = kFamilies;
    a.OpenFontFromStyle([&](ScriptedDialog& dlg) {
        EXPECT_EQ(dlg.GetOwner(), a.clock) << "owned by the clock window";
        // Case does not count in the order: a plain byte comparison would put "arial black" after
        // "Times New Roman".
        EXPECT_EQ(dlg.item(kFaceList).entries,
                  (std::vector<std::string>{"Arial", "arial black", "DejaVu Sans", "Nimbus Roman", "Times New Roman"}));
        EXPECT_EQ(dlg.GetListItemText(kFaceList, dlg.GetListSelection(kFaceList)), "Times New Roman");
        EXPECT_EQ(dlg.GetItemText(kFaceName), "Times New Roman");
        EXPECT_TRUE(dlg.IsItemChecked(kBold));
        EXPECT_FALSE(dlg.IsItemChecked(kItalic));
        EXPECT_EQ(dlg.GetItemText(kSize), "48");
        EXPECT_EQ(dlg.item(kUpDown).range.low, 1);
        EXPECT_EQ(dlg.item(kUpDown).range.high, 100);
        dlg.Click(IDCANCEL);
    });
    EXPECT_TRUE(a.p.modal.boxes.empty());
}

TEST(FontDialog, AFaceThatIsNotListedShowsLbErrWithoutSelectionAndApplyingKeepsIt) {
    // This machine's fonts, where "Times New Roman" is not installed.
    AppearanceDialogs a;
    a.p.desktop.fontFamilies = std::vector<std::string>{"DejaVu Sans", "Nimbus Roman", "C059"};
    a.OpenFontFromStyle([&](ScriptedDialog& dlg) {
        // The box comes while the dialog is filling itself, so it is already recorded when the
        // script gets control.
        EXPECT_EQ(Boxes(a.p.modal), (std::vector<std::string>{"LB_ERR|"}));
        EXPECT_EQ(a.p.modal.boxes[0].icon, MessageIcon::None);
        EXPECT_EQ(dlg.GetListSelection(kFaceList), LB_ERR);
        EXPECT_EQ(dlg.GetItemText(kFaceName), "Times New Roman");
        // Apply and OK take the name from the face field and not from the list, so a missing
        // selection cannot wipe the stored face.
        dlg.Click(kApply);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(Face(Settings.lf), "Times New Roman");
}

TEST(FontDialog, AFaceTheFontSystemStandsAFamilyInForSelectsThatFamilyWithoutABox) {
    // This desktop's metric aliases: the default faces are no families here.
    const std::vector<std::string> listed = {"DejaVu Sans", "Nimbus Roman", "Nimbus Sans", "C059"};
    const std::map<std::string, std::string> aliases = {
        {"Times New Roman", "Nimbus Roman"}, {"Arial", "Nimbus Sans"}, {"Courier New", "Liberation Mono"}};
    const struct {
        const char* stored;    // lfFaceName in the file
        const char* selected;  // nullptr: no selection, and the box
    } cases[] = {
        {"Times New Roman", "Nimbus Roman"},
        {"times new roman", nullptr},  // the font system's names are its own; nothing stands in here
        {"Courier New", nullptr},      // drawn by a family that is not in the list
        {"Zapfino", nullptr},          // nothing stands in: the default family draws it
        {"C059", "C059"},              // a listed face is its own entry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        for (const bool fromStyle : {true, false}) {
            const std::string key = fromStyle ? "lf.lfFaceName" : "lfDial.lfFaceName";
            AppearanceDialogs a("[Font]\n" + key + "=" + c.stored + "\n");
            a.p.desktop.fontFamilies = listed;
            a.p.desktop.familyAliases = aliases;
            const auto script = [&](ScriptedDialog& dlg) {
                if (c.selected) {
                    EXPECT_TRUE(a.p.modal.boxes.empty());
                    EXPECT_EQ(dlg.GetListItemText(kFaceList, dlg.GetListSelection(kFaceList)), c.selected);
                } else {
                    EXPECT_EQ(Boxes(a.p.modal), (std::vector<std::string>{"LB_ERR|"}));
                    EXPECT_EQ(dlg.GetListSelection(kFaceList), LB_ERR);
                }
                EXPECT_EQ(dlg.GetItemText(kFaceName), c.stored) << "the face field keeps the record's name";
                dlg.Click(kApply);
                dlg.Click(IDOK);
            };
            if (fromStyle) a.OpenFontFromStyle(script);
            else a.OpenFontFromAnalogClock(script);
            // Had the selected entry been written, Times New Roman would become Nimbus Roman in
            // the settings just by opening and applying.
            EXPECT_EQ(Face(fromStyle ? Settings.lf : Settings.lfDial), c.stored) << "applying writes it back unchanged";
        }
    }
}

TEST(FontDialog, WeightShownBoldAbove550AndAppliedAs700Or400) {
    // The threshold sits between 550 and 551. Applying knows two weights, so a stored 600 comes
    // back as 700 and a stored 0 as 400.
    const struct {
        int stored;
        bool shownBold;
        int applied;
    } cases[] = {{700, true, 700}, {600, true, 700}, {551, true, 700}, {550, false, 400}, {0, false, 400}, {1000, true, 700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        AppearanceDialogs a("[Font]\nlf.lfWeight=" + std::to_string(c.stored) + "\n");
        a.p.desktop.fontFamilies = kFamilies;
        a.OpenFontFromStyle([&](ScriptedDialog& dlg) {
            EXPECT_EQ(dlg.IsItemChecked(kBold), c.shownBold);
            EXPECT_EQ(Settings.lf.lfWeight, c.stored) << "opening applies nothing";
            dlg.Click(kApply);
            dlg.Click(IDOK);
        });
        EXPECT_EQ(Settings.lf.lfWeight, c.applied);
    }
}

TEST(FontDialog, SizeIsTheMagnitudeOfTheHeightAndAppliesNegated) {
    struct Case {
        const char* stored;    // lf.lfHeight in the file
        const char* shown;
        std::function<void(ScriptedDialog&)> act;
        std::int32_t height;
    };
    // The spinner holds its result to 1..100, so 150 stepped up gives 100 and 0 stepped down gives
    // 1, while a typed 150 is applied as it is. Empty text counts as 0. The magnitude of
    // -2147483648 does not fit a 32-bit int, so it shows as 2147483647 and goes back as
    // -2147483647.
    const Case cases[] = {
        {"-48", "48", [](ScriptedDialog& d) { d.Type(kSize, "150"), d.Click(kApply); }, -150},
        {"-48", "48", [](ScriptedDialog& d) { d.Type(kSize, ""), d.Click(kApply); }, 0},
        {"-48", "48", [](ScriptedDialog& d) { d.ClickUpDown(kUpDown, true); }, -49},  // the new size
        {"-48", "48", [](ScriptedDialog& d) { d.SetFocusItem(kSize), d.PressArrow(false); }, -47},
        {"-48", "48", [](ScriptedDialog& d) { d.Type(kSize, "20"); }, -48},  // typing waits for an apply
        {"150", "150", [](ScriptedDialog& d) { d.Click(kApply); }, -150},     // beyond the spinner: shown as stored
        {"150", "150", [](ScriptedDialog& d) { d.ClickUpDown(kUpDown, true); }, -100},
        {"0", "0", [](ScriptedDialog& d) { d.ClickUpDown(kUpDown, false); }, -1},  // into the range's lowest end
        {"-2147483648", "2147483647", [](ScriptedDialog& d) { d.Click(kApply); }, -2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " then " + std::to_string(c.height));
        AppearanceDialogs a(std::string("[Font]\nlf.lfHeight=") + c.stored + "\n");
        a.p.desktop.fontFamilies = kFamilies;
        a.OpenFontFromStyle([&](ScriptedDialog& dlg) {
            EXPECT_EQ(dlg.GetItemText(kSize), c.shown);
            c.act(dlg);
            // Read inside the script because the CANCEL below undoes what act applied.
            EXPECT_EQ(Settings.lf.lfHeight, c.height);
            dlg.Click(IDCANCEL);
        });
    }
}

TEST(FontDialog, AListChoiceFillsTheFaceAndAppliesAtOnceAndCancelRestoresAllFour) {
    AppearanceDialogs a("[Font]\nlf.lfItalic=1\n");
    a.p.desktop.fontFamilies = kFamilies;
    // lfCharSet is none of the four fields the dialog edits; the value set here has to come
    // through applying and cancelling untouched.
    Settings.lf.lfCharSet = 1;
    a.OpenFontFromStyle([&](ScriptedDialog& dlg) {
        int repaints = a.clock->invalidations;
        dlg.ClickListEntry(kFaceList, "DejaVu Sans");
        EXPECT_EQ(dlg.GetItemText(kFaceName), "DejaVu Sans");
        EXPECT_EQ(Face(Settings.lf), "DejaVu Sans");
        EXPECT_GT(a.clock->invalidations, repaints);
        dlg.Click(kBold);
        dlg.Click(kItalic);
        EXPECT_EQ(Settings.lf.lfWeight, 400);
        EXPECT_EQ(Settings.lf.lfItalic, 0);
        dlg.ClickUpDown(kUpDown, true);
        EXPECT_EQ(Settings.lf.lfHeight, -49);
        // Read again so that the repaint tested next can come from the cancelling alone.
        repaints = a.clock->invalidations;
        dlg.PressEsc();
        EXPECT_GT(a.clock->invalidations, repaints);
    });
    EXPECT_EQ(Face(Settings.lf), "Times New Roman");
    EXPECT_EQ(Settings.lf.lfHeight, -48);
    EXPECT_EQ(Settings.lf.lfWeight, 700);
    EXPECT_EQ(Settings.lf.lfItalic, 1);
    EXPECT_EQ(Settings.lf.lfCharSet, 1);
}

TEST(FontDialog, ATypedUnknownFaceIsStoredAndTheNextOpeningShowsLbErr) {
    AppearanceDialogs a;
    a.p.desktop.fontFamilies = kFamilies;
    a.OpenFontFromStyle([](ScriptedDialog& dlg) {
        // OK with no Apply before it stores the typed name, and a name missing from the list
        // raises no box at that point.
        dlg.Type(kFaceName, "Zapfino");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(Face(Settings.lf), "Zapfino");
    EXPECT_TRUE(a.p.modal.boxes.empty());
    a.OpenFontFromStyle([&](ScriptedDialog& dlg) {
        EXPECT_EQ(Boxes(a.p.modal), (std::vector<std::string>{"LB_ERR|"}));
        EXPECT_EQ(dlg.GetListSelection(kFaceList), LB_ERR);
        EXPECT_EQ(dlg.GetItemText(kFaceName), "Zapfino");
        dlg.Click(IDOK);
    });
}

TEST(FontDialog, ATypedFaceLongerThanTheRecordIsCutBeforeACharacterThatWouldNotFit) {
    AppearanceDialogs a;
    a.p.desktop.fontFamilies = kFamilies;
    // The field has room for 31 bytes and a terminator. The first Japanese character would take
    // bytes 31 to 33, so a plain cut at 31 would leave a third of it behind; the name ends after
    // the 30 x's instead.
    const std::string typed = std::string(30, 'x') + "ゴシック";  // 30 bytes, then 3-byte characters
    a.OpenFontFromStyle([&](ScriptedDialog& dlg) {
        dlg.Type(kFaceName, typed);
        dlg.Click(kApply);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(Face(Settings.lf), std::string(30, 'x'));
}

TEST(FontDialog, FromTheAnalogClockDialogOnlyTheDialFontChanges) {
    AppearanceDialogs a;
    a.p.desktop.fontFamilies = kFamilies;
    const LogFont digital = Settings.lf;
    a.OpenFontFromAnalogClock([&](ScriptedDialog& dlg) {
        EXPECT_EQ(dlg.GetOwner(), a.clock);
        // The dial font's default height is 32 in magnitude, the digital one's 48, so this tells
        // which record the dialog loaded.
        EXPECT_EQ(dlg.GetItemText(kSize), "32");
        EXPECT_EQ(dlg.GetListItemText(kFaceList, dlg.GetListSelection(kFaceList)), "Arial");
        dlg.ClickListEntry(kFaceList, "Nimbus Roman");
        dlg.Click(kItalic);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(Face(Settings.lfDial), "Nimbus Roman");
    EXPECT_EQ(Settings.lfDial.lfItalic, 1);
    EXPECT_EQ(std::memcmp(&Settings.lf, &digital, sizeof digital), 0) << "lf untouched";
}

// Three dialog scripts nest here: Style (116) opens Analog clock (119), which opens Font (104),
// whose script then presses the Style dialog's own Font button. The refusal is seen in three ways:
// the script count stays at 1, editedFont still points at lfDial, and CANCEL restores Arial.
TEST(FontDialog, ASecondFontDialogDoesNotOpenWhileOneIsOpen) {
    AppearanceDialogs a;
    a.p.desktop.fontFamilies = kFamilies;
    // Filled by the Style script and used by the Font script inside it, so it points to a dialog
    // that is still open.
    ScriptedDialog* style = nullptr;
    a.scripts[116] = [&](ScriptedDialog& dlg) {
        style = &dlg;
        dlg.Click(1136);  // the Analog clock dialog, which opens the Font dialog on lfDial
        dlg.Click(IDOK);
    };
    a.scripts[119] = [](ScriptedDialog& dlg) {
        dlg.Click(1161);
        dlg.Click(IDOK);
    };
    int fontDialogs = 0;
    a.scripts[104] = [&](ScriptedDialog& dlg) {
        ++fontDialogs;
        dlg.ClickListEntry(kFaceList, "DejaVu Sans");
        style->Click(1161);  // the Style dialog stays enabled: its Font button
        EXPECT_EQ(editedFont, &Settings.lfDial);
        // CANCEL writes back the snapshot taken at opening. Had the second click replaced it with
        // lf's, lfDial would not return to Arial.
        dlg.Click(IDCANCEL);
    };
    a.OpenStyle(a.scripts[116]);
    EXPECT_EQ(fontDialogs, 1);
    EXPECT_EQ(Face(Settings.lfDial), "Arial") << "the open dialog's snapshot was not replaced";
    EXPECT_EQ(Face(Settings.lf), "Times New Roman");
}

TEST(FontDialog, WithoutFontInformationTheDialogStaysOpenEmptyAndAppliesWhatItHolds) {
    AppearanceDialogs a;
    a.p.desktop.fontFamilies = std::nullopt;
    a.OpenFontFromStyle([&](ScriptedDialog& dlg) {
        // The filling stops at this box, so the fields stay at their blank state and are not
        // loaded from lf.
        EXPECT_EQ(Boxes(a.p.modal), (std::vector<std::string>{"CreateIC() returned NULL|"}));
        EXPECT_TRUE(dlg.item(kFaceList).entries.empty());
        EXPECT_EQ(dlg.GetItemText(kFaceName), "");
        EXPECT_FALSE(dlg.IsItemChecked(kBold));
        dlg.Click(kApply);
        dlg.Click(IDOK);
    });
    // Apply reads the blank controls like any others: empty face, empty size as 0, unchecked bold
    // as 400, unchecked italic as 0. The stored Times New Roman at -48 is overwritten.
    EXPECT_EQ(Face(Settings.lf), "");
    EXPECT_EQ(Settings.lf.lfHeight, 0);
    EXPECT_EQ(Settings.lf.lfWeight, 400);
    EXPECT_EQ(Settings.lf.lfItalic, 0);
}

TEST(FaceList, GrowsOneSlotPerNameCutsLongNamesAndKeepsItselfWhenItCannotGrow) {
    FaceList faces;
    // The lambda captures nothing, so the sizes it records go to a static vector, cleared here in
    // case the test runs more than once in a process.
    static std::vector<std::size_t> sizes;
    sizes.clear();
    const Reallocate recording = [](void* block, std::size_t bytes) {
        sizes.push_back(bytes);
        return std::realloc(block, bytes);
    };
    ASSERT_TRUE(CollectFaceName(faces, "Arial", recording));
    // 29 + 2 + 1 bytes make 32, one more than a slot holds beside its terminator. Dropping z
    // leaves 31, so the two-byte é is kept whole.
    ASSERT_TRUE(CollectFaceName(faces, std::string(29, 'x') + "é" + "z", recording));  // 32 bytes
    // Each slot takes 32 bytes and the block is resized for each name: 1 x 32, then 2 x 32.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{32, 64}));
    EXPECT_STREQ(faces.slots[0], "Arial");
    EXPECT_STREQ(faces.slots[1], (std::string(29, 'x') + "é").c_str());
    // Like realloc, it leaves the old block alone when it fails, so the list has to keep its
    // pointer and its count.
    const Reallocate failing = [](void*, std::size_t) -> void* { return nullptr; };
    EXPECT_FALSE(CollectFaceName(faces, "Nimbus Roman", failing));
    EXPECT_EQ(faces.count, 2);
    EXPECT_STREQ(faces.slots[1], (std::string(29, 'x') + "é").c_str());
    ReleaseFaceList(faces);
    EXPECT_EQ(faces.slots, nullptr);
}

TEST(FontDialog, CancelAfterEveryControlChangedAndAppliedPutsTheWholeRecordBack) {
    for (const bool fromStyle : {true, false}) {
        SCOPED_TRACE(fromStyle ? "lf, from the Style dialog" : "lfDial, from the Analog clock dialog");
        AppearanceDialogs a;
        a.p.desktop.fontFamilies = kFamilies;
        const SettingsRecord before = Settings;
        const auto script = [&](ScriptedDialog& dlg) {
            ChangeEveryControl(dlg, 9);
            dlg.ClickListEntry(kFaceList, "DejaVu Sans");
            dlg.Click(kApply);
            EXPECT_EQ(Face(fromStyle ? Settings.lf : Settings.lfDial), "DejaVu Sans") << "applied";
            dlg.PressEsc();
        };
        if (fromStyle)
            a.OpenFontFromStyle(script);
        else
            a.OpenFontFromAnalogClock(script);
        // SettingsDifferences gives the differing entries, so a failure prints what CANCEL did not
        // restore.
        EXPECT_EQ(SettingsDifferences(before, Settings), std::vector<std::string>{});
    }
}
