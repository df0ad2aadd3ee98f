// A modal dialog as its procedure sees it: the items of its template, found
// by ID, and the calls a procedure makes on them. The hosts (Qt, scripted)
// implement the raw item calls; the conversions between numbers and text and
// the cutting of text to a field are common to both, below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dialog/dialog_template.h"
#include "platform/window_handle.h"

class Dialog;

// Receives WM_INITDIALOG, WM_COMMAND, WM_CTLCOLORSTATIC and the scroll and
// notification messages (messages.h gives their parameters); returns 0 for a
// message it leaves to the platform.
using DlgProc = LRESULT (*)(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM lParam);

class Dialog : public WindowHandle {
public:
    // The whole text of an item, UTF-8. An indicator shows no text: its text
    // is what a screen reader is told of it, the state its colour shows.
    virtual std::string GetItemText(int id) const = 0;
    virtual void SetItemText(int id, std::string_view text) = 0;
    // Check boxes and radio buttons; setting a radio button's state leaves the
    // others of its group as they are.
    virtual bool IsItemChecked(int id) const = 0;
    virtual void CheckItem(int id, bool checked) = 0;
    virtual void EnableItem(int id, bool enabled) = 0;
    virtual void SetFocusItem(int id) = 0;
    // The item is painted again soon, erased first (an indicator asks its colour anew).
    virtual void InvalidateItem(int id) = 0;
    // An up-down control (up_down.h): the range its steps keep within, and its
    // position, written into its buddy as a plain decimal number as given,
    // also outside the range. Each step writes the buddy (which tells of its
    // change as an edit does), then sends WM_VSCROLL; a step that would leave
    // the buddy's text as it is does nothing.
    virtual void SetUpDownRange(int id, int low, int high) = 0;
    virtual void SetUpDownPos(int id, int position) = 0;
    // A list box: entries are added in sorted place when the template says
    // sorted, else at the end; AddListItem returns the entry's index.
    // SelectListItem selects the first entry that begins with prefix (ASCII
    // case ignored) and returns its index, or LB_ERR leaving the selection
    // as it was. A selection of LB_ERR is none. None of these notify.
    virtual int AddListItem(int id, std::string_view text) = 0;
    virtual int SelectListItem(int id, std::string_view prefix) = 0;
    virtual void SetListSelection(int id, int index) = 0;
    virtual int GetListSelection(int id) const = 0;
    // The entry's text; "" for an index that holds none.
    virtual std::string GetListItemText(int id, int index) const = 0;
    // A scroll bar (scroll_bar.h): its range, and the position its thumb
    // shows, held to the range.
    virtual void SetScrollRange(int id, int low, int high) = 0;
    virtual void SetScrollPos(int id, int position) = 0;
    // The dialog closes once the procedure returns; the dialog call returns result.
    virtual void EndDialog(LRESULT result) = 0;
};

// Runs the dialog built from the template, owned by owner, until EndDialog;
// meanwhile every message of the thread is dispatched, so the clock keeps
// ticking. The procedure gets WM_INITDIALOG with param first. Returns the
// result given to EndDialog, or -1 when a dialog of the same template is
// open already (one of each at a time: its procedure keeps one state).
LRESULT DialogBoxParam(const DialogTemplate& dialog, WindowHandle* owner, DlgProc proc, LPARAM param);

// At most maxBytes of text, cut before a UTF-8 character that would not fit whole.
std::string_view CutUtf8(std::string_view text, std::size_t maxBytes);

// The item's text into a field of size bytes, NUL-terminated: at most
// size - 1 bytes, never ending inside a UTF-8 character.
void GetDlgItemText(const Dialog& dialog, int id, char* field, std::size_t size);
template <std::size_t N>
void GetDlgItemText(const Dialog& dialog, int id, char (&field)[N]) {
    GetDlgItemText(dialog, id, field, N);
}
// A settings field into a text box and back. The box shows bytes that are
// not UTF-8 as U+FFFD (ShownUtf8); StoreDlgItemText leaves the field as it
// is while the box still shows the field's own text, so such a name (from an
// old archive, a removable medium) goes back byte for byte unless the person
// edits it. Otherwise it stores as GetDlgItemText does.
std::string ShownUtf8(std::string_view bytes);
void StoreDlgItemText(const Dialog& dialog, int id, char* field, std::size_t size);
template <std::size_t N>
void StoreDlgItemText(const Dialog& dialog, int id, char (&field)[N]) {
    StoreDlgItemText(dialog, id, field, N);
}
// A settings text field into an item, read no further than the field even
// if it lost its terminating NUL.
void SetDlgItemText(Dialog& dialog, int id, const char* field, std::size_t size);
template <std::size_t N>
void SetDlgItemText(Dialog& dialog, int id, const char (&field)[N]) {
    SetDlgItemText(dialog, id, field, N);
}

// Numbers in decimal, as 32 bits: unsigned, -1 is written 4294967295.
void SetDlgItemInt(Dialog& dialog, int id, std::int32_t value, bool isSigned);
// The item's text read as a decimal number (leading blanks skipped, a '-'
// taken only when signed, reading stops at the first other character), in
// 32 bits: unsigned, 4294967295 reads as -1. A text without a number, or one
// beyond 32 bits, reads 0.
std::int32_t GetDlgItemInt(const Dialog& dialog, int id, bool isSigned);
std::int32_t ParseDialogInt(std::string_view text, bool isSigned);
