// Loading and saving the settings record: defaults, load rules, encodings,
// key orders, the background snap, and damaged files.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <functional>

#include "config/settings.h"
#include "config/settings_file.h"
#include "platform/profile/profile.h"
#include "support/file_bytes.h"
#include "support/scripted_platform.h"
#include "support/settings_folder.h"

namespace {
// Checks the path between the global Settings record and the settings file in both directions. A
// test prepares the file's text or the record, calls the load or save functions, and compares the
// other side; a scripted window supplies the rectangle and the display's nearest colour. Settings
// outlives each test, so the fixture resets it at the start. Tests that save and then load reset
// it in between as well, or values left in memory would pass for loaded ones.
LRESULT Ignore(Window&, unsigned, WPARAM, LPARAM) { return 0; }

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override { ResetSettingsToProgramStart(); }

    TestSettingsFolder folder;
    ScriptedPlatform platform;
    // Built from platform.desktop, so it must stay declared after platform: members are
    // constructed in this order and destroyed in reverse.
    ScriptedWindow window{platform.desktop, Ignore};
};

std::string Golden(const char* name) { return ReadFileBytes(std::filesystem::path(ZENTIL_TEST_DATA) / name); }

std::int32_t FileInt(const char* section, const char* key) {
    // 12345 is a value that no test here stores, so getting it back means that the key is not in
    // the file.
    return GetPrivateProfileInt(section, key, 12345, kSettingsFileName);
}

// The raw line of a key as saved, e.g. "fRoundWindow=5".
bool HasLine(const std::string& file, const std::string& line) {
    // The newlines on both sides force a match of the whole line: fTopMost=1 is not found in
    // fTopMost=10. The one put in front of the file lets its first line match too.
    return ("\n" + file).find("\n" + line + "\n") != std::string::npos;
}

bool HasLinesInOrder(const std::string& file, const std::vector<std::string>& lines) {
    const std::string text = "\n" + file;
    std::size_t at = 0;
    for (const std::string& line : lines) {
        at = text.find("\n" + line + "\n", at);
        if (at == std::string::npos) return false;
        // Moves to the newline that ends the matched line, because the same newline must open the
        // next match. In "\na\nb\n" the line a is found at 0 and the search goes on from 2, so b
        // is found even though it follows directly.
        at += line.size() + 1;
    }
    return true;
}
}  // namespace

