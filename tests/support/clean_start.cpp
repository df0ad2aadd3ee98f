#include "support/clean_start.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/clock_window.h"
#include "config/settings.h"
#include "events/tick_state.h"
#include "platform/profile.h"

void CleanStart() {
    std::filesystem::remove(SettingsFilePath());
    ResetSettingsToProgramStart();
    ResetTickState();
    hwndMain = nullptr;
}

std::string SettingsFileText() {
    std::ifstream in(SettingsFilePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteSettingsFile(const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(SettingsFilePath()).parent_path());
    std::ofstream(SettingsFilePath(), std::ios::binary) << text;
}

bool SettingsFileComplete() {
    const std::string text = SettingsFileText();
    for (const char* section : {"Window", "Timer0", "Timer4", "Alarm0", "Alarm9", "Signal", "Format", "Date",
                                "Hand", "Dial", "Color", "Font"}) {
        if (text.find("[" + std::string(section) + "]") == std::string::npos) return false;
    }
    return true;
}
