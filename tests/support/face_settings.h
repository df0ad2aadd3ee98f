// The documented defaults of the fields the clock face reads, for tests that
// draw the face without loading a settings file.
#pragma once

void SetFaceDefaults();
