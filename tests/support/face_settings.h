// Every default of a missing settings file, but no alarm, timer or signal set
// up: the face draws as shipped, and each event test sets up only its own.
#pragma once

void SetFaceDefaults();
