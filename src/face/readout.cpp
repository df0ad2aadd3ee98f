#include "face/readout.h"

#include <cstdio>

#include "config/settings.h"
#include "events/tick_state.h"
#include "face/date_line.h"
#include "face/digital.h"

namespace {
// The countdown is drawn with a blank on either side, to clear its band.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string HandsTime(const std::tm& time) {
    char text[16];
    if (Settings.fSecAnalog != 0)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.tm_hour, time.tm_min, time.tm_sec);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", time.tm_hour, time.tm_min);
    return text;
}
}  // namespace

std::string ClockReadout(const std::tm& time) {
    std::string lines;
    // The same choice as the full paint's: the shown timer's countdown replaces the date.
    if (Settings.fDigitalDate != 0) {
        if (fTimerRunning[nTimerShown] == 0) {
            char date[256];
            FormatDate(date, time);
            lines += std::string(date) + '\n';
        } else {
            lines += "Timer " + std::to_string(nTimerShown) + ": " +
                     Trimmed(FormatCountdown(nTimerRemain[nTimerShown])) + '\n';
        }
    }
    if (Settings.fDigitalTime != 0)
        lines += FormatTime(time) + '\n';
    else if (Settings.fAnalogTime != 0)
        lines += HandsTime(time) + '\n';
    return lines;
}
