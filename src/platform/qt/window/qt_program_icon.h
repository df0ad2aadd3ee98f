// The program's icon, from its pixels built into the program.
#pragma once

#include <QIcon>
#include <QImage>

// The image of one size (16, 32 or 48 pixels); null for any other.
QImage ProgramIconImage(int size);

// All sizes in one icon, for the windows and the task bar.
QIcon ProgramIcon();
