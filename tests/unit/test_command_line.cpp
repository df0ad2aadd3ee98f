// The command line: --help and --version answer, everything else is named
// as ignored and the clock starts as usual.
#include <gtest/gtest.h>

#include <vector>

#include "app/command_line.h"

namespace {

// Checks how ParseCommandLine splits arguments into an action and a list of ignored ones, then
// what the version and help texts contain. The table rows hold only the user's arguments; Parse
// puts a program name in front of its own copy, so an empty row still reaches the parser with a
// count of 1.
CommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "zentil");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

struct LineCase {
    std::vector<const char*> args;
    CommandLineAction action;
    std::vector<std::string> ignored;
};

class CommandLines : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLines, ActionAndIgnoredArguments) {
    const LineCase& c = GetParam();
    const CommandLine line = Parse(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.ignored, c.ignored);
}

// With --version ahead of --help, the action stays Version and --help joins the ignored list. Near
// misses such as --helpme do not count as options, and even an empty argument is listed.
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

TEST(CommandLineTexts, VersionAndHelpNameTheProgram) {
    EXPECT_EQ(VersionText(), "zentil 1.1.1.0\n");
    const std::string help = HelpText();
    // Searching backwards from position 0 can match only at the very start, making this a prefix
    // test.
    EXPECT_EQ(help.rfind("Usage: zentil", 0), 0u);
    EXPECT_NE(help.find("--version"), std::string::npos);
    EXPECT_EQ(help.back(), '\n');
}

}  // namespace
