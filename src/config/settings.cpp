/*
 * Holds the one Settings record, gives it its program-start values and finds an alarm's weekday
 * flag by number.
 */
#include "config/settings.h"

#include "config/settings_file.h"

namespace {
SettingsRecord ProgramStartSettings() {
    SettingsRecord s{};
    s.fDigitalDate = 1;
    s.fDigitalTime = 1;
    return s;
}
}  // namespace

SettingsRecord Settings = ProgramStartSettings();

void ResetSettingsToProgramStart() {
    Settings = ProgramStartSettings();
    // Drops waiting writes, so none outlives the reset.
    ResetSettingsWrites();
}

std::int32_t& AlarmWeekday(AlarmSlot& a, int wday) {
    std::int32_t* const days[7] = {&a.fAlarmSu, &a.fAlarmMo, &a.fAlarmTu, &a.fAlarmWe,
                                   &a.fAlarmTh, &a.fAlarmFr, &a.fAlarmSa};
    // Wraps any number into 0 to 6, negative ones too: -1 gives (-1 + 7) % 7 = 6, Saturday, and 7
    // gives Sunday.
    return *days[((wday % 7) + 7) % 7];
}
