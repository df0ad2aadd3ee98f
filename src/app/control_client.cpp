#include "app/control_client.h"

#include <ctime>
#include <string>

#include "app/status_text.h"

namespace {

int Answer(const ControlReply& reply, std::FILE* err) {
    if (reply.ok()) return 0;
    std::fprintf(err, "zentil: %s\n", reply.message.c_str());
    return reply.refusal == ControlRefusal::InvalidArgs ? 2 : 1;
}

int PrintStatus(ClockLink& link, bool json, std::FILE* out, std::FILE* err) {
    ClockStatus status;
    if (const ControlReply reply = link.ReadStatus(status); !reply.ok()) return Answer(reply, err);
    const std::time_t now = std::time(nullptr);
    const std::string text = json ? StatusJson(status, now) + "\n" : StatusLines(status, now);
    std::fputs(text.c_str(), out);
    return 0;
}

int Watch(ClockLink& link, std::FILE* out, std::FILE* err) {
    ClockStatus first;
    if (const ControlReply reply = link.ReadStatus(first); !reply.ok()) return Answer(reply, err);
    std::string last;
    link.Watch([&](const ClockStatus& status) {
        // A line only when it says something new: a change of the state
        // that leaves it alike (the announcement of a start the line shows
        // already), or a second's wake-up early, prints nothing.
        const std::string line = StatusJson(status, std::time(nullptr));
        if (line != last) {
            std::fputs((line + "\n").c_str(), out);
            std::fflush(out);
            last = line;
        }
        return ShowsCountdown(status);
    });
    // The clock ended: a bar shows nothing, and may start the watch again.
    std::fputs("{\"text\":\"\",\"tooltip\":\"Zentil is not running\",\"class\":\"stopped\"}\n", out);
    std::fputs("zentil: the clock has ended\n", err);
    return 1;
}

}  // namespace

int RunControlCommand(const ControlCommand& command, ClockLink& link, std::FILE* out, std::FILE* err) {
    switch (command.verb) {
    case ControlVerb::StartTimer: return Answer(link.StartTimer(command.number, command.minutes), err);
    case ControlVerb::StopTimer: return Answer(link.StopTimer(command.number), err);
    case ControlVerb::SwitchAlarm: return Answer(link.SwitchAlarm(command.number, command.on), err);
    case ControlVerb::ShowDialog: return Answer(link.ShowDialog(command.dialog), err);
    case ControlVerb::Status: return PrintStatus(link, command.json, out, err);
    case ControlVerb::Watch: return Watch(link, out, err);
    }
    return 2;
}

int RefuseCommandLine(const CommandLine& line, std::FILE* err) {
    std::fprintf(err, "zentil: %s (see zentil --help)\n", line.error.c_str());
    return 2;
}
