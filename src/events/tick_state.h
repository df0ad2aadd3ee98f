// The tick's run-time state: process-wide, never saved.
#pragma once

#include <cstdint>
#include <ctime>

// Seconds since 1970 are held in 64 bits, so the clock keeps working after 2038.
extern std::time_t tNow;
// The C library's one shared tm record, as localtime() last filled it.
extern std::tm* ptmNow;

extern int nLastSec, nLastMin, nLastHour, nLastDay;

extern int fTimerRunning[5];
extern std::time_t tTimerEnd[5];
extern std::int32_t nTimerRemain[5];
extern int nTimerShown;

extern int nAlarmShown;

extern int fSignalOn, nSignalStrokes, nSignalDone;
extern char szSignalSound[256];
extern int fSoundOn;
extern std::int32_t nSoundStamp;

// Back to the values at program start (for tests).
void ResetTickState();
