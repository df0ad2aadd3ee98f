/*
 * Gathers the addresses of the dialog templates in one static array, so the returned span stays
 * valid after the call.
 */
#include "res/dialog_templates.h"

std::span<const DialogTemplate* const> AllDialogTemplates() {
    static const DialogTemplate* const all[] = {&kTimerDialog, &kSignalDialog, &kFontDialog, &kAlarmDialog,
                                                &kColorDialog, &kStyleDialog, &kAnalogClockDialog, &kDateDialog};
    return all;
}
