// The Style dialog (template 116): which components the clock shows, the
// digital time's form, the second hand, and how the window behaves. Every
// control acts on the clock at once; CANCEL puts back what it found.
#pragma once

#include "config/settings_snapshot.h"
#include "platform/dialog/dialog.h"
#include "platform/window.h"

// What CANCEL writes back, taken at every opening: the Format section, the
// window's size and its round shape.
extern SettingsSnapshot StyleSnapshot;

// Opens the dialog owned by the clock window and returns when it is closed.
void OpenStyleDialog(Window& clock);

LRESULT StyleDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM lParam);

// The component boxes as the shown components allow (the last one shown
// cannot be switched off; a round window shows the analog clock alone),
// and the buttons that belong to a component only while it is shown.
void EnableStyleControls(Dialog& dialog);

// The outer height at which the client area holds the shown components
// exactly: units (25 a text line, 100 the face) of the client width, plus
// the frames. frameX and frameY are one frame's width and height.
int FittedWindowHeight(int units, int windowWidth, int frameX, int frameY);
// The clock window keeps its position and width; its height follows the components.
void FitWindowHeight(Window& clock);
