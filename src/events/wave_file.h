// The sound file boxes of the Timer, Alarm and Signal dialogs: Browse picks
// the file with the file-open chooser, Test plays it once. Both work on the
// setting itself, which the dialog's CANCEL puts back.
#pragma once

#include "platform/dialog/dialog.h"

// A sound file setting: at most 255 bytes and its NUL.
using WaveFileName = char[256];

// Runs the file-open chooser on the name: "Wave Files (*.wav)" selected,
// existing files only, ".wav" added to a name typed without an extension.
// It starts from the stored name, a relative one in the folder where the
// sound layer finds it. True when the user chose a file: its full path is
// then in name. A path too long for the field keeps the stored name, and so
// does one with a line break, after a box that says why.
bool ChooseWaveFile(WindowHandle* owner, WaveFileName& name);

// Browse: the chooser on the setting, then the box shows the setting, chosen or not.
void BrowseWaveFile(Dialog& dialog, int box, WaveFileName& setting);
// Test: the box into the setting, then the setting's file played once; it
// replaces any sound playing, a ringing alarm's loop too.
void TestWaveFile(Dialog& dialog, int box, WaveFileName& setting);
// Ends a dialog with sound file boxes (OK, CANCEL, Esc, the close box): the
// sound its Test started ends with it, unless another sound has replaced it
// since (an alarm ringing behind the dialog goes on). A long file would
// otherwise play on with nothing left on the screen to stop it.
void EndSoundDialog(Dialog& dialog);