TEST_F(SettingsFile, MissingFileGivesEveryDefaultAndLeavesOnlyTheBackground) {
    Settings.nIconDisplay = 2;  // not LoadSettings' field
    LoadSettings(window);
    const SettingsRecord& s = Settings;
    EXPECT_EQ(s.xWindowOrg, -1);
    EXPECT_EQ(s.yWindowOrg, -1);
    EXPECT_EQ(s.xWindowSize, 85);
    EXPECT_EQ(s.yWindowSize, 120);
    EXPECT_EQ(s.fRoundWindow, 0);
    for (const TimerSlot& t : s.aTimer) {
        EXPECT_EQ(t.nTimerMin, 1);
        EXPECT_STREQ(t.szTimerFile, "Pi.wav");
        EXPECT_STREQ(t.szTimerMessage, "");
    }
    for (const AlarmSlot& a : s.aAlarm) {
        EXPECT_EQ(a.fAlarm, 0);
        EXPECT_EQ(a.nAlarmHour, 0);
        EXPECT_EQ(a.nAlarmMin, 0);
        for (std::int32_t day : {a.fAlarmSu, a.fAlarmMo, a.fAlarmTu, a.fAlarmWe, a.fAlarmTh, a.fAlarmFr, a.fAlarmSa})
            EXPECT_EQ(day, 1);
        EXPECT_STREQ(a.szAlarmFile, "Pi.wav");
        EXPECT_STREQ(a.szAlarmMessage, "");
    }
    EXPECT_EQ(s.fSignal00, 1);
    EXPECT_EQ(s.fSignal00Repeat, 1);
    EXPECT_EQ(s.nSignal00Interval, 1);
    EXPECT_EQ(s.fSignal30, 1);
    EXPECT_STREQ(s.szSignal00File, "Kaan.wav");
    EXPECT_STREQ(s.szSignal30File, "Kaan.wav");
    EXPECT_EQ(s.f12h, 0);
    EXPECT_EQ(s.fSecAnalog, 1);
    EXPECT_EQ(s.fSecDigital, 1);
    EXPECT_EQ(s.nWindowMove, 1);
    EXPECT_EQ(s.fTopMost, 1);
    EXPECT_EQ(s.fAnalogTime, 1);
    EXPECT_EQ(s.fDigitalDate, 1);
    EXPECT_EQ(s.fDigitalTime, 1);
    // Still the value set before the load, which shows that LoadSettings left the field alone.
    EXPECT_EQ(s.nIconDisplay, 2);
    EXPECT_EQ(s.nDateOrder1, 1);
    EXPECT_EQ(s.nDateOrder2, 2);
    EXPECT_EQ(s.nDateOrder3, 3);
    EXPECT_STREQ(s.szDateSeparater12, "-");
    EXPECT_STREQ(s.szDateSeparater23, " ");
    EXPECT_EQ(s.nDateFormatYear, 0);
    EXPECT_EQ(s.nDateFormatMonth, 1);
    EXPECT_EQ(s.nDateFormatDay, 0);
    EXPECT_EQ(s.nDateFormatWeek, 1);
    EXPECT_EQ(s.nDateYearDiff, -88);
    EXPECT_STREQ(s.szDateYearInitialLetter, "H");
    EXPECT_EQ(s.nHandStyle, 1);
    EXPECT_EQ(s.nBossLength, 20);
    EXPECT_EQ(s.nHourLength, 50);
    EXPECT_EQ(s.nHourWidth, 16);
    EXPECT_EQ(s.nMinLength, 75);
    EXPECT_EQ(s.nMinWidth, 12);
    EXPECT_EQ(s.nSecLength, 75);
    EXPECT_EQ(s.nSecWidth, 0);
    EXPECT_EQ(s.nDialStyle, 1);
    EXPECT_EQ(s.nDialSize, 85);
    EXPECT_EQ(s.nPointSize, 8);
    EXPECT_EQ(s.nColorHour, 0xff0000u);
    EXPECT_EQ(s.nColorMin, 0x0000ffu);
    EXPECT_EQ(s.nColorPoint, 0x008000u);
    EXPECT_EQ(s.nColorString, 0x000000u);
    EXPECT_EQ(s.nColorBack, 0xffffffu);
    for (const LogFont* font : {&s.lf, &s.lfDial}) {
        EXPECT_EQ(font->lfWeight, 700);
        EXPECT_EQ(font->lfItalic, 0);
        EXPECT_EQ(font->lfCharSet, 1);
        // The OR of these fields is zero only if each of them is zero.
        EXPECT_EQ(font->lfWidth | font->lfEscapement | font->lfOrientation, 0);
        EXPECT_EQ(font->lfUnderline | font->lfStrikeOut | font->lfOutPrecision | font->lfClipPrecision |
                      font->lfQuality | font->lfPitchAndFamily,
                  0);
    }
    EXPECT_EQ(s.lf.lfHeight, -48);
    EXPECT_STREQ(s.lf.lfFaceName, "Times New Roman");
    EXPECT_EQ(s.lfDial.lfHeight, -32);
    EXPECT_STREQ(s.lfDial.lfFaceName, "Arial");

    // A load writes the background colour back at once, even into a file that did not exist. The
    // other defaults stay in memory until a save.
    EXPECT_EQ(folder.Read(), "[Color]\nnColorBack=0xffffff\n");
}

TEST_F(SettingsFile, ApplyDefaultSettingsMatchesALoadFromNoFile) {
    LoadSettings(window);
    const SettingsRecord loaded = Settings;
    ResetSettingsToProgramStart();
    const std::string fileBefore = folder.Read();
    ApplyDefaultSettings();
    // Compares the whole record, including the bytes behind the end of each text. Both paths
    // therefore start from the same reset record.
    EXPECT_EQ(std::memcmp(&loaded, &Settings, sizeof Settings), 0);
    EXPECT_EQ(folder.Read(), fileBefore);
}

