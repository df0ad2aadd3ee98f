/*
 * Resets the settings and applies the defaults, then empties alarms, timers and signals; emptying
 * comes last so that nothing the defaults put there remains.
 */
#include "support/face_settings.h"

#include "config/settings.h"
#include "config/settings_file.h"

void SetFaceDefaults() {
    ResetSettingsToProgramStart();
    ApplyDefaultSettings();
    for (AlarmSlot& alarm : Settings.aAlarm) alarm = AlarmSlot{};
    for (TimerSlot& timer : Settings.aTimer) timer = TimerSlot{};
    Settings.fSignal00 = Settings.fSignal00Repeat = Settings.nSignal00Interval = Settings.fSignal30 = 0;
    Settings.szSignal00File[0] = Settings.szSignal30File[0] = '\0';
}
