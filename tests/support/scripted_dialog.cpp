/*
 * Each template control gets one Item in the same order, so a single index serves items_, the
 * template's helper functions and focus_. Public calls take control IDs, which IndexOf turns into
 * that index. Typing, clicking and choosing in a list change the state first and then tell the
 * procedure, while scrolling only sends codes and leaves the position to the procedure. Messages
 * run the procedure at once, so it may call back into this object before the action returns.
 * Working a disabled control records a test failure, but the action still goes on.
 */
#include "support/scripted_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "platform/dialog/dialog_navigation.h"
#include "platform/dialog/list_box.h"

// Items point into the template and dialogTemplate refers to it, so the template must outlive this
// object. Only this constructor fills items_, which is why references to an Item stay valid while
// the procedure runs. The procedure hears nothing until Open.
ScriptedDialog::ScriptedDialog(const DialogTemplate& dialog, WindowHandle* owner, DlgProc proc)
    : dialogTemplate(dialog), owner_(owner), proc_(proc) {
    for (const ControlTemplate& control : dialog.controls) {
        Item item;
        item.control = &control;
        item.text = control.caption;
        items_.push_back(item);
    }
}

LRESULT ScriptedDialog::SendMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    return proc_(*this, message, wParam, lParam);
}

// With repeated IDs the first control wins; later ones can be reached only by index. An unknown ID
// fails the test and gives -1.
int ScriptedDialog::IndexOf(int id) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].control->id == id) return static_cast<int>(i);
    }
    ADD_FAILURE() << "dialog " << dialogTemplate.id << " has no control " << id;
    return -1;
}

ScriptedDialog::Item& ScriptedDialog::item(int id) {
    const int index = IndexOf(id);
    // The failure recorded by IndexOf does not stop the test, and there is no Item to refer to, so
    // the call has to be left by an exception.
    if (index < 0) throw std::out_of_range("no such control");
    return items_[index];
}

const ScriptedDialog::Item& ScriptedDialog::item(int id) const { return const_cast<ScriptedDialog*>(this)->item(id); }

std::string ScriptedDialog::GetItemText(int id) const { return item(id).text; }
void ScriptedDialog::SetItemText(int id, std::string_view text) {
    Item& changed = item(id);
    // Setting the text a control already has sends no EN_CHANGE, so a handler that writes the same
    // text back does not start an endless round.
    if (changed.text == text) return;
    changed.text = text;
    // An edit box tells of every change of its text, typed or set.
    if (changed.control->kind == ControlKind::Edit) SendMessage(WM_COMMAND, MakeWParam(id, EN_CHANGE), 0);
}
std::string ScriptedDialog::AccessibleNameOf(int id) const {
    const Item& named = item(id);
    const bool told = named.control->kind == ControlKind::Indicator && !named.text.empty();
    return told ? named.text : AccessibleName(dialogTemplate, IndexOf(id));
}
bool ScriptedDialog::IsItemChecked(int id) const { return item(id).checked; }
// Sets this one control only: the rest of a radio group keeps its state and no message goes out,
// unlike Click.
void ScriptedDialog::CheckItem(int id, bool checked) { item(id).checked = checked; }
void ScriptedDialog::EnableItem(int id, bool enabled) { item(id).enabled = enabled; }
// An unknown ID leaves no control focused, since IndexOf then gives -1.
void ScriptedDialog::SetFocusItem(int id) { focus_ = IndexOf(id); }
void ScriptedDialog::InvalidateItem(int id) { ++item(id).repaints; }

void ScriptedDialog::SetUpDownRange(int id, int low, int high) { item(id).range = {low, high}; }

// The position lives only in the buddy's text. It is written as given, without regard to the
// range, and an edit buddy sends EN_CHANGE if its text changes.
void ScriptedDialog::SetUpDownPos(int id, int position) {
    const int buddy = BuddyOf(dialogTemplate, IndexOf(id));
    if (buddy < 0) {
        ADD_FAILURE() << "control " << id << " is no up-down control with a buddy";
        return;
    }
    SetItemText(items_[buddy].control->id, std::to_string(position));
}

