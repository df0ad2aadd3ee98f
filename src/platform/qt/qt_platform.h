// Starts the program on Qt: the application object, the program's icon, the
// Qt services installed for the program logic, then start-up itself.
#pragma once

// Returns the exit code. Without any display to open it says so on standard
// error and returns 1 instead of letting Qt abort.
int RunOnQt(int argc, char** argv);
