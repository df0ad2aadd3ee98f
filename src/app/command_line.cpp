/*
 * Turns the program's arguments into one CommandLine whose action tells the caller what to do: run
 * the clock, print help or version text, send a command to the running clock, or report bad
 * arguments. The parser walks the arguments once, filling in the command and noting the first
 * error, and checks only after the walk which options go together. Unknown arguments are merely
 * collected when the clock itself is to run, since they may be Qt's, but are an error beside a
 * client option.
 */
#include "app/command_line.h"

#include <charconv>
#include <string_view>

#include "app/control_requests.h"

namespace {

// The whole text must be a number: "5x" stops early and is refused, as are "+5", " 5" and a value
// too large for 64 bits. "-1" does parse, so the range is left to the caller's check.
std::optional<std::int64_t> Number(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Good for one Parse call, since the position, counters and error are members that are not reset.
// The position is a member so that Value can step over an option's value and the loop in Parse
// does not see it again.
class Parser {
public:
    Parser(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}

    CommandLine Parse() {
        for (i_ = 1; i_ < argc_; ++i_) {
            const std::string_view arg = argv_[i_];
            // The test for Run lets the first of help and version win; a later one falls through
            // to the ignored arguments.
            if (line_.action == CommandLineAction::Run && (arg == "--help" || arg == "-h")) {
                line_.action = CommandLineAction::Help;
            } else if (line_.action == CommandLineAction::Run && arg == "--version") {
                line_.action = CommandLineAction::Version;
            } else if (!ClientOption(arg)) {
                line_.ignored.emplace_back(arg);
            }
        }
        // Help and version win over a faulty client option: "--start-timer x --help" returns here
        // and its error is dropped.
        if (line_.action != CommandLineAction::Run || clientOptions_ == 0) return line_;
        // Only --minutes and --json count as client options without being verbs, so with no verb
        // it was one of these two.
        if (verbs_ == 0) Fail(line_.command.minutes ? "--minutes goes with --start-timer" : "--json goes with --status");
        if (verbs_ > 1) Fail("one command at a time");
        // Tested after the walk so that "--minutes 5 --start-timer 2" works in either order.
        if (line_.command.minutes && line_.command.verb != ControlVerb::StartTimer)
            Fail("--minutes goes with --start-timer");
        if (line_.command.json && line_.command.verb != ControlVerb::Status) Fail("--json goes with --status");
        // "--status -platform offscreen" ends here, naming "-platform", the first unknown
        // argument.
        if (!line_.ignored.empty()) Fail("unknown argument \"" + line_.ignored.front() + "\"");
        line_.action = error_.empty() ? CommandLineAction::Control : CommandLineAction::Invalid;
        line_.error = error_;
        return line_;
    }

private:
    // The value after the option; empty, and the error set, when there is none.
    std::string_view Value(std::string_view option) {
        // The next argument is taken whatever it looks like: in "--minutes --help" the value is
        // "--help", which then fails as a number.
        if (i_ + 1 < argc_) return argv_[++i_];
        Fail(std::string(option) + " needs a value");
        return {};
    }

    std::int64_t CheckedNumber(std::string_view option, ControlReply (*check)(std::int64_t)) {
        const std::string_view text = Value(option);
        const std::optional<std::int64_t> value = Number(text);
        if (!value) {
            if (!text.empty()) Fail(std::string(option) + " takes a number, not \"" + std::string(text) + "\"");
            return 0;
        }
        // A number out of range is still returned, but the error set here makes Parse end with
        // Invalid.
        if (ControlReply reply = check(*value); !reply.ok()) Fail(reply.message);
        return *value;
    }

    void Fail(std::string message) {
        // The first error is kept, so a later one that merely follows from it does not hide the
        // cause.
        if (error_.empty()) error_ = std::move(message);
    }

    void Verb(ControlVerb verb) {
        // Repeats count too: "--stop-timer 1 --stop-timer 2" makes two verbs and is refused.
        ++verbs_;
        line_.command.verb = verb;
    }

    // False means only that the option is unknown; a known option with a bad value returns true
    // and reports through error_.
    bool ClientOption(std::string_view arg) {
        ControlCommand& command = line_.command;
        if (arg == "--start-timer") {
            Verb(ControlVerb::StartTimer);
            command.number = CheckedNumber(arg, CheckTimerNumber);
        } else if (arg == "--minutes") {
            command.minutes = CheckedNumber(arg, CheckTimerMinutes);
        } else if (arg == "--stop-timer") {
            Verb(ControlVerb::StopTimer);
            command.number = CheckedNumber(arg, CheckTimerNumber);
        } else if (arg == "--alarm") {
            Verb(ControlVerb::SwitchAlarm);
            command.number = CheckedNumber(arg, CheckAlarmNumber);
            // After an error the on or off word is not read. In "--alarm x on" the "on" then lands
            // among the ignored arguments, but the complaint about "x" stands.
            const std::string_view state = error_.empty() ? Value(arg) : "";
            if (state == "on" || state == "off")
                command.on = state == "on";
            else if (error_.empty())
                Fail("--alarm N takes on or off, not \"" + std::string(state) + "\"");
        } else if (arg == "--show") {
            Verb(ControlVerb::ShowDialog);
            command.dialog = std::string(Value(arg));
            if (ControlReply reply = CheckDialogName(command.dialog); error_.empty() && !reply.ok()) Fail(reply.message);
        } else if (arg == "--status") {
            Verb(ControlVerb::Status);
        } else if (arg == "--json") {
            command.json = true;
        } else if (arg == "--watch") {
            Verb(ControlVerb::Watch);
        } else {
            return false;
        }
        ++clientOptions_;
        return true;
    }

    int argc_;
    const char* const* argv_;
    int i_ = 1;
    int verbs_ = 0;
    int clientOptions_ = 0;
    CommandLine line_;
    std::string error_;
};

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) { return Parser(argc, argv).Parse(); }

std::string HelpText() {
    // Only the limit for minutes comes from its constant. The ranges 0 to 4 and 0 to 9 are typed
    // by hand and must be changed along with the number of timers and alarms.
    return "Usage: zentil [--help | --version]\n"
           "       zentil --start-timer N [--minutes M] | --stop-timer N | --alarm N on|off\n"
           "       zentil --show timer|alarm|signal|style|color | --status [--json] | --watch\n"
           "A desktop clock with timers, alarms and time signals.\n"
           "Right-click the clock (or press Shift+F10 on it) for its menu.\n"
           "\n"
           "  -h, --help            show this text and exit\n"
           "  --version             show the version and exit\n"
           "\n"
           "These work the running clock over the session bus (org.zentil.Zentil):\n"
           "  --start-timer N       start timer N (0 to 4), as START in the Timer dialog\n"
           "  --minutes M           with --start-timer: store M minutes first (0 to " +
           std::to_string(kMaxTimerMinutes) +
           ")\n"
           "  --stop-timer N        stop timer N\n"
           "  --alarm N on|off      switch alarm N (0 to 9) on or off\n"
           "  --show NAME           open the Timer, Alarm, Signal, Style or Color dialog\n"
           "  --status              the running timers and the next alarm, a line each\n"
           "  --status --json       the whole state as one JSON line, for a panel bar\n"
           "  --watch               that JSON line at once and again at each change\n"
           "Exit status: 0 done, 1 no clock running, 2 bad arguments.\n"
           "\n"
           "Qt's own options, such as -display and -platform, work as in every Qt program.\n"
           "Settings are kept in $XDG_CONFIG_HOME/zentil/Zentil.ini (~/.config/zentil/Zentil.ini).\n"
           "Sound files with a relative name are looked up in the settings folder first, then in " ZENTIL_DATA_DIR ".\n";
}

// ZENTIL_VERSION has to be a string literal, as the compiler joins it to its neighbours.
std::string VersionText() { return "zentil " ZENTIL_VERSION "\n"; }
