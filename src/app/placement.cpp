/*
 * Computes where the clock window belongs and moves it there. The window routines read position
 * and size from Settings, let the pure functions work out a new position, store it, and then move
 * the window from the stored values. Two more values carry a change of work area: rcWork, the area
 * last adapted to, and ptRescaleFrom, the position held in it. ClampWindowIntoWorkArea has to run
 * first, as it sets rcWork and a usable size.
 */
#include "app/placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "config/settings.h"
#include "face/layout.h"
#include "platform/platform.h"

Rect rcWork{};

namespace {
// A hand-edited settings file can hold any 32-bit numbers; the arithmetic runs
// in 64 bits so it cannot overflow, and the result is pinned to 32 bits.
using Wide = std::int64_t;

// Holds a 64-bit result to the range of int, where a plain cast would change the value: 3000000000
// becomes 2147483647.
int Pin(Wide v) {
    constexpr Wide lo = std::numeric_limits<int>::min();
    constexpr Wide hi = std::numeric_limits<int>::max();
    return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
}

// The high edge is tested last and so wins when the span does not fit. For size 1200 between 0 and
// 1000, a start of 50 becomes 1000 - 1200 = -200: the far edge is on the limit and the near one
// outside.
Wide ClampSpan(Wide v, Wide size, Wide low, Wide high) {
    if (v < low) v = low;
    if (v > high - size) v = high - size;
    return v;
}

bool HasArea(const Rect& r) { return r.Width() > 0 && r.Height() > 0; }

// The position held while the work area was rcWork (see NoteWindowPlace).
Point ptRescaleFrom{};

Point StoredPosition() { return {Settings.xWindowOrg, Settings.yWindowOrg}; }

Band TopMostBand() { return Settings.fTopMost != 0 ? Band::TopMost : Band::NotTopMost; }

void MoveToStoredRect(Window& window) {
    window.MoveWindow(Settings.xWindowOrg, Settings.yWindowOrg, Settings.xWindowSize, Settings.yWindowSize);
}

void StorePosition(Point p) {
    Settings.xWindowOrg = p.x;
    Settings.yWindowOrg = p.y;
}
}  // namespace

Point HoldToMinimumTrackSize(Point size, Point minTrack) {
    // The 1 counts when both the stored size and the minimum are 0 or less.
    return {std::max({size.x, minTrack.x, 1}), std::max({size.y, minTrack.y, 1})};
}

Point ClampIntoWorkArea(Point org, int cx, int cy, const Rect& work) {
    return {Pin(ClampSpan(org.x, cx, work.left, work.right)), Pin(ClampSpan(org.y, cy, work.top, work.bottom))};
}

// The first test that applies ends the function, so an oversized window can keep its top in view.
// With a work area from 0 to 1000 and a height of 1200, y = -5 gives 0, but y = 10 gives -200.
int ClampTopIntoWorkArea(int y, int cy, const Rect& work) {
    if (y < work.top) return work.top;
    if (Wide{y} > Wide{work.bottom} - cy) return Pin(Wide{work.bottom} - cy);
    return y;
}

Point RescaleIntoWorkArea(Point org, int cx, int cy, const Rect& oldWork, const Rect& newWork,
                          int iconDisplay) {
    if (!HasArea(oldWork)) return ClampIntoWorkArea(org, cx, cy, newWork);
    // Both differences are negative, so the ratio is positive. The product comes before the
    // division, which would otherwise drop the fraction: from a width of 1920 to 1280, x = 960
    // gives 1280 * 960 / 1920 = 640.
    Wide x = (Wide{newWork.left} - newWork.right) * org.x / (Wide{oldWork.left} - oldWork.right);
    Wide y = (Wide{newWork.bottom} - newWork.top) * org.y / (Wide{oldWork.bottom} - oldWork.top);
    // Follows a work area whose corner moved. If a bar takes the top 40 of 1080 rows, y = 540
    // scales to 1040 * 540 / 1080 = 520 and is shifted to 560.
    if (iconDisplay != 0) {
        x += Wide{newWork.left} - oldWork.left;
        y += Wide{newWork.top} - oldWork.top;
    }
    return ClampIntoWorkArea({Pin(x), Pin(y)}, cx, cy, newWork);
}

