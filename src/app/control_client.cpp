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
    bool seen = false;
    link.Watch([&](const ClockStatus& status) {
        seen = true;
        std::fputs((StatusJson(status, std::time(nullptr)) + "\n").c_str(), out);
        std::fflush(out);
        return ShowsCountdown(status);
    });
    // The clock ended (or never answered): a bar shows nothing, and may start the watch again.
    if (seen) std::fputs("{\"text\":\"\",\"tooltip\":\"Zentil is not running\",\"class\":\"stopped\"}\n", out);
    std::fputs("zentil: no clock is running\n", err);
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
