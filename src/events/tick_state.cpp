/*
 * Holds the one copy of the state that the clock tick and the timer dialog share; ResetTickState
 * repeats the starting values given here, so a new variable belongs in both places.
 */
#include "events/tick_state.h"

std::time_t tNow = 0;
std::tm* ptmNow = nullptr;
// No tm field the tick compares is ever -1, so the first tick finds a new minute.
int nLastSec = -1, nLastMin = -1, nLastHour = -1, nLastDay = -1;
std::time_t tLastTick = kNoTick;
int fTimerRunning[5] = {};
std::time_t tTimerEnd[5] = {};
std::int32_t nTimerRemain[5] = {};
int nTimerShown = 0;
int nAlarmShown = 0;
int fSignalOn = 0, nSignalStrokes = 0, nSignalDone = 0;
char szSignalSound[256] = {};
int fSoundOn = 0;
std::int32_t nSoundStamp = 0;
std::vector<DueEvent> aPending;
std::vector<Ringing> aRinging;
int nSoundRing = -1;
std::time_t tStrokeRoomEnd = 0;

void ResetTickState() {
    tNow = 0;
    ptmNow = nullptr;
    nLastSec = nLastMin = nLastHour = nLastDay = -1;
    tLastTick = kNoTick;
    for (int i = 0; i < 5; ++i) {
        fTimerRunning[i] = 0;
        tTimerEnd[i] = 0;
        nTimerRemain[i] = 0;
    }
    nTimerShown = 0;
    nAlarmShown = 0;
    fSignalOn = nSignalStrokes = nSignalDone = 0;
    szSignalSound[0] = '\0';
    fSoundOn = 0;
    nSoundStamp = 0;
    aPending.clear();
    aRinging.clear();
    nSoundRing = -1;
    tStrokeRoomEnd = 0;
}

// A span starting at kNoTick, the smallest time_t, would overflow when the tick computes to -
// from.
TickSpan SpanSince(std::time_t previous, std::time_t now) { return {previous == kNoTick ? now : previous, now}; }
