// The whole settings record compared field by field through the settings
// table, so that a test names every field a dialog failed to put back.
#pragma once

#include <string>
#include <vector>

#include "config/settings.h"

// "Section/key: expected E, got A" for every persisted field that differs.
std::vector<std::string> SettingsDifferences(const SettingsRecord& expected, const SettingsRecord& actual);
