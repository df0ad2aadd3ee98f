// The clock's changes told to its clients and to the tray icon's tooltip.
// Called after each tick and after each request from the bus: a change made
// in a dialog is told at the latest with the next second's tick, and the
// check costs a comparison of a few kilobytes, so the clock keeps its one
// wake-up a second.
#pragma once

#include <ctime>

// Announces the state when anything but the remaining seconds changed since
// the last announcement (the first call always does), and sets the tooltip
// when its text changed.
void AnnounceChanges(std::time_t now);

// Forgets what was announced (for tests).
void ResetAnnouncements();
