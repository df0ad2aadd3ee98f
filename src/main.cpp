// The program's entry: --help and --version are answered before any window
// system is touched, so they work without a display too.
#include <cstdio>

#include "app/command_line.h"
#include "app/startup.h"
#include "platform/qt/process/qt_platform.h"

int main(int argc, char** argv) {
    switch (ParseCommandLine(argc, argv).action) {
    case CommandLineAction::Help:
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    case CommandLineAction::Version:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case CommandLineAction::Run:
        break;
    }
    return RunOnQt(argc, argv, ZentilMain);
}
