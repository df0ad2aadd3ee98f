// The digital time line and the countdown line that replaces the date line
// while the shown timer runs.
#pragma once

#include <ctime>
#include <string>

#include "platform/surface.h"

// Built from fixed pieces only, never from outside text.
extern char szTimeFormat[16];

void BuildTimeFormat();

// The time line's text for the time, with the current format.
std::string FormatTime(const std::tm& time);
// " -h:mm:ss " for the remaining seconds; hours are not limited to 23.
std::string FormatCountdown(int remaining);

void DrawDigitalTime(Surface& surface, const std::tm& time);
void DrawCountdown(Surface& surface, int remaining);
