// A broken-down local time for tests, as localtime() would fill it.
#pragma once

#include <ctime>

// month 1 to 12; wday 0 (Sunday) to 6.
inline std::tm TmRecord(int year, int month, int mday, int wday, int hour = 0, int minute = 0, int second = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = mday;
    t.tm_wday = wday;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}
