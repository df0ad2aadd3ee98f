// The program's entry: --help and --version are answered before any window
// system is touched, so they work without a display too; so do the options
// that work a running clock over the session bus.
#include <cstdio>

#include "app/command_line.h"
#include "app/control_client.h"
#include "app/startup.h"
#include "platform/qt/bus/qt_clock_link.h"
#include "platform/qt/process/qt_platform.h"

int main(int argc, char** argv) {
    const CommandLine line = ParseCommandLine(argc, argv);
    switch (line.action) {
    case CommandLineAction::Help:
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    case CommandLineAction::Version:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case CommandLineAction::Invalid:
        return RefuseCommandLine(line, stderr);
    case CommandLineAction::Control:
        // A client of the running clock: never a clock itself, nor its "already running" box.
        return RunClockClient(argc, argv, [&line](ClockLink& link) {
            return RunControlCommand(line.command, link, stdout, stderr);
        });
    case CommandLineAction::Run:
        break;
    }
    return RunOnQt(argc, argv, ZentilMain);
}
