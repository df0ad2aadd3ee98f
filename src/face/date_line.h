// The date line: three parts (year, month, day, weekday or nothing) joined by
// two separators, drawn in the date band.
#pragma once

#include <ctime>

#include "platform/surface.h"

enum DatePart { kYear = 0, kMonth = 1, kDay = 2, kWeek = 3, kNothing = 4 };

// Pure: reads the settings and the record, writes only the buffer. Each part
// and separator keeps within 7 bytes, never cutting a UTF-8 character.
void FormatDate(char (&text)[256], const std::tm& time);

void DrawDateLine(Surface& surface, const std::tm& time);
