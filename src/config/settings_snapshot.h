// A copy of chosen settings, taken when a dialog opens and written back by
// its CANCEL. The choice names sections (and keys) of the settings table
// once, so no field can be copied one way and forgotten the other.
#pragma once

#include <initializer_list>
#include <vector>

#include "config/settings.h"

struct SettingsChoice {
    const char* section;
    const char* key = nullptr;  // nullptr: every key of the section
};

class SettingsSnapshot {
public:
    explicit SettingsSnapshot(std::initializer_list<SettingsChoice> choice) : choice_(choice) {}

    // Copies the chosen fields of Settings.
    void Take();
    // Writes them back into Settings.
    void Restore() const;
    // The record as taken: only the chosen fields hold what Settings held.
    const SettingsRecord& taken() const { return taken_; }

private:
    std::vector<SettingsChoice> choice_;
    SettingsRecord taken_{};
};
