// Starts the program on Qt: the application object, the program's icon, the
// Qt services installed for the program logic, then the program itself.
#pragma once

// The program itself, run with the Qt services installed.
using ProgramMain = int (*)(int argc, char** argv);

// Returns the program's exit code. Without any display to open, or when Qt's
// platform cannot start, it says so in one line on standard error and ends
// with 1 instead of letting Qt abort.
int RunOnQt(int argc, char** argv, ProgramMain program);