void ScriptedDialog::Step(int upDown, int delta) {
    const Item& spinner = items_[upDown];
    EXPECT_TRUE(spinner.enabled) << "stepping disabled control " << spinner.control->id;
    const int buddy = BuddyOf(dialogTemplate, upDown);
    if (buddy < 0) return;
    const int position = SteppedPosition(items_[buddy].text, spinner.range, delta);
    const std::string text = std::to_string(position);
    // The texts are compared, not the numbers: "07" differs from "7" and is rewritten, while a
    // step that yields the same text tells the procedure nothing.
    if (text == items_[buddy].text) return;
    SetItemText(items_[buddy].control->id, text);
    // Sent after the buddy has its new text, so the handler can read it there. The control's ID
    // travels in lParam, where Windows would pass a window handle.
    SendMessage(WM_VSCROLL, MakeWParam(SB_THUMBPOSITION, position), spinner.control->id);
}

void ScriptedDialog::ClickUpDown(int id, bool up) {
    const int index = IndexOf(id);
    EXPECT_EQ(items_[index].control->kind, ControlKind::UpDown) << "arrows of control " << id;
    Step(index, up ? 1 : -1);
}

void ScriptedDialog::PressArrow(bool up) {
    // The focus may be on the arrows themselves or on their buddy; in the second case the up-down
    // control is looked up from the buddy.
    const int upDown = focus_ >= 0 && items_[focus_].control->kind == ControlKind::UpDown
                           ? focus_
                           : UpDownOf(dialogTemplate, focus_);
    if (upDown < 0) {
        ADD_FAILURE() << "the arrow keys step nothing in control " << FocusedId();
        return;
    }
    Step(upDown, up ? 1 : -1);
}

int ScriptedDialog::AddListItem(int id, std::string_view text) {
    Item& list = item(id);
    EXPECT_EQ(list.control->kind, ControlKind::ListBox) << "adding to control " << id;
    const int at = (list.control->style & kSorted) ? SortedInsertIndex(list.entries, text)
                                                   : static_cast<int>(list.entries.size());
    list.entries.insert(list.entries.begin() + at, std::string(text));
    // Keeps the same entry selected when one is inserted at or before it: selection 2 becomes 3
    // after an insertion at 2. With no selection, LB_ERR is below every position and stays.
    if (list.selection >= at) ++list.selection;
    return at;
}

int ScriptedDialog::SelectListItem(int id, std::string_view prefix) {
    Item& list = item(id);
    const int found = FindEntryByPrefix(list.entries, prefix);
    // Without a match the former selection stays, and the caller sees LB_ERR. The procedure is not
    // told either way, as the change is its own.
    if (found != LB_ERR) list.selection = found;
    return found;
}

void ScriptedDialog::SetListSelection(int id, int index) {
    Item& list = item(id);
    // An index outside the entries clears the selection.
    list.selection = index >= 0 && index < static_cast<int>(list.entries.size()) ? index : LB_ERR;
}

int ScriptedDialog::GetListSelection(int id) const { return item(id).selection; }

std::string ScriptedDialog::GetListItemText(int id, int index) const {
    const Item& list = item(id);
    return index >= 0 && index < static_cast<int>(list.entries.size()) ? list.entries[index] : std::string();
}

void ScriptedDialog::SetScrollRange(int id, int low, int high) {
    Item& bar = item(id);
    bar.scroll = {low, high};
    // A narrower range pulls the position in with it. SetScrollPos holds to the range of the
    // moment, so set the range before the position.
    bar.scrollPos = HeldToScrollRange(bar.scrollPos, bar.scroll);
}

void ScriptedDialog::SetScrollPos(int id, int position) {
    Item& bar = item(id);
    bar.scrollPos = HeldToScrollRange(position, bar.scroll);
}

void ScriptedDialog::SelectByUser(int index, int entry) {
    Item& list = items_[index];
    EXPECT_TRUE(list.enabled) << "choosing in disabled control " << list.control->id;
    focus_ = index;
    // Choosing the selected entry again still moves the focus, but sends no LBN_SELCHANGE.
    if (entry == list.selection) return;
    list.selection = entry;
    SendMessage(WM_COMMAND, MakeWParam(list.control->id, LBN_SELCHANGE), 0);
}

void ScriptedDialog::ClickListEntry(int id, std::string_view text) {
    const Item& list = item(id);
    // The whole text must match, unlike the prefix in SelectListItem; of equal entries the first
    // is taken.
    const auto found = std::find(list.entries.begin(), list.entries.end(), text);
    if (found == list.entries.end()) {
        ADD_FAILURE() << "list " << id << " has no entry " << text;
        return;
    }
    SelectByUser(IndexOf(id), static_cast<int>(found - list.entries.begin()));
}

