// The clock itself takes no arguments; as a Linux program it answers --help
// and --version, and names whatever else it was given as ignored. The
// options that work a running clock make a client of it instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class CommandLineAction { Run, Help, Version, Control, Invalid };

enum class ControlVerb { StartTimer, StopTimer, SwitchAlarm, ShowDialog, Status, Watch };

struct ControlCommand {
    ControlVerb verb = ControlVerb::Status;
    std::int64_t number = 0;               // the timer or alarm
    std::optional<std::int64_t> minutes;   // --minutes, with --start-timer
    bool on = false;                       // --alarm N on
    std::string dialog;                    // --show NAME
    bool json = false;                     // --status --json
};

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    std::vector<std::string> ignored;  // Run: every argument that is none of these
    ControlCommand command;            // Control
    std::string error;                 // Invalid: what is wrong, in one line
};

// argv[0] is the program; the first --help (or -h) or --version decides.
// Otherwise one client command, with its values checked as the clock
// checks them: a number out of range is an Invalid command line.
CommandLine ParseCommandLine(int argc, const char* const* argv);

std::string HelpText();
std::string VersionText();
