// Loading and saving the global Settings record in the settings file
// "Zentil.ini" (see platform/profile.h for the file's rules).
//
// A write that fails loses nothing: the settings stay in memory, standard
// error is told once which file could not be written and why, and the next
// save (of the rectangle, or SaveSettings) writes every field. A file that
// cannot be read is named on standard error too; both are kept for the
// person's box as well (settings_trouble.h).
#pragma once

#include "platform/window.h"

// Fills every field except nIconDisplay from the file or its default, snaps
// nColorBack to what the window's display shows and writes that at once.
void LoadSettings(Window& window);

// Writes every field, nIconDisplay included, in one replacement of the file.
void SaveSettings();

// Stores the window's outer rectangle (left, top, width, height) into the four
// integers, fields of Settings (the four Window fields), and writes each
// under its own key, all in one replacement of the file. Where the window's
// position is unknown, x and y keep what they hold.
// A rectangle that keeps changing is not written at every change: the first
// change is written at once, the later ones by window timer kRectWriteTimer,
// at most one write a period, the last one within a period of the change.
void SaveWindowRect(Window& window, int& x, int& y, int& cx, int& cy);

// The window timer of the rectangle's later writes; its WM_TIMER goes to
// WriteDeferredWindowRect, which stops it once there is nothing left to write.
inline constexpr int kRectWriteTimer = 2;
void WriteDeferredWindowRect(Window& window);
// At the window's end, after SaveSettings has written everything.
void StopDeferredRectWrites(Window& window);

// Start-up's read of Format/nIconDisplay (default 0, kept as read) into
// Settings.nIconDisplay; returns it.
int ReadIconDisplay();

// No failed write, no failure noted and no rectangle waiting, as at program start.
void ResetSettingsWrites();

// Every field as a load from a missing file leaves it (nIconDisplay 0,
// nColorBack not snapped), without touching the file or a display.
void ApplyDefaultSettings();