// Leaves scrollPos alone: the thumb moves only if the procedure answers with SetScrollPos. The
// position matters to the thumb codes; the line and page codes send the default 0.
void ScriptedDialog::Scroll(int id, int code, int position) {
    const Item& bar = item(id);
    EXPECT_EQ(bar.control->kind, ControlKind::HScrollBar) << "scrolling control " << id;
    EXPECT_TRUE(bar.enabled) << "scrolling disabled control " << id;
    SendMessage(WM_HSCROLL, MakeWParam(code, position), id);
}

void ScriptedDialog::ClickScrollArrow(int id, bool right) {
    focus_ = IndexOf(id);
    Scroll(id, right ? SB_LINERIGHT : SB_LINELEFT);
    Scroll(id, SB_ENDSCROLL);
}

void ScriptedDialog::ClickScrollTrough(int id, bool right) {
    focus_ = IndexOf(id);
    Scroll(id, right ? SB_PAGERIGHT : SB_PAGELEFT);
    Scroll(id, SB_ENDSCROLL);
}

void ScriptedDialog::DragScrollThumb(int id, std::initializer_list<int> positions) {
    focus_ = IndexOf(id);
    // Range and starting position are read once, so a handler that changes them does not alter the
    // drag. With range 0 to 10, positions 4 and 15 send tracks at 4 and 10, then the release at
    // 10. An empty list just releases the thumb where it was.
    const ScrollRange range = item(id).scroll;
    int last = item(id).scrollPos;
    for (const int position : positions) {
        last = HeldToScrollRange(position, range);
        Scroll(id, SB_THUMBTRACK, last);
    }
    Scroll(id, SB_THUMBPOSITION, last);
    Scroll(id, SB_ENDSCROLL);
}

void ScriptedDialog::PressKey(MoveKey key) {
    // No focus counts as a label, which ends in the failure below.
    const ControlKind kind = focus_ >= 0 ? items_[focus_].control->kind : ControlKind::Label;
    if (kind == ControlKind::HScrollBar) {
        const int id = items_[focus_].control->id;
        Scroll(id, ScrollCodeOfKey(key));
        Scroll(id, SB_ENDSCROLL);
        return;
    }
    if (kind != ControlKind::ListBox) {
        ADD_FAILURE() << "the key moves nothing in control " << FocusedId();
        return;
    }
    const Item& list = items_[focus_];
    const int last = static_cast<int>(list.entries.size()) - 1;
    if (last < 0) return;
    // With nothing selected this is -1, so both Up and Down choose entry 0. At either end the
    // entry stays the same and SelectByUser sends nothing.
    int entry = list.selection;
    switch (key) {
    case MoveKey::Up: entry = std::max(entry - 1, 0); break;
    case MoveKey::Down: entry = std::min(entry + 1, last); break;
    case MoveKey::Home: entry = 0; break;
    case MoveKey::End: entry = last; break;
    default: ADD_FAILURE() << "a list box's key not scripted"; return;
    }
    SelectByUser(focus_, entry);
}

// Only records the answer; the object lives on, and whoever opened the dialog looks at ended and
// result.
void ScriptedDialog::EndDialog(LRESULT r) {
    ended = true;
    result = r;
}

void ScriptedDialog::Open(LPARAM param) {
    // A nonzero answer puts the focus on the first tab stop, even over a SetFocusItem made during
    // the message. On 0 the procedure's own choice stands.
    if (proc_(*this, WM_INITDIALOG, 0, param) != 0) {
        const std::vector<int> tabs = TabOrder(dialogTemplate);
        if (!tabs.empty()) focus_ = tabs.front();
    }
}

void ScriptedDialog::Type(int id, std::string_view text) {
    Item& box = item(id);
    EXPECT_EQ(box.control->kind, ControlKind::Edit) << "typing into control " << id;
    EXPECT_TRUE(box.enabled) << "typing into disabled control " << id;
    EXPECT_FALSE(box.control->style & kReadOnly) << "typing into read-only control " << id;
    std::string accepted;
    for (const char c : text) {
        // In a digits-only box "1a2" becomes "12". The cast is needed because isdigit is undefined
        // for negative char values.
        if ((box.control->style & kDigitsOnly) && !std::isdigit(static_cast<unsigned char>(c))) continue;
        accepted += c;
    }
    focus_ = IndexOf(id);
    // The text goes in as a whole, so the procedure gets at most one EN_CHANGE, not one per
    // character.
    SetItemText(id, accepted);
}

