#include "dialogs/font_dialog.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "dialogs/analog_clock_dialog.h"
#include "dialogs/face_list.h"
#include "platform/platform.h"
#include "res/dialog_templates.h"

FontFields FontSnapshot;
LogFont* editedFont = nullptr;

namespace {

enum : int {
    IDC_APPLY = 3,
    IDC_FACE_LIST = 1041,
    IDC_FACE_NAME = 1044,
    IDC_SIZE = 1047,
    IDC_BOLD = 1048,
    IDC_ITALIC = 1049,
    IDC_SIZE_UP_DOWN = 1081,
};
constexpr std::int32_t kBold = 700, kNormal = 400;
constexpr std::int32_t kShownBoldAbove = 550;
constexpr int kSmallest = 1, kLargest = 100;

void RepaintClock(Dialog& dialog) { dialog.GetOwner()->InvalidateRect(); }

// The four fields the dialog edits, one copy each way.
template <typename To, typename From>
void CopyFontFields(To& to, const From& from) {
    to.lfHeight = from.lfHeight;
    to.lfWeight = from.lfWeight;
    to.lfItalic = from.lfItalic;
    std::memcpy(to.lfFaceName, from.lfFaceName, sizeof(to.lfFaceName));
}

void TakeSnapshot() { CopyFontFields(FontSnapshot, *editedFont); }

void RestoreSnapshot() { CopyFontFields(*editedFont, FontSnapshot); }

void Cancel(Dialog& dialog) {
    RestoreSnapshot();
    RepaintClock(dialog);
    dialog.EndDialog(0);
}

// The magnitude of a height; the most negative one has none in 32 bits and shows the largest.
int Magnitude(std::int32_t height) {
    return static_cast<int>(std::min<std::int64_t>(std::abs(std::int64_t{height}), INT_MAX));
}

// The display's typefaces into the list; false when the names could not be held.
bool FillFaceList(Dialog& dialog, const std::vector<std::string>& families) {
    FaceList faces;
    for (const std::string& family : families) {
        if (faces.count == kMostFaces) break;  // a list beyond this shows the first ones
        if (!CollectFaceName(faces, family)) {
            ReleaseFaceList(faces);
            return false;
        }
    }
    for (int i = 0; i < faces.count; ++i) {
        // Vertical-writing faces are not offered.
        if (faces.slots[i][0] != '@') dialog.AddListItem(IDC_FACE_LIST, faces.slots[i]);
    }
    ReleaseFaceList(faces);
    return true;
}

// The entry that begins with the face, else the family that the font system
// draws the face with where it stands one in for it ("Times New Roman" is no
// family on every desktop, but one of its metrics draws it); false for none.
// The face field keeps the record's name either way.
bool SelectFace(Dialog& dialog, const std::string& face) {
    if (dialog.SelectListItem(IDC_FACE_LIST, face) != LB_ERR) return true;
    const std::optional<std::string> family = TheDesktop().FamilyStandingFor(face);
    return family && dialog.SelectListItem(IDC_FACE_LIST, *family) != LB_ERR;
}

void OnInit(Dialog& dialog, LogFont* font) {
    editedFont = font;
    TakeSnapshot();
    const std::optional<std::vector<std::string>> families = TheDesktop().FontFamilies();
    if (!families) {
        // The dialog stays open with nothing filled in.
        TheModal().MessageBox(&dialog, "CreateIC() returned NULL", "", MessageIcon::None);
        return;
    }
    if (!FillFaceList(dialog, *families)) {
        TheModal().MessageBox(&dialog, "Cannot allocate memory, must end.", "Zentil", MessageIcon::Error);
        Cancel(dialog);
        return;
    }
    SetDlgItemText(dialog, IDC_FACE_NAME, font->lfFaceName);
    const std::string face(font->lfFaceName, strnlen(font->lfFaceName, sizeof(font->lfFaceName)));
    if (!SelectFace(dialog, face)) TheModal().MessageBox(&dialog, "LB_ERR", "", MessageIcon::None);
    dialog.CheckItem(IDC_BOLD, font->lfWeight > kShownBoldAbove);
    dialog.CheckItem(IDC_ITALIC, font->lfItalic != 0);
    dialog.SetUpDownRange(IDC_SIZE_UP_DOWN, kSmallest, kLargest);
    // A stored size beyond the range is shown as it is, so that an apply keeps it.
    dialog.SetUpDownPos(IDC_SIZE_UP_DOWN, Magnitude(font->lfHeight));
    RepaintClock(dialog);
}

void Apply(Dialog& dialog) {
    LogFont& f = *editedFont;
    const std::int64_t size = DecimalFieldValue(dialog.GetItemText(IDC_SIZE).c_str());
    f.lfHeight = static_cast<std::int32_t>(std::clamp<std::int64_t>(-size, INT_MIN, INT_MAX));
    // A longer name than the record holds is cut, never inside a character.
    StoreDlgItemText(dialog, IDC_FACE_NAME, f.lfFaceName);
    f.lfWeight = dialog.IsItemChecked(IDC_BOLD) ? kBold : kNormal;
    f.lfItalic = dialog.IsItemChecked(IDC_ITALIC) ? 1 : 0;
    RepaintClock(dialog);
}

void OnCommand(Dialog& dialog, WPARAM command) {
    if (command == MakeWParam(IDC_FACE_LIST, LBN_SELCHANGE)) {
        dialog.SetItemText(IDC_FACE_NAME, dialog.GetListItemText(IDC_FACE_LIST, dialog.GetListSelection(IDC_FACE_LIST)));
        Apply(dialog);
        return;
    }
    // The whole word: only plain clicks (notification 0) act.
    switch (command) {
    case IDC_APPLY:
    case IDC_BOLD:
    case IDC_ITALIC: Apply(dialog); break;
    case IDOK:
        dialog.EndDialog(0);
        Apply(dialog);
        break;
    case IDCANCEL: Cancel(dialog); break;
    default: break;  // typing waits for the next apply
    }
}

}  // namespace

void OpenFontDialog(WindowHandle& clock, LogFont& font) {
    DialogBoxParam(kFontDialog, &clock, FontDialog, reinterpret_cast<LPARAM>(&font));
}

LRESULT FontDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        OnInit(dialog, reinterpret_cast<LogFont*>(lParam));
        return 1;  // the focus goes to the first tab stop
    case WM_COMMAND:
        OnCommand(dialog, wParam);
        return 1;
    case WM_VSCROLL:  // the size spinner's step: the field shows the new size already
        if (lParam == IDC_SIZE_UP_DOWN) Apply(dialog);
        return 1;
    default: return 0;
    }
}