// The load has already created the file with [Color] in it, so this save adds to existing content.
// The test after it saves with no file present, hence a golden file of its own.
TEST_F(SettingsFile, SaveAfterLoadOfDefaultsMatchesTheGoldenFile) {
    LoadSettings(window);
    SaveSettings();
    EXPECT_EQ(folder.Read(), Golden("settings_defaults.ini"));
}

TEST_F(SettingsFile, SaveIntoAnEmptyFileWritesSectionsInSaveOrder) {
    ApplyDefaultSettings();
    SaveSettings();
    EXPECT_EQ(folder.Read(), Golden("settings_save_order.ini"));
}

TEST_F(SettingsFile, EncodingsOnSave) {
    ApplyDefaultSettings();
    Settings.fTopMost = 5;
    Settings.aAlarm[3].fAlarmWe = -2;
    Settings.fRoundWindow = 5;
    Settings.nWindowMove = 2;
    Settings.nIconDisplay = 5;
    Settings.nDateYearDiff = -88;
    Settings.lf.lfHeight = -48;
    Settings.lfDial.lfItalic = 7;
    Settings.nColorHour = 0x123;
    Settings.nColorMin = 0x12345678;
    std::strcpy(Settings.szDateSeparater12, "");
    std::strcpy(Settings.szDateSeparater23, " / ");
    std::strcpy(Settings.szDateYearInitialLetter, "R ");
    std::strcpy(Settings.aTimer[2].szTimerMessage, " tea ");
    SaveSettings();
    const std::string file = folder.Read();
    // Flags are saved as 0 or 1, so 5 and -2 both become 1, while fRoundWindow keeps its 5 despite
    // the f in its name. Colours are padded to six hex digits but not cut to them. The separators
    // are saved in quotes, which keeps an empty text or end blanks; the other texts are saved bare
    // and lose their end blanks at the next load.
    for (const char* line : {"fTopMost=1", "fAlarmWe=1", "fRoundWindow=5", "nWindowMove=2", "nIconDisplay=5",
                             "nDateYearDiff=-88", "lf.lfHeight=-48", "lfDial.lfItalic=1", "nColorHour=0x000123",
                             "nColorMin=0x12345678", "szDateSeparater12=\"\"", "szDateSeparater23=\" / \"",
                             "szDateYearInitialLetter=R ", "szTimerMessage= tea "})
        EXPECT_TRUE(HasLine(file, line)) << line;

    ResetSettingsToProgramStart();
    LoadSettings(window);
    EXPECT_STREQ(Settings.szDateSeparater12, "");
    EXPECT_STREQ(Settings.szDateSeparater23, " / ");
    EXPECT_STREQ(Settings.szDateYearInitialLetter, "R");  // an unquoted text loses its end blanks
    EXPECT_STREQ(Settings.aTimer[2].szTimerMessage, "tea");
    EXPECT_EQ(Settings.nDateYearDiff, -88);
    EXPECT_EQ(Settings.nColorMin, 0x12345678u);
}

struct LoadRuleCase {
    const char* name;
    const char* section;
    const char* key;
    const char* stored;
    // A function rather than a value, because the table is built before the load runs. The 64-bit
    // result holds signed fields and unsigned colours alike without changing their value.
    std::function<std::int64_t()> field;
    std::int64_t expected;
};

class LoadRules : public ::testing::TestWithParam<LoadRuleCase> {};

// The parameterised class does not derive from the SettingsFile fixture, so the folder, platform,
// window and reset are set up here, before the file is written and loaded.
TEST_P(LoadRules, StoreTheValueAsTheFieldsRuleSays) {
    const LoadRuleCase& c = GetParam();
    TestSettingsFolder folder;
    ScriptedPlatform platform;
    ScriptedWindow window{platform.desktop, Ignore};
    ResetSettingsToProgramStart();
    folder.Write(std::string("[") + c.section + "]\n" + c.key + "=" + c.stored + "\n");
    LoadSettings(window);
    EXPECT_EQ(c.field(), c.expected);
}

