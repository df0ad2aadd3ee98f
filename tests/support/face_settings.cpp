#include "support/face_settings.h"

#include <cstring>

#include "config/settings.h"

namespace {
void SetFont(LogFont& font, int height, const char* face) {
    font = LogFont{};
    font.lfHeight = height;
    font.lfWeight = 700;
    font.lfCharSet = 1;
    std::strncpy(font.lfFaceName, face, sizeof font.lfFaceName - 1);
}
}  // namespace

void SetFaceDefaults() {
    ResetSettingsToProgramStart();
    SettingsRecord& s = Settings;
    s.f12h = 0;
    s.fSecAnalog = 1;
    s.fSecDigital = 1;
    s.fAnalogTime = 1;
    s.fDigitalDate = 1;
    s.fDigitalTime = 1;
    s.nDateOrder1 = 1;
    s.nDateOrder2 = 2;
    s.nDateOrder3 = 3;
    std::strcpy(s.szDateSeparater12, "-");
    std::strcpy(s.szDateSeparater23, " ");
    s.nDateFormatYear = 0;
    s.nDateFormatMonth = 1;
    s.nDateFormatDay = 0;
    s.nDateFormatWeek = 1;
    s.nDateYearDiff = -88;
    std::strcpy(s.szDateYearInitialLetter, "H");
    s.nHandStyle = 1;
    s.nBossLength = 20;
    s.nHourLength = 50;
    s.nHourWidth = 16;
    s.nMinLength = 75;
    s.nMinWidth = 12;
    s.nSecLength = 75;
    s.nSecWidth = 0;
    s.nDialStyle = 1;
    s.nDialSize = 85;
    s.nPointSize = 8;
    s.nColorHour = 0xff0000;
    s.nColorMin = 0x0000ff;
    s.nColorPoint = 0x008000;
    s.nColorString = 0x000000;
    s.nColorBack = 0xffffff;
    SetFont(s.lf, -48, "Times New Roman");
    SetFont(s.lfDial, -32, "Arial");
}
