// Loading and saving the global Settings record in the settings file
// "Zentil.ini" (see platform/profile.h for the file's rules).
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
void SaveWindowRect(Window& window, int& x, int& y, int& cx, int& cy);

// Start-up's read of Format/nIconDisplay (default 0, kept as read) into
// Settings.nIconDisplay; returns it.
int ReadIconDisplay();

// Every field as a load from a missing file leaves it (nIconDisplay 0,
// nColorBack not snapped), without touching the file or a display.
void ApplyDefaultSettings();
