// The command line as a client of the running clock: the command sent over
// the link, the answer printed. Exit status 0 done, 1 no clock running (or
// none answering), 2 refused as bad arguments.
#pragma once

#include <cstdio>

#include "app/command_line.h"
#include "platform/control/clock_control.h"

int RunControlCommand(const ControlCommand& command, ClockLink& link, std::FILE* out, std::FILE* err);

// The exit status of a command line that names no valid command, after its one line on err.
int RefuseCommandLine(const CommandLine& line, std::FILE* err);
