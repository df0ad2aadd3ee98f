// The one process-wide record of every persisted setting. Fields are named
// after their keys in the settings file and are read and written directly.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/types.h"

struct TimerSlot {
    std::int32_t nTimerMin;
    char szTimerFile[256];
    char szTimerMessage[256];
};

struct AlarmSlot {
    std::int32_t fAlarm;
    std::int32_t nAlarmHour;
    std::int32_t nAlarmMin;
    // Indexed by tm_wday through AlarmWeekday(); keep the seven consecutive.
    std::int32_t fAlarmSu, fAlarmMo, fAlarmTu, fAlarmWe, fAlarmTh, fAlarmFr, fAlarmSa;
    char szAlarmFile[256];
    char szAlarmMessage[256];
};

// A text field of the settings, read no further than its size even if a
// damaged record lost its terminating NUL.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// The weekday flag of alarm a for tm_wday 0 (Sunday) to 6.
std::int32_t& AlarmWeekday(AlarmSlot& a, int wday);

struct SettingsRecord {
    // Window
    std::int32_t xWindowOrg, yWindowOrg, xWindowSize, yWindowSize;
    std::int32_t fRoundWindow;
    // Timer0..Timer4, Alarm0..Alarm9
    TimerSlot aTimer[5];
    AlarmSlot aAlarm[10];
    // Signal
    std::int32_t fSignal00, fSignal00Repeat, nSignal00Interval, fSignal30;
    char szSignal00File[256];
    char szSignal30File[256];
    // Format
    std::int32_t f12h, fSecAnalog, fSecDigital, nWindowMove, fTopMost;
    std::int32_t fAnalogTime, fDigitalDate, fDigitalTime;
    std::int32_t nIconDisplay;
    // Date
    std::int32_t nDateOrder1, nDateOrder2, nDateOrder3;
    char szDateSeparater12[8];
    char szDateSeparater23[8];
    std::int32_t nDateFormatYear, nDateFormatMonth, nDateFormatDay, nDateFormatWeek;
    std::int32_t nDateYearDiff;
    char szDateYearInitialLetter[8];
    // Hand
    std::int32_t nHandStyle, nBossLength, nHourLength, nHourWidth, nMinLength, nMinWidth;
    std::int32_t nSecLength, nSecWidth;
    // Dial
    std::int32_t nDialStyle, nDialSize, nPointSize;
    // Color
    COLORREF nColorHour, nColorMin, nColorPoint, nColorString, nColorBack;
    // Font
    LogFont lf;
    LogFont lfDial;
};

extern SettingsRecord Settings;

// The state at program start: every field zero and every text empty, except
// fDigitalDate and fDigitalTime, which are 1; and nothing waiting to be
// written to the settings file.
void ResetSettingsToProgramStart();
