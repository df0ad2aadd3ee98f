// The command line: --help and --version answer, the options that work a
// running clock make a client (checked as the clock checks them), everything
// else is named as ignored and the clock starts as usual.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/command_line.h"

namespace {

// Builds the argument array a real start would hand over: the program's name in slot 0, then the
// case's arguments. The vector is taken by value, so the insertion leaves the case's own list
// alone. No null pointer follows the last argument, so the count is the parser's only sign of the
// end: for {"--status", "extra"} it is 3.
CommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "zentil");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

struct LineCase {
    std::vector<const char*> args;
    CommandLineAction action;
    // Expected in the order given on the line; the comparison is of whole vectors, so a missing,
    // extra or reordered entry fails.
    std::vector<std::string> ignored;
};

class CommandLines : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLines, ActionAndIgnoredArguments) {
    const LineCase& c = GetParam();
    const CommandLine line = Parse(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.ignored, c.ignored);
}

// The first recognised option decides the action, and a later one is listed as ignored: --version
// --help answers the version. Options match as whole words, so --helpme and -version are ignored
// like any stray word. An empty argument is kept as an ignored one rather than dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLines,
    testing::Values(LineCase{{}, CommandLineAction::Run, {}},
                    LineCase{{"--help"}, CommandLineAction::Help, {}},
                    LineCase{{"-h"}, CommandLineAction::Help, {}},
                    LineCase{{"--version"}, CommandLineAction::Version, {}},
                    LineCase{{"--version", "--help"}, CommandLineAction::Version, {"--help"}},
                    LineCase{{"clock.ini", "--verbose"}, CommandLineAction::Run, {"clock.ini", "--verbose"}},
                    LineCase{{"--helpme", "-version"}, CommandLineAction::Run, {"--helpme", "-version"}},
                    LineCase{{""}, CommandLineAction::Run, {""}}));

// The full command expected from one line. Fields the verb has no use for are compared too, so a
// value that strays into them fails: --status must leave number 0, dialog empty and on false.
struct ControlCase {
    std::vector<const char*> args;
    ControlVerb verb;
    std::int64_t number;
    // Empty when --minutes was not given, which differs from 0: a plain --start-timer 2 expects no
    // value, while --minutes 0 expects a 0 that was asked for.
    std::optional<std::int64_t> minutes;
    bool on;
    std::string dialog;
    bool json;
};

class ControlLines : public testing::TestWithParam<ControlCase> {};

TEST_P(ControlLines, OneCommandWithItsValues) {
    const ControlCase& c = GetParam();
    const CommandLine line = Parse(c.args);
    // Stops the case here if the line was refused, and shows the parser's reason, as the command's
    // fields below mean something for a Control line alone.
    ASSERT_EQ(line.action, CommandLineAction::Control) << line.error;
    EXPECT_EQ(line.command.verb, c.verb);
    EXPECT_EQ(line.command.number, c.number);
    EXPECT_EQ(line.command.minutes, c.minutes);
    EXPECT_EQ(line.command.on, c.on);
    EXPECT_EQ(line.command.dialog, c.dialog);
    EXPECT_EQ(line.command.json, c.json);
}

// Modifiers may stand before or after their command, as --minutes and --json show. The largest
// count accepted is 35791394: times 60 plus 1 it makes 2147483641 seconds, which still fits a
// signed 32-bit integer, while one minute more would not. Timers 0 and 4 and alarms 0 and 9 are
// the ends of their ranges.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlLines,
    testing::Values(ControlCase{{"--start-timer", "2"}, ControlVerb::StartTimer, 2, {}, false, "", false},
                    ControlCase{{"--start-timer", "0", "--minutes", "0"}, ControlVerb::StartTimer, 0, 0, false, "", false},
                    ControlCase{{"--minutes", "35791394", "--start-timer", "4"}, ControlVerb::StartTimer, 4, 35791394,
                                false, "", false},
                    ControlCase{{"--stop-timer", "4"}, ControlVerb::StopTimer, 4, {}, false, "", false},
                    ControlCase{{"--alarm", "9", "on"}, ControlVerb::SwitchAlarm, 9, {}, true, "", false},
                    ControlCase{{"--alarm", "0", "off"}, ControlVerb::SwitchAlarm, 0, {}, false, "", false},
                    ControlCase{{"--show", "color"}, ControlVerb::ShowDialog, 0, {}, false, "color", false},
                    ControlCase{{"--status"}, ControlVerb::Status, 0, {}, false, "", false},
                    ControlCase{{"--json", "--status"}, ControlVerb::Status, 0, {}, false, "", true},
                    ControlCase{{"--watch"}, ControlVerb::Watch, 0, {}, false, "", false}));

