// What a screen reader learns of the clock window, through Qt's
// accessibility: a window named by its title whose one child, the readout,
// holds in words what the window shows, asked of the window procedure
// (WM_GETOBJECT) whenever the screen reader reads it. The readout has the
// focus while the window has it; no event is sent as the time goes on.
#pragma once

// Installs the interface once, before the clock window is created.
void InstallClockWindowAccessibility();
