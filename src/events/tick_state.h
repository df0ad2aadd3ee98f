// The tick's run-time state: process-wide, never saved.
#pragma once

#include <cstdint>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

// Seconds since 1970 are held in 64 bits, so the clock keeps working after 2038.
extern std::time_t tNow;
// The C library's one shared tm record, as localtime() last filled it.
extern std::tm* ptmNow;

extern int nLastSec, nLastMin, nLastHour, nLastDay;

// The sample of the latest working tick, or of start-up before the first:
// where the seconds that the next working tick covers begin.
constexpr std::time_t kNoTick = std::numeric_limits<std::time_t>::min();
extern std::time_t tLastTick;

// The seconds a working tick covers: after the previous working tick's
// sample, up to and including its own. Empty (from == to) when there was
// none, and reversed when the clock was set back.
struct TickSpan {
    std::time_t from;
    std::time_t to;
};
TickSpan SpanSince(std::time_t previous, std::time_t now);

extern int fTimerRunning[5];
extern std::time_t tTimerEnd[5];
extern std::int32_t nTimerRemain[5];
extern int nTimerShown;

extern int nAlarmShown;

extern int fSignalOn, nSignalStrokes, nSignalDone;
extern char szSignalSound[256];
extern int fSoundOn;
extern std::int32_t nSoundStamp;

// An alarm occurrence or a timer's end that is due and has not rung yet.
// Those due together ring one a working tick, so that each is heard.
struct DueEvent {
    std::time_t due;
    enum Kind { Alarm, Timer } kind;  // at the same second an alarm rings first
    int index;
    std::string caption, text, file;
};
extern std::vector<DueEvent> aPending;  // in the order they ring

// An alarm or timer that rang and whose box is open, or whose notice rings
// until its cut-off; the newest last. The newest one not cut off has the
// sound, except while a time signal strikes.
struct Ringing {
    int id;
    std::string file;
    bool boxed;               // false: it went to the notice
    bool sounded = false;     // its sound has started; stamp holds when
    std::int32_t stamp = 0;   // month-second count of its sound's first start
    bool cutOff = false;      // its minute of sound is over
};
extern std::vector<Ringing> aRinging;
extern int nSoundRing;  // id of the ringing event whose sound plays, or -1
// Until this second the latest stroke of a signal keeps the sound.
extern std::time_t tStrokeRoomEnd;

// Back to the values at program start (for tests).
void ResetTickState();