struct BadCase {
    std::vector<const char*> args;
    const char* said;  // part of the one line
};

class BadControlLines : public testing::TestWithParam<BadCase> {};

TEST_P(BadControlLines, RefusedWithOneLineAndNoClock) {
    const BadCase& c = GetParam();
    const CommandLine line = Parse(c.args);
    EXPECT_EQ(line.action, CommandLineAction::Invalid);
    EXPECT_NE(line.error.find(c.said), std::string::npos) << line.error;
    // The error carries no newline, not even at its end; whoever prints it has to add one.
    EXPECT_EQ(line.error.find('\n'), std::string::npos);
}

// Values just past each bound get the message with the range, while text that is no whole number
// gets "takes a number". The 20-digit value is beyond 64 bits and must be refused rather than
// wrapped into range. -1 and -3 are read as values, not as options. Once a command is given, a
// stray word such as "extra" makes the line invalid, whereas without one it would merely be
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadControlLines,
    testing::Values(BadCase{{"--start-timer"}, "needs a value"},
                    BadCase{{"--start-timer", "5"}, "timers are 0 to 4"},
                    BadCase{{"--start-timer", "-1"}, "timers are 0 to 4"},
                    BadCase{{"--start-timer", "two"}, "takes a number"},
                    BadCase{{"--start-timer", "1x"}, "takes a number"},
                    BadCase{{"--start-timer", "99999999999999999999"}, "takes a number"},
                    BadCase{{"--start-timer", "1", "--minutes", "35791395"}, "0 to 35791394"},
                    BadCase{{"--start-timer", "1", "--minutes", "-3"}, "0 to 35791394"},
                    BadCase{{"--minutes", "3"}, "--minutes goes with --start-timer"},
                    BadCase{{"--stop-timer", "1", "--minutes", "3"}, "--minutes goes with --start-timer"},
                    BadCase{{"--alarm", "10", "on"}, "alarms are 0 to 9"},
                    BadCase{{"--alarm", "1"}, "needs a value"},
                    BadCase{{"--alarm", "1", "yes"}, "on or off"},
                    BadCase{{"--show", "about"}, "no dialog \"about\""},
                    BadCase{{"--show"}, "needs a value"},
                    BadCase{{"--json"}, "--json goes with --status"},
                    BadCase{{"--watch", "--json"}, "--json goes with --status"},
                    BadCase{{"--status", "--watch"}, "one command at a time"},
                    BadCase{{"--status", "extra"}, "unknown argument \"extra\""}));

TEST(CommandLineTexts, VersionAndHelpNameTheProgram) {
    EXPECT_EQ(VersionText(), "zentil 1.1.1.0\n");
    const std::string help = HelpText();
    // Searching backwards from position 0 can match at the very start alone, so this checks that
    // the help begins with the usage line.
    EXPECT_EQ(help.rfind("Usage: zentil", 0), 0u);
    // Each text must appear unbroken, so rewording the help or wrapping a line inside one of them
    // fails here.
    for (const char* option : {"--version", "--start-timer N [--minutes M]", "--stop-timer N", "--alarm N on|off",
                               "--show NAME", "--status --json", "--watch", "org.zentil.Zentil", "Exit status"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_EQ(help.back(), '\n');
}

}  // namespace
