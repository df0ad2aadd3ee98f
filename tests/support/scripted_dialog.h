// A dialog on the scripted platform: the template's controls as plain state,
// worked by a test as a person would (typing, clicking, Tab, Enter, Esc)
// while the dialog's procedure answers as it does on the screen.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog/dialog.h"
#include "platform/dialog/scroll_bar.h"
#include "platform/dialog/up_down.h"

class ScriptedDialog final : public Dialog {
public:
    struct Item {
        const ControlTemplate* control;
        std::string text;
        bool checked = false;
        bool enabled = true;
        int repaints = 0;  // InvalidateItem calls
        UpDownRange range;  // up-down controls
        std::vector<std::string> entries;  // list boxes
        int selection = LB_ERR;
        ScrollRange scroll;  // scroll bars
        int scrollPos = 0;
    };

    ScriptedDialog(const DialogTemplate& dialog, WindowHandle* owner, DlgProc proc);

    // Dialog
    LRESULT SendMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    void InvalidateRect() override { ++invalidations; }
    WindowHandle* GetOwner() const override { return owner_; }
    std::string GetItemText(int id) const override;
    void SetItemText(int id, std::string_view text) override;
    bool IsItemChecked(int id) const override;
    void CheckItem(int id, bool checked) override;
    void EnableItem(int id, bool enabled) override;
    void SetFocusItem(int id) override;
    void InvalidateItem(int id) override;
    void SetUpDownRange(int id, int low, int high) override;
    void SetUpDownPos(int id, int position) override;
    int AddListItem(int id, std::string_view text) override;
    int SelectListItem(int id, std::string_view prefix) override;
    void SetListSelection(int id, int index) override;
    int GetListSelection(int id) const override;
    std::string GetListItemText(int id, int index) const override;
    void SetScrollRange(int id, int low, int high) override;
    void SetScrollPos(int id, int position) override;
    void EndDialog(LRESULT result) override;

    // WM_INITDIALOG, and the focus on the first tab stop when it asks for it.
    void Open(LPARAM param);

    // What a person does. Typing replaces the box's text; a digits-only box
    // refuses the other characters.
    void Type(int id, std::string_view text);
    // A click: an automatic radio button checks itself and unchecks the rest
    // of its group, a check box toggles, then the procedure gets BN_CLICKED.
    void Click(int id);
    void PressEnter();  // the default push button
    void PressEsc();    // CANCEL
    void PressTab(bool backwards = false);
    // Alt and the letter.
    void PressMnemonic(char letter);
    // A click on the up (or down) arrow of an up-down control.
    void ClickUpDown(int id, bool up);
    // The Up (or Down) key in the focused control, which must be an up-down
    // control or its buddy: one step.
    void PressArrow(bool up);
    // A click on the list box's entry with this text: it takes the focus and
    // selects the entry, telling the procedure when the selection changed.
    void ClickListEntry(int id, std::string_view text);
    // A scroll bar: a click on its left (right) arrow, or in the trough left
    // (right) of the thumb; a drag of its thumb through positions (held to
    // the range), released at the last.
    void ClickScrollArrow(int id, bool right);
    void ClickScrollTrough(int id, bool right);
    void DragScrollThumb(int id, std::initializer_list<int> positions);
    // A key pressed and let go in the focused scroll bar, or in the focused
    // list box (Up, Down, Home and End move its selection).
    void PressKey(MoveKey key);

    // The colour the procedure answers when the static is painted; nullopt for its default colours.
    std::optional<COLORREF> PaintedColor(int id);
    // What a screen reader calls the control, as the Qt host names it: an
    // indicator by the text its procedure gave it, the rest by the template.
    std::string AccessibleNameOf(int id) const;

    Item& item(int id);
    const Item& item(int id) const;
    int FocusedId() const;

    const DialogTemplate& dialogTemplate;
    bool ended = false;
    LRESULT result = 0;
    int invalidations = 0;

private:
    int IndexOf(int id) const;
    void Act(int index);  // what a mnemonic or Enter does on the control
    void Step(int upDown, int delta);
    void Scroll(int id, int code, int position = 0);
    void SelectByUser(int index, int entry);

    WindowHandle* owner_;
    DlgProc proc_;
    std::vector<Item> items_;
    int focus_ = -1;  // index of the focused control
};
