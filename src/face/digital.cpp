#include "face/digital.h"

#include <cstdio>
#include <cstring>

#include "config/settings.h"
#include "face/layout.h"

char szTimeFormat[16];

namespace {
// The switches szTimeFormat was last built from: the values handed to it must
// match its conversions even while the switches have changed and it has not
// been rebuilt yet.
enum class Built { Nothing, Hours24, Hours12Marker, WithSeconds };
Built built = Built::Nothing;
bool built12h = false;
}  // namespace

void BuildTimeFormat() {
    built12h = Settings.f12h != 0;
    built = Settings.fSecDigital ? Built::WithSeconds : (built12h ? Built::Hours12Marker : Built::Hours24);
    std::strcpy(szTimeFormat, Settings.f12h ? "%d:" : "%02d:");
    std::strcat(szTimeFormat, "%02d");
    if (Settings.fSecDigital) {
        std::strcat(szTimeFormat, ":%02d");
    } else if (Settings.f12h) {
        std::strcat(szTimeFormat, " %s");
    }
}

// The format is one of the four BuildTimeFormat makes, and the arguments match it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string FormatTime(const std::tm& time) {
    char text[256] = "";
    int hour = built12h ? time.tm_hour % 12 : time.tm_hour;
    switch (built) {
        case Built::WithSeconds:
            std::snprintf(text, sizeof text, szTimeFormat, hour, time.tm_min, time.tm_sec);
            break;
        case Built::Hours12Marker:
            std::snprintf(text, sizeof text, szTimeFormat, hour, time.tm_min, time.tm_hour / 12 ? "PM" : "AM");
            break;
        case Built::Hours24:
            std::snprintf(text, sizeof text, szTimeFormat, hour, time.tm_min);
            break;
        case Built::Nothing:
            break;
    }
    return text;
}
#pragma GCC diagnostic pop

std::string FormatCountdown(int remaining) {
    // A remainder below zero (the clock set back under a running timer) shows as zero.
    int r = remaining < 0 ? 0 : remaining;
    char text[256];
    std::snprintf(text, sizeof text, " -%d:%02d:%02d ", r / 3600, (r % 3600) / 60, r % 60);
    return text;
}

void DrawDigitalTime(Surface& surface, const std::tm& time) {
    DrawBandText(surface, FormatTime(time), TimeBand());
}

void DrawCountdown(Surface& surface, int remaining) {
    DrawBandText(surface, FormatCountdown(remaining), DateBand());
}
