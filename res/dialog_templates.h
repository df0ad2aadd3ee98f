// The dialog templates, one table per dialog, and the list of them all.
#pragma once

#include <span>

#include "platform/dialog/dialog_template.h"

// Every dialog's font: it sets the size of the dialog units too.
inline constexpr const char* kDialogFontFace = "ＭＳ Ｐゴシック";
inline constexpr int kDialogFontPoints = 10;

extern const DialogTemplate kTimerDialog;        // 101
extern const DialogTemplate kSignalDialog;       // 102
extern const DialogTemplate kFontDialog;         // 104
extern const DialogTemplate kAlarmDialog;        // 106
extern const DialogTemplate kColorDialog;        // 107
extern const DialogTemplate kStyleDialog;        // 116
extern const DialogTemplate kAnalogClockDialog;  // 119
extern const DialogTemplate kDateDialog;         // 120

std::span<const DialogTemplate* const> AllDialogTemplates();