// Several inputs are chosen so that a plausible mistake shows. An italic of 256 cut to 8 bits
// would read 0, not 1. 4294967297 is 2^32 + 1 and would wrap to 1, which is also the timer's
// default. A height of 99999999999 first stops at INT32_MAX and is then negated, while INT32_MIN
// is already negative and must not be negated, since its positive value does not fit. An empty
// number gives the default, but text that is no number gives 0.
INSTANTIATE_TEST_SUITE_P(
    Settings, LoadRules,
    ::testing::Values(
        LoadRuleCase{"FlagFiveReadsOne", "Format", "fTopMost", "5", [] { return Settings.fTopMost; }, 1},
        LoadRuleCase{"NegativeFlagReadsOne", "Alarm4", "fAlarmSa", "-3", [] { return Settings.aAlarm[4].fAlarmSa; },
                     1},
        LoadRuleCase{"FlagZero", "Signal", "fSignal30", "0", [] { return Settings.fSignal30; }, 0},
        LoadRuleCase{"RoundWindowStaysFive", "Window", "fRoundWindow", "5", [] { return Settings.fRoundWindow; }, 5},
        LoadRuleCase{"WindowMoveStaysFive", "Format", "nWindowMove", "5", [] { return Settings.nWindowMove; }, 5},
        LoadRuleCase{"HeightBecomesNegative", "Font", "lf.lfHeight", "48", [] { return Settings.lf.lfHeight; }, -48},
        LoadRuleCase{"HeightZeroStays", "Font", "lfDial.lfHeight", "0", [] { return Settings.lfDial.lfHeight; }, 0},
        LoadRuleCase{"NegativeHeightStays", "Font", "lf.lfHeight", "-20", [] { return Settings.lf.lfHeight; }, -20},
        LoadRuleCase{"HeightMinStaysMin", "Font", "lf.lfHeight", "-2147483648", [] { return Settings.lf.lfHeight; },
                     INT32_MIN},
        LoadRuleCase{"HeightOverflowSaturatesThenNegates", "Font", "lf.lfHeight", "99999999999",
                     [] { return Settings.lf.lfHeight; }, -INT32_MAX},
        LoadRuleCase{"ItalicFiveReadsOne", "Font", "lfDial.lfItalic", "5", [] { return Settings.lfDial.lfItalic; }, 1},
        LoadRuleCase{"ItalicIsNotCutTo8Bits", "Font", "lf.lfItalic", "256", [] { return Settings.lf.lfItalic; }, 1},
        LoadRuleCase{"AlarmHourThirtyStays", "Alarm9", "nAlarmHour", "30", [] { return Settings.aAlarm[9].nAlarmHour; },
                     30},
        LoadRuleCase{"TimerOverflowSaturates", "Timer2", "nTimerMin", "4294967297",
                     [] { return Settings.aTimer[2].nTimerMin; }, INT32_MAX},
        LoadRuleCase{"ColourReadAsHex", "Color", "nColorPoint", "0x00a0b0", [] { return Settings.nColorPoint; },
                     0xa0b0},
        LoadRuleCase{"ColourReadAsDecimal", "Color", "nColorString", "255", [] { return Settings.nColorString; },
                     255},
        LoadRuleCase{"KeyInAnotherCase", "dATE", "NDATEYEARDIFF", "-12", [] { return Settings.nDateYearDiff; }, -12},
        LoadRuleCase{"EmptyNumberGivesDefault", "Hand", "nMinLength", "", [] { return Settings.nMinLength; }, 75},
        LoadRuleCase{"GarbageNumberReadsZero", "Hand", "nHourLength", "long", [] { return Settings.nHourLength; }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Each buffer keeps one byte for the terminator, so the texts end at 7, 31 and 255 characters. The
// quotes go before the cut: the separator keeps seven digits, not a quote and six.
TEST_F(SettingsFile, TextsAreCutToTheirBuffers) {
    folder.Write("[Date]\nszDateSeparater12=\"12345678\"\nszDateYearInitialLetter=ABCDEFGHIJ\n"
                 "[Font]\nlf.lfFaceName=" + std::string(40, 'F') + "\n[Alarm0]\nszAlarmMessage=" +
                 std::string(300, 'm') + "\n");
    LoadSettings(window);
    EXPECT_STREQ(Settings.szDateSeparater12, "1234567");
    EXPECT_STREQ(Settings.szDateYearInitialLetter, "ABCDEFG");
    EXPECT_EQ(std::string(Settings.lf.lfFaceName), std::string(31, 'F'));
    EXPECT_EQ(std::string(Settings.aAlarm[0].szAlarmMessage), std::string(255, 'm'));
}

// Each flag is loaded on its own; no rule across the three turns one back on when all are 0.
TEST_F(SettingsFile, AllComponentsOffIsAcceptedAsRead) {
    folder.Write("[Format]\nfAnalogTime=0\nfDigitalDate=0\nfDigitalTime=0\n");
    LoadSettings(window);
    EXPECT_EQ(Settings.fAnalogTime, 0);
    EXPECT_EQ(Settings.fDigitalDate, 0);
    EXPECT_EQ(Settings.fDigitalTime, 0);
}

TEST_F(SettingsFile, IconDisplayIsReadOnlyAtStartUp) {
    folder.Write("[Format]\nnIconDisplay=5\n");
    Settings.nIconDisplay = 1;
    LoadSettings(window);
    EXPECT_EQ(Settings.nIconDisplay, 1);
    // ReadIconDisplay both returns the value and stores it in the record, so the field changes
    // only after this call.
    EXPECT_EQ(ReadIconDisplay(), 5);
    EXPECT_EQ(Settings.nIconDisplay, 5);
}

TEST_F(SettingsFile, IconDisplayWithoutAFileIsZeroAndCreatesNothing) {
    Settings.nIconDisplay = 2;
    // Without a file the result is 0 and replaces the 2 set above. Unlike LoadSettings, this read
    // writes nothing back.
    EXPECT_EQ(ReadIconDisplay(), 0);
    EXPECT_EQ(Settings.nIconDisplay, 0);
    EXPECT_FALSE(folder.Exists());
}

TEST_F(SettingsFile, BackgroundIsSnappedToTheDisplayAndWrittenAtOnce) {
    folder.Write("[Color]\nnColorBack=0x123456\nnColorHour=0x010101\n");
    // Clears the low four bits of each channel, so 0x123456 becomes 0x103050. The hour colour
    // 0x010101 would turn into 0 if it were snapped as well.
    window.nearestColor = [](COLORREF c) { return c & 0xf0f0f0; };
    LoadSettings(window);
    EXPECT_EQ(Settings.nColorBack, 0x103050u);
    EXPECT_EQ(Settings.nColorHour, 0x010101u);  // only the background is snapped
    EXPECT_EQ(folder.Read(), "[Color]\nnColorBack=0x103050\nnColorHour=0x010101\n");
}

TEST_F(SettingsFile, EveryFieldSurvivesASaveAndLoad) {
    ApplyDefaultSettings();
    Settings.xWindowOrg = -7;
    Settings.yWindowSize = 333;
    Settings.fRoundWindow = 2;
    Settings.aTimer[4].nTimerMin = 90;
    std::strcpy(Settings.aTimer[4].szTimerFile, "/snd/t4.wav");
    // The text holds =, ; and brackets on purpose: after the first = of the line they are part of
    // the value.
    std::strcpy(Settings.aTimer[0].szTimerMessage, "tea = ready; [really]");
    Settings.aAlarm[7] = {1, 7, 5, 0, 1, 1, 1, 1, 1, 0, "a7.wav", "Get up"};
    Settings.nSignal00Interval = 3;
    Settings.fSignal00Repeat = 0;
    std::strcpy(Settings.szSignal30File, "half.wav");
    Settings.f12h = 1;
    Settings.fDigitalDate = 0;
    Settings.nWindowMove = 0;
    Settings.nDateOrder1 = 3;
    std::strcpy(Settings.szDateSeparater12, " ");
    std::strcpy(Settings.szDateYearInitialLetter, "\xe5\xb9\xb3");
    Settings.nHandStyle = 3;
    Settings.nSecWidth = 4;
    Settings.nDialStyle = 0;
    Settings.nPointSize = 11;
    Settings.nColorString = 0x00ffee;
    Settings.lf.lfHeight = -20;
    Settings.lf.lfWeight = 400;
    Settings.lf.lfItalic = 1;
    std::strcpy(Settings.lfDial.lfFaceName, "DejaVu Sans");
    SaveSettings();
    const SettingsRecord saved = Settings;

    ResetSettingsToProgramStart();
    LoadSettings(window);
    // SaveSettings writes this field but LoadSettings does not read it, so it is copied over to
    // keep it out of the comparison.
    Settings.nIconDisplay = saved.nIconDisplay;
    // memcmp also sees the bytes behind each terminator. The texts copied in above are at least as
    // long as the defaults they replace, so no old characters remain there; a shorter one could
    // fail here although it loads correctly.
    EXPECT_EQ(std::memcmp(&saved, &Settings, sizeof Settings), 0);
}

TEST_F(SettingsFile, SaveWindowRectStoresAndWritesOnlyTheFourKeys) {
    folder.Write("[Format]\nfTopMost=0\n");
    window.rect = {10, 20, 110, 220};
    SaveWindowRect(window, Settings.xWindowOrg, Settings.yWindowOrg, Settings.xWindowSize, Settings.yWindowSize);
    EXPECT_EQ(Settings.xWindowOrg, 10);
    EXPECT_EQ(Settings.yWindowOrg, 20);
    EXPECT_EQ(Settings.xWindowSize, 100);
    EXPECT_EQ(Settings.yWindowSize, 200);
    // The first rectangle is in the file as soon as SaveWindowRect returns. The section is added
    // at the end, and the fTopMost line stays as it was.
    EXPECT_EQ(folder.Read(),
              "[Format]\nfTopMost=0\n\n[Window]\nxWindowOrg=10\nyWindowOrg=20\nxWindowSize=100\nyWindowSize=200\n");

    window.rect = {-50, -60, 30, 40};
    SaveWindowRect(window, Settings.xWindowOrg, Settings.yWindowOrg, Settings.xWindowSize, Settings.yWindowSize);
    // Makes the deferred write directly instead of waiting for the rectangle timer. The saved size
    // is the difference of the edges: 30 - (-50) = 80 wide and 40 - (-60) = 100 high.
    WriteDeferredWindowRect(window);
    EXPECT_EQ(FileInt("Window", "xWindowOrg"), -50);
    EXPECT_EQ(FileInt("Window", "yWindowOrg"), -60);
    EXPECT_EQ(FileInt("Window", "xWindowSize"), 80);
    EXPECT_EQ(FileInt("Window", "yWindowSize"), 100);
}

TEST_F(SettingsFile, OtherChangesReachTheFileOnlyOnSave) {
    LoadSettings(window);
    const std::string afterLoad = folder.Read();
    Settings.fTopMost = 0;
    window.rect = {1, 2, 3, 4};
    SaveWindowRect(window, Settings.xWindowOrg, Settings.yWindowOrg, Settings.xWindowSize, Settings.yWindowSize);
    // The key is still absent, so neither the load nor the rectangle's write carried the changed
    // flag into the file.
    EXPECT_EQ(FileInt("Format", "fTopMost"), 12345);
    SaveSettings();
    EXPECT_EQ(FileInt("Format", "fTopMost"), 0);
}

// A line break in the message is saved as a blank. Written as it is, it would put a [Window]
// header and a key of their own into the file.
TEST_F(SettingsFile, AMessageWithLineBreaksCannotAddKeys) {
    ApplyDefaultSettings();
    std::strcpy(Settings.aAlarm[0].szAlarmMessage, "wake\n[Window]\nxWindowOrg=999");
    SaveSettings();
    ResetSettingsToProgramStart();
    LoadSettings(window);
    EXPECT_EQ(Settings.xWindowOrg, -1);
    EXPECT_STREQ(Settings.aAlarm[0].szAlarmMessage, "wake [Window] xWindowOrg=999");
}

TEST_F(SettingsFile, DamagedFileLoadsDefinedValuesAndSaveKeepsUnrelatedLines) {
    const std::string garbage1 = "this is not a setting";
    // The length is given because the text contains a NUL and would otherwise end after two bytes:
    // five bytes, then a blank and "binary", make 12.
    const std::string garbage2 = std::string("\x01\x02\0\xff\xfe binary", 12);
    const std::string longLine = "; " + std::string(70000, 'z');
    const std::string unknown = "nSomethingElse=42";
    const std::string damaged = garbage1 + "\n[Window]\n" + garbage2 + "\nXWINDOWORG=15\nxWindowOrg=99\n" +
                                longLine + "\nyWindowOrg=\n" + unknown + "\n[Hand]\nnHourLength=99999999999\n" +
                                "nMinLength=-99999999999\n[window]\nxWindowSize=1\n[Date]\nszDateSeparater12=" +
                                std::string("a\0b", 3) + "\n[Dial]\r\nnDialSize=60\r\n[Color\nnColorBack=0x000000\n";
    folder.Write(damaged);
    LoadSettings(window);
    EXPECT_EQ(Settings.xWindowOrg, 15);        // the first of two keys that differ in case
    EXPECT_EQ(Settings.yWindowOrg, -1);        // empty value: the default
    EXPECT_EQ(Settings.xWindowSize, 85);       // only in a later duplicate section
    EXPECT_EQ(Settings.nHourLength, INT32_MAX);
    EXPECT_EQ(Settings.nMinLength, INT32_MIN);
    EXPECT_STREQ(Settings.szDateSeparater12, "a");
    EXPECT_EQ(Settings.nDialSize, 60);
    EXPECT_EQ(Settings.nColorBack, 0xffffffu);  // "[Color" is no section header

    window.rect = {5, 6, 105, 146};
    SaveWindowRect(window, Settings.xWindowOrg, Settings.yWindowOrg, Settings.xWindowSize, Settings.yWindowSize);
    SaveSettings();
    // The old lines must survive in their order, the later [window] section with its xWindowSize=1
    // included. Lines are split at \n alone, so the carriage return after [Dial] counts as part of
    // that line.
    EXPECT_TRUE(HasLinesInOrder(folder.Read(), {garbage1, garbage2, longLine, unknown, "[window]",
                                                "xWindowSize=1", "[Dial]\r"}));
    ResetSettingsToProgramStart();
    LoadSettings(window);
    // The new values come back although the old duplicates are still in the file, so the save
    // changed the entries that a load reads first. The height is 146 - 6 = 140.
    EXPECT_EQ(Settings.xWindowOrg, 5);
    EXPECT_EQ(Settings.yWindowSize, 140);
    EXPECT_EQ(Settings.nDialSize, 60);
}

// A plain file takes the name of the settings folder, so the folder cannot be created. Unlike
// permission bits, this also holds for the superuser. The inner braces close the stream before the
// load.
TEST_F(SettingsFile, UnwritableFolderStartsWithDefaultsAndSavesNothing) {
    { std::ofstream(folder.configHome() / "zentil") << "a file where the folder should be"; }
    LoadSettings(window);
    EXPECT_EQ(Settings.xWindowSize, 85);
    EXPECT_STREQ(Settings.szDateSeparater23, " ");
    window.rect = {1, 2, 3, 4};
    SaveWindowRect(window, Settings.xWindowOrg, Settings.yWindowOrg, Settings.xWindowSize, Settings.yWindowSize);
    // The record takes the new width, 3 - 1 = 2, even though nothing can be written.
    EXPECT_EQ(Settings.xWindowSize, 2);
    SaveSettings();
    EXPECT_EQ(ReadIconDisplay(), 0);
}
