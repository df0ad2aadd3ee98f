// A program start from nothing: no settings file, every setting and the
// tick's state as at program start, no clock window.
#pragma once

#include <string>

void CleanStart();

// The settings file's bytes; empty when there is none.
std::string SettingsFileText();
void WriteSettingsFile(const std::string& text);
// True when the file holds every section the program saves.
bool SettingsFileComplete();