void ScriptedDialog::Click(int id) {
    Item& clicked = item(id);
    EXPECT_TRUE(clicked.enabled) << "clicking disabled control " << id;
    const int index = IndexOf(id);
    const ControlKind kind = clicked.control->kind;
    if (IsRadioKind(kind)) {
        for (const int member : GroupOf(dialogTemplate, index)) {
            // Clears the clicked button too, which is checked again below; other kinds of control
            // in the group keep their state.
            if (IsRadioKind(items_[member].control->kind)) items_[member].checked = false;
        }
        clicked.checked = true;
    } else if (kind == ControlKind::CheckBox) {
        clicked.checked = !clicked.checked;
    }
    if (CanTakeFocus(kind)) focus_ = index;
    // Sent last, so the handler reads the new check state and may end the dialog.
    SendMessage(WM_COMMAND, MakeWParam(id, BN_CLICKED), 0);
}

void ScriptedDialog::PressEnter() {
    const auto isDefault = [](const Item& i) { return (i.control->style & kDefaultButton) != 0; };
    // A focused push button is the one Enter presses; otherwise the default one.
    if (focus_ >= 0 && items_[focus_].control->kind == ControlKind::PushButton) {
        Click(items_[focus_].control->id);
        return;
    }
    const auto found = std::find_if(items_.begin(), items_.end(), isDefault);
    // Without a default button this clicks IDOK, which must then be a control of the template, or
    // Click throws.
    Click(found != items_.end() ? found->control->id : IDOK);
}

// Sent straight to the procedure, so the template needs no Cancel button.
void ScriptedDialog::PressEsc() { SendMessage(WM_COMMAND, MakeWParam(IDCANCEL, BN_CLICKED), 0); }

void ScriptedDialog::PressTab(bool backwards) {
    const std::vector<int> tabs = TabOrder(dialogTemplate);
    std::vector<int> usable;
    for (const int i : tabs) {
        if (items_[i].enabled) usable.push_back(i);
    }
    if (usable.empty()) return;
    const auto at = std::find(usable.begin(), usable.end(), focus_);
    const int n = static_cast<int>(usable.size());
    // A focus outside the usable stops starts one step before the wanted end. With three stops,
    // forwards gives (2 + 1) % 3 = 0 and backwards (0 + 2) % 3 = 2. Adding n - 1 steps back
    // without a negative remainder.
    const int from = at == usable.end() ? (backwards ? 0 : n - 1) : static_cast<int>(at - usable.begin());
    focus_ = usable[(from + (backwards ? n - 1 : 1)) % n];
}

void ScriptedDialog::Act(int index) {
    const ControlTemplate& control = *items_[index].control;
    switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::GroupBox: {
        // Labels and group boxes pass the focus on. The check states are handed in because the
        // template does not hold them.
        const int target = MnemonicFocusTarget(dialogTemplate, index, [this](int i) { return items_[i].checked; });
        if (target >= 0) focus_ = target;
        return;
    }
    case ControlKind::PushButton:
    case ControlKind::RadioPushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: Click(control.id); return;
    default: focus_ = index; return;
    }
}

void ScriptedDialog::PressMnemonic(char letter) {
    // Starts behind the focused control, or at index 0 when there is no focus.
    const int found = FindMnemonic(dialogTemplate, letter, focus_ + 1);
    EXPECT_GE(found, 0) << "no control with the mnemonic " << letter;
    if (found >= 0) Act(found);
}

std::optional<COLORREF> ScriptedDialog::PaintedColor(int id) {
    // wParam carries the control's ID, where Windows would pass a device context.
    const LRESULT answer = SendMessage(WM_CTLCOLORSTATIC, static_cast<WPARAM>(id), 0);
    if (!IsSolidBrushAnswer(answer)) return std::nullopt;
    return ColorOfAnswer(answer);
}

int ScriptedDialog::FocusedId() const { return focus_ < 0 ? 0 : items_[focus_].control->id; }
