// The messages the clock window's procedure understands, with their
// parameter types. The numbers are the program's own message numbers.
#pragma once

#include <cstdint>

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
    WM_DISPLAYCHANGE = 0x007E,
    WM_NCHITTEST = 0x0084,
    WM_SYSKEYDOWN = 0x0104,
    WM_COMMAND = 0x0111,
    WM_SYSCOMMAND = 0x0112,
    WM_TIMER = 0x0113,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_USER = 0x0400,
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
