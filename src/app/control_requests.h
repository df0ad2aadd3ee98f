// What a script may ask of the running clock, checked and carried out as
// the same change in a dialog or the menu would be: a timer started or
// stopped, an alarm switched, a dialog opened.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/control/clock_control.h"

// The most minutes a start may count down: their seconds fit the 32-bit
// remaining count, so the countdown never saturates.
constexpr std::int64_t kMaxTimerMinutes = 2147483647 / 60;

// Each refuses with InvalidArgs and says what is allowed; none changes anything.
ControlReply CheckTimerNumber(std::int64_t timer);
ControlReply CheckTimerMinutes(std::int64_t minutes);
ControlReply CheckAlarmNumber(std::int64_t alarm);
// The menu command that opens the named dialog; nothing for another name.
std::optional<int> DialogCommand(const std::string& name);
ControlReply CheckDialogName(const std::string& name);

// The program logic's side of the bus, acting on the clock window hwndMain.
class ProgramControl final : public ClockControl {
public:
    ControlReply StartTimer(std::int64_t timer, std::optional<std::int64_t> minutes) override;
    ControlReply StopTimer(std::int64_t timer) override;
    ControlReply SwitchAlarm(std::int64_t alarm, bool on) override;
    ControlReply ShowDialog(const std::string& name) override;
    ControlReply ReadStatus(ClockStatus& status) override;
};
