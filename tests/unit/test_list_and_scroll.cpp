// The list box and the horizontal scroll bar as every host keeps them:
// sorted entries, the prefix search, and the scroll codes a person's
// clicks, drags and keys give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialog/list_box.h"
#include "platform/dialog/scroll_bar.h"
#include "support/scripted_dialog.h"

namespace {

constexpr ControlTemplate kControls[] = {
    {IDOK, ControlKind::PushButton, "&OK", DialogUnits(60, 4, 30, 12), kTabStop | kDefaultButton},
    {10, ControlKind::ListBox, "", DialogUnits(4, 4, 50, 40), kTabStop | kSorted},
    {11, ControlKind::HScrollBar, "", DialogUnits(4, 50, 50, 9), kTabStop},
    {12, ControlKind::Edit, "", DialogUnits(56, 50, 20, 12), kReadOnly | kAlignRight},
};
constexpr DialogTemplate kListScrollDialog = {900, "LIST", 100, 70, "Sans", 10, kControls};

// Global because Recorder is a plain function with no object of its own to write to.
std::vector<WPARAM> heard;  // WM_HSCROLL's and WM_COMMAND's word parameters

// Stores the word parameters in order of arrival and reacts to nothing, so a control's change in
// these tests comes from the control itself.
LRESULT Recorder(Dialog&, unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HSCROLL) {
        EXPECT_EQ(lParam, 11);
        heard.push_back(wParam);
    }
    if (message == WM_COMMAND) heard.push_back(wParam);
    return 0;
}

// The dialog is built before SetUp runs, so what it sends while being built is cleared too.
struct ListScroll : ::testing::Test {
    void SetUp() override { heard.clear(); }
    ScriptedDialog dialog{kListScrollDialog, nullptr, Recorder};
};

// The code is the low word and the position the high word. The codes without a position expect 0
// there.
WPARAM Code(int code, int position = 0) { return MakeWParam(code, position); }

}  // namespace

TEST(ListBoxRules, SortedPlaceIgnoresAsciiCaseAndKeepsArrivalOfEquals) {
    std::vector<std::string> entries;
    // "arial" arrives after "Arial", compares equal and goes behind it. The UTF-8 bytes of Ｐゴシック
    // are above the ASCII letters, so it comes last.
    for (const char* name : {"times", "Arial", "DejaVu Sans", "arial", "Ｐゴシック", "courier"})
        entries.insert(entries.begin() + SortedInsertIndex(entries, name), name);
    EXPECT_EQ(entries, (std::vector<std::string>{"Arial", "arial", "courier", "DejaVu Sans", "times", "Ｐゴシック"}));
}

TEST(ListBoxRules, PrefixFindsTheFirstEntryThatBeginsWithIt) {
    const std::vector<std::string> entries = {"Arial", "Arial Black", "DejaVu Sans", "DejaVu Serif"};
    // Each longer prefix narrows the choice: "DEJAVU S" stops at DejaVu Sans, "DejaVu Se" passes
    // it and finds DejaVu Serif. An empty prefix begins any entry, so it gives 0.
    const struct {
        const char* prefix;
        int found;
    } cases[] = {
        {"Arial", 0}, {"arial b", 1}, {"DEJAVU S", 2}, {"DejaVu Se", 3}, {"", 0},
        {"Arial Narrow", LB_ERR},  // longer than every entry it starts like
        {"Sans", LB_ERR},          // inside, not at the start
    };
    for (const auto& c : cases) EXPECT_EQ(FindEntryByPrefix(entries, c.prefix), c.found) << c.prefix;
    EXPECT_EQ(FindEntryByPrefix(std::vector<std::string>{}, ""), LB_ERR);
}

TEST(ScrollBarRules, EachKeyGivesItsCode) {
    const struct {
        MoveKey key;
        int code;
    } cases[] = {{MoveKey::Left, SB_LINELEFT},     {MoveKey::Up, SB_LINELEFT},      {MoveKey::Right, SB_LINERIGHT},
                 {MoveKey::Down, SB_LINERIGHT},    {MoveKey::PageUp, SB_PAGELEFT},  {MoveKey::PageDown, SB_PAGERIGHT},
                 {MoveKey::Home, SB_LEFT},         {MoveKey::End, SB_RIGHT}};
    for (const auto& c : cases) EXPECT_EQ(ScrollCodeOfKey(c.key), c.code) << static_cast<int>(c.key);
}

TEST_F(ListScroll, TheProceduresSelectingTellsNothingAndTheUsersChangeTellsOnce) {
    // Sorted as C059, DejaVu Sans, Nimbus Roman, so "dejavu" is entry 1.
    for (const char* name : {"Nimbus Roman", "DejaVu Sans", "C059"}) dialog.AddListItem(10, name);
    EXPECT_EQ(dialog.SelectListItem(10, "dejavu"), 1);
    EXPECT_EQ(dialog.SelectListItem(10, "Times"), LB_ERR);
    EXPECT_EQ(dialog.GetListSelection(10), 1) << "a failed search leaves the selection";
    EXPECT_TRUE(heard.empty());
    dialog.ClickListEntry(10, "Nimbus Roman");
    dialog.ClickListEntry(10, "Nimbus Roman");  // already selected: no change
    dialog.PressKey(MoveKey::Up);
    dialog.PressKey(MoveKey::Home);
    dialog.PressKey(MoveKey::Up);  // already the first
    const WPARAM change = MakeWParam(10, LBN_SELCHANGE);
    // The three changes are the first click (1 to 2), Up (2 to 1) and Home (1 to 0). The repeated
    // click and the Up at the top leave the selection as it is and send nothing.
    EXPECT_EQ(heard, (std::vector<WPARAM>{change, change, change}));
    EXPECT_EQ(dialog.GetListItemText(10, dialog.GetListSelection(10)), "C059");
    // An index past the end gives empty text.
    EXPECT_EQ(dialog.GetListItemText(10, 7), "");
}

TEST_F(ListScroll, ClicksDragsAndKeysGiveTheirCodesEachEndedByEndScroll) {
    dialog.SetScrollRange(11, 0, 255);
    dialog.SetScrollPos(11, 300);
    EXPECT_EQ(dialog.item(11).scrollPos, 255) << "held to the range";
    dialog.ClickScrollArrow(11, false);
    dialog.ClickScrollTrough(11, true);
    // 400 lies beyond the range, so both its track code and the final position code carry 255.
    dialog.DragScrollThumb(11, {10, 20, 400});
    dialog.PressKey(MoveKey::Home);
    EXPECT_EQ(heard, (std::vector<WPARAM>{Code(SB_LINELEFT), Code(SB_ENDSCROLL), Code(SB_PAGERIGHT), Code(SB_ENDSCROLL),
                                          Code(SB_THUMBTRACK, 10), Code(SB_THUMBTRACK, 20), Code(SB_THUMBTRACK, 255),
                                          Code(SB_THUMBPOSITION, 255), Code(SB_ENDSCROLL), Code(SB_LEFT),
                                          Code(SB_ENDSCROLL)}));
    // Recorder sets no position in answer to the codes, so the bar stays where SetScrollPos put
    // it; moving it is the dialog procedure's task.
    EXPECT_EQ(dialog.item(11).scrollPos, 255) << "a scroll bar never moves itself";
}
