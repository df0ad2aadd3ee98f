// The running clock's state and the requests a script makes of it, as plain
// data: the program logic serves them (ClockControl), the window system
// carries them over the session bus, and the command line is a client of
// the same interface (ClockLink).
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TimerStatus {
    bool running = false;
    std::int64_t end = 0;         // seconds since 1970 at which it rings, while running
    std::int32_t remaining = 0;   // seconds left at the clock's latest sample, while running
    std::int32_t minutes = 0;     // what START counts down from
    std::string message;
    bool operator==(const TimerStatus&) const = default;
};

struct AlarmStatus {
    bool on = false;
    std::int32_t hour = 0, minute = 0;
    std::array<bool, 7> weekdays{};  // Sunday first
    std::string message;
    bool operator==(const AlarmStatus&) const = default;
};

// The alarm that rings next, when any will.
struct NextAlarm {
    int alarm = 0;
    std::int64_t at = 0;  // seconds since 1970 of its second 0
    bool operator==(const NextAlarm&) const = default;
};

struct SignalStatus {
    bool hour = false;        // the full-hour signal
    bool hourRepeat = false;  // as many strokes as the hour
    bool halfHour = false;
    std::int32_t interval = 0;  // the Signal dialog's interval
    bool operator==(const SignalStatus&) const = default;
};

struct ClockStatus {
    std::vector<TimerStatus> timers;  // five
    std::vector<AlarmStatus> alarms;  // ten
    std::optional<NextAlarm> nextAlarm;
    SignalStatus timeSignals;
    int shownTimer = 0;  // the timer whose countdown the date line shows
    bool operator==(const ClockStatus&) const = default;
};

// A request refused, and why: the error's name on the bus and one line for a person.
enum class ControlRefusal { None, InvalidArgs, NotRunning, Failed };
struct ControlReply {
    ControlRefusal refusal = ControlRefusal::None;
    std::string message;
    bool ok() const { return refusal == ControlRefusal::None; }
};

class ClockControl {
public:
    virtual ~ClockControl() = default;
    // As START in the Timer dialog on that timer; with minutes, they are
    // stored first, as typed into its minutes box.
    virtual ControlReply StartTimer(std::int64_t timer, std::optional<std::int64_t> minutes) = 0;
    virtual ControlReply StopTimer(std::int64_t timer) = 0;
    virtual ControlReply SwitchAlarm(std::int64_t alarm, bool on) = 0;
    // "timer", "alarm", "signal", "style" or "color": as the menu opens it.
    virtual ControlReply ShowDialog(const std::string& name) = 0;
    virtual ControlReply ReadStatus(ClockStatus& status) = 0;
};

// A client's way to the running clock.
class ClockLink : public ClockControl {
public:
    // Calls onStatus with the clock's state now and again at each change it
    // announces; when onStatus returns true it is called again with the same
    // state at the next whole second (a countdown). Returns when the clock
    // goes away or never was there.
    virtual void Watch(const std::function<bool(const ClockStatus&)>& onStatus) = 0;
};

