// The messages the clock window's procedure understands, with their
// parameter types. The numbers are the program's own message numbers.
#pragma once

#include <cstdint>

#include "platform/types.h"

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

enum : unsigned {
    WM_CREATE = 0x0001,
    WM_DESTROY = 0x0002,
    WM_MOVE = 0x0003,
    WM_SIZE = 0x0005,
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_QUERYENDSESSION = 0x0011,
    WM_WININICHANGE = 0x001A,
    WM_GETMINMAXINFO = 0x0024,
    WM_GETOBJECT = 0x003D,
    WM_NOTIFY = 0x004E,
    WM_DISPLAYCHANGE = 0x007E,
    WM_NCHITTEST = 0x0084,
    WM_SYSKEYDOWN = 0x0104,
    WM_INITDIALOG = 0x0110,
    WM_COMMAND = 0x0111,
    WM_SYSCOMMAND = 0x0112,
    WM_TIMER = 0x0113,
    WM_HSCROLL = 0x0114,
    WM_VSCROLL = 0x0115,
    WM_CTLCOLORSTATIC = 0x0138,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_USER = 0x0400,
};

// The clock window's own:
//   WM_GETOBJECT       a screen reader asks what the window shows: lParam a std::string* that the
//                      procedure fills with its lines, each ending with '\n'; the result 1 when
//                      it did (DefWindowProc leaves it as it is and returns 0).

// Dialog messages and their parameters:
//   WM_INITDIALOG      wParam unused, lParam the creation parameter of the dialog call;
//                      a non-zero result puts the focus on the first tab stop.
//   WM_COMMAND         wParam MakeWParam(control ID, notification code), lParam 0.
//   WM_CTLCOLORSTATIC  wParam the static control's ID; the result is SolidBrushAnswer(colour)
//                      to fill the control with that colour, or 0 for its default colours.
//   WM_HSCROLL         from a scroll bar: wParam MakeWParam(scroll code, thumb position; 0 for the
//                      codes that carry none), lParam the scroll bar's ID. A click on an arrow or
//                      beside the thumb, and each key, gives its code and then SB_ENDSCROLL; a
//                      drag gives SB_THUMBTRACK at each step, SB_THUMBPOSITION where it ends, and
//                      SB_ENDSCROLL.
//   WM_VSCROLL         from an up-down control after each step: MakeWParam(SB_THUMBPOSITION,
//                      the new position), lParam the up-down control's ID.
//   WM_NOTIFY          wParam the control's ID, lParam a pointer to the control's notification record.

// The buttons that end a dialog.
enum : int { IDOK = 1, IDCANCEL = 2 };
// A control without an ID of its own (labels, most group boxes).
constexpr int IDC_STATIC = -1;

// Notification codes in the upper half of WM_COMMAND's word parameter.
// LBN_SELCHANGE: the user changed a list box's selection (a click, a key);
// a procedure's own selecting tells nothing.
enum : int { BN_CLICKED = 0, LBN_SELCHANGE = 1, EN_CHANGE = 0x0300 };

// A list box's answer for no entry.
constexpr int LB_ERR = -1;

// Scroll codes of WM_HSCROLL and WM_VSCROLL.
enum : int {
    SB_LINELEFT = 0,
    SB_LINERIGHT = 1,
    SB_PAGELEFT = 2,
    SB_PAGERIGHT = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_LEFT = 6,
    SB_RIGHT = 7,
    SB_ENDSCROLL = 8,
};

// Hit-test results (WM_NCHITTEST).
enum : LRESULT {
    HTNOWHERE = 0,  // outside the window
    HTCLIENT = 1,
    HTCAPTION = 2,
    // The sizing frame's edges and corners.
    HTLEFT = 10,
    HTRIGHT = 11,
    HTTOP = 12,
    HTTOPLEFT = 13,
    HTTOPRIGHT = 14,
    HTBOTTOM = 15,
    HTBOTTOMLEFT = 16,
    HTBOTTOMRIGHT = 17,
};

// WM_SIZE's word parameter: a size the program or the person gave the window,
// or one the window manager imposes on it (maximised, tiled, full screen),
// which is the window's for now but not the person's to keep.
enum : WPARAM { SIZE_RESTORED = 0, SIZE_MAXIMIZED = 2 };

// Key flags in WM_MOUSEMOVE's word parameter.
enum : WPARAM { MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002, MK_SHIFT = 0x0004, MK_CONTROL = 0x0008 };

// Virtual keys used by the program.
enum : int { VK_LBUTTON = 0x01, VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_F4 = 0x73, VK_F10 = 0x79 };

// WM_GETMINMAXINFO's long parameter points at this record.
struct MinMaxInfo {
    struct { int x, y; } ptMaxSize, ptMaxPosition, ptMinTrackSize, ptMaxTrackSize;
};

// Two signed 16-bit halves of a long parameter, as WM_SIZE, WM_MOVE and the mouse messages pack them.
constexpr LPARAM MakeLParam(int lo, int hi) {
    return static_cast<LPARAM>(static_cast<std::uint32_t>((lo & 0xffff) | ((hi & 0xffff) << 16)));
}
constexpr int LoWord(LPARAM l) { return static_cast<int>(static_cast<std::uint32_t>(l) & 0xffff); }
constexpr int HiWord(LPARAM l) { return static_cast<int>((static_cast<std::uint32_t>(l) >> 16) & 0xffff); }
constexpr int SignedLoWord(LPARAM l) { return static_cast<std::int16_t>(LoWord(l)); }
constexpr int SignedHiWord(LPARAM l) { return static_cast<std::int16_t>(HiWord(l)); }

// A command's word parameter: the control ID in the lower half, the notification code in the upper.
constexpr WPARAM MakeWParam(int lo, int hi) {
    return static_cast<WPARAM>(static_cast<std::uint32_t>((lo & 0xffff) | ((hi & 0xffff) << 16)));
}

// WM_CTLCOLORSTATIC's answer: a solid brush of the colour. A bit above the
// 24 colour bits keeps black apart from 0, "default colours".
constexpr LRESULT kSolidBrushFlag = 0x01000000;
constexpr LRESULT SolidBrushAnswer(COLORREF color) { return static_cast<LRESULT>(color & 0xffffff) | kSolidBrushFlag; }
constexpr bool IsSolidBrushAnswer(LRESULT answer) { return (answer & kSolidBrushFlag) != 0; }
constexpr COLORREF ColorOfAnswer(LRESULT answer) { return static_cast<COLORREF>(answer & 0xffffff); }
