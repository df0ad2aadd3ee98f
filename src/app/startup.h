// The program's start-up: the single-instance guard, the clock window, its
// timer, the first time sample, the tray icon, and the message loop.
#pragma once

// Runs on the installed platform. argv holds what is left after the window
// system took its own options. Returns the exit code: 0 on every path.
int ZentilMain(int argc, char** argv);
