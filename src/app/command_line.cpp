/*
 * Turns the arguments into one action plus a list of those not acted on, and supplies the texts
 * for help and version. Parsing prints nothing and does not end the program; that is left to the
 * caller.
 */
#include "app/command_line.h"

#include <string_view>

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The action can change only while it is still Run. With "--help --version" the result is
        // Help, and "--version" lands in the ignored list, as would a second "--help".
        if (line.action == CommandLineAction::Run && (arg == "--help" || arg == "-h")) {
            line.action = CommandLineAction::Help;
        } else if (line.action == CommandLineAction::Run && arg == "--version") {
            line.action = CommandLineAction::Version;
        } else {
            line.ignored.emplace_back(arg);
        }
    }
    return line;
}

std::string HelpText() {
    // ZENTIL_DATA_DIR must be a string literal, since the compiler joins it to its neighbours; the
    // same holds for ZENTIL_VERSION below.
    return "Usage: zentil [--help | --version]\n"
           "A desktop clock with timers, alarms and time signals.\n"
           "Right-click the clock (or press Shift+F10 on it) for its menu.\n"
           "\n"
           "  -h, --help  show this text and exit\n"
           "  --version   show the version and exit\n"
           "\n"
           "Qt's own options, such as -display and -platform, work as in every Qt program.\n"
           "Settings are kept in $XDG_CONFIG_HOME/zentil/Zentil.ini (~/.config/zentil/Zentil.ini).\n"
           "Sound files with a relative name are looked up in the settings folder first, then in " ZENTIL_DATA_DIR ".\n";
}

std::string VersionText() { return "zentil " ZENTIL_VERSION "\n"; }