// Mirrors the whole window and not just its corner, hence the subtracted size. In a work area from
// 0 to 1000, a window 200 high at y = 100 goes to 1000 - 200 - 100 = 700, and the next jump brings
// it back to 100. The result is not clamped.
Point EscapePosition(Point org, int cx, int cy, const Rect& work, int windowMove) {
    switch (windowMove) {
    case 1:
        return {org.x, Pin(2 * (Wide{work.top} + (Wide{work.bottom} - work.top) / 2) - cy - org.y)};
    case 2:
        return {Pin(2 * (Wide{work.left} + (Wide{work.right} - work.left) / 2) - cx - org.x), org.y};
    default:
        return org;
    }
}

void ClampWindowIntoWorkArea() {
    // The size is settled before the position, because the clamp below depends on it.
    const Point size = HoldToMinimumTrackSize({Settings.xWindowSize, Settings.yWindowSize}, MinTrackSize());
    Settings.xWindowSize = size.x;
    Settings.yWindowSize = size.y;
    rcWork = TheDesktop().GetWorkArea();
    StorePosition(ClampIntoWorkArea(StoredPosition(), Settings.xWindowSize,
                                    Settings.yWindowSize, rcWork));
}

void PlaceClockWindow(Window& window) {
    window.SetWindowPos(TopMostBand(), Settings.xWindowOrg, Settings.yWindowOrg, Settings.xWindowSize,
                        Settings.yWindowSize);
}

void MakeRoundWindow(Window& window) {
    window.SetSizingFrame(false);
    // The ellipse comes from the stored size, so that size must be final before the call.
    window.SetEllipticRegion(Settings.xWindowSize, Settings.yWindowSize);
}

void ApplyWindowShape(Window& window) {
    // Starts from the plain rectangle whatever the shape was, so the same call serves a change in
    // either direction.
    window.SetSizingFrame(true);
    window.ClearRegion();
    if (Settings.fRoundWindow == 1) MakeRoundWindow(window);
}

void ClampWindowVertically(Window& window) {
    // Where the window system tells nothing of the place, the stored position stays as it is.
    if (window.KnowsPosition())
        Settings.yWindowOrg = ClampTopIntoWorkArea(Settings.yWindowOrg, Settings.yWindowSize, TheDesktop().GetWorkArea());
    MoveToStoredRect(window);
}

void RescaleClockWindow(Window& window) {
    const Rect now = TheDesktop().GetWorkArea();
    // No screen to fit into (e.g. while outputs are being switched): wait for the next change.
    if (!HasArea(now)) return;
    // Scales from ptRescaleFrom and not from the stored position, which the window manager may
    // already have changed. If the work area is in fact the same, the ratio is 1 and the shift 0,
    // so the position is only clamped.
    StorePosition(RescaleIntoWorkArea(ptRescaleFrom, Settings.xWindowSize, Settings.yWindowSize, rcWork, now,
                                      Settings.nIconDisplay));
    PlaceClockWindow(window);
    // Updated only after the window is placed. A WM_MOVE arriving during the placement still finds
    // the old rcWork, so NoteWindowPlace leaves ptRescaleFrom alone until the next line sets it.
    rcWork = now;
    ptRescaleFrom = StoredPosition();
}

void NoteWindowPlace() {
    if (!HasArea(rcWork) || TheDesktop().GetWorkArea() == rcWork) ptRescaleFrom = StoredPosition();
}

void EscapeFromPointer(Window& window, WPARAM keyFlags) {
    // A window the program cannot move would only flip its stored position.
    if (!window.KnowsPosition()) return;
    if ((keyFlags & (MK_SHIFT | MK_CONTROL)) != 0) return;
    // Without an escape direction this returns before MoveWindow, which would otherwise run at
    // every movement of the pointer.
    if (Settings.nWindowMove != 1 && Settings.nWindowMove != 2) return;
    StorePosition(EscapePosition(StoredPosition(), Settings.xWindowSize,
                                 Settings.yWindowSize, TheDesktop().GetWorkArea(), Settings.nWindowMove));
    MoveToStoredRect(window);
}
