// The one sound the platform plays, shared by the alarms and timers that
// ring now and the strokes of a time signal. The newest ringing event has
// the sound; when its box closes or its minute is over, the newest one still
// open and not cut off takes it back. A signal's strokes come first: while
// it strikes, and for kStrokeRoom seconds after its latest stroke, no ringing
// event's sound replaces them; it starts or comes back after that.
#pragma once

#include <ctime>
#include <string>

// Seconds the latest stroke keeps the sound (the program's own stroke lasts 1.6 s).
constexpr int kStrokeRoom = 2;

// A new ringing event, with a box or, when boxed is false, a notice. Returns
// its id for EndRinging.
int StartRinging(const std::string& file, bool boxed);
// Its box closed.
void EndRinging(int id);
// A stroke sounded now: it has the sound.
void StrokeSounded();
// Every working tick, after the strokes: the cut-off of each ringing event's
// sound about a minute after it first started, and the sound given to the
// event it belongs to.
void ShareSound();
