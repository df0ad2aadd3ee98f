// The clock takes no arguments; as a Linux program it still answers --help
// and --version, and names whatever else it was given as ignored.
#pragma once

#include <string>
#include <vector>

enum class CommandLineAction { Run, Help, Version };

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    std::vector<std::string> ignored;  // every argument that is neither
};

// argv[0] is the program; the first --help (or -h) or --version decides.
CommandLine ParseCommandLine(int argc, const char* const* argv);

std::string HelpText();
std::string VersionText();
