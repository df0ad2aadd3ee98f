// What the clock window shows, in words, for a screen reader: the lines a
// full paint draws from the same time, top to bottom.
#pragma once

#include <ctime>
#include <string>

// One line a shown component: the date line, or the shown timer's countdown
// in its place ("Timer 2: -0:04:59"); the digital time; the time the hands
// show when no digital time is shown. Lines end with '\n'; empty when
// nothing is shown.
std::string ClockReadout(const std::tm& time);
