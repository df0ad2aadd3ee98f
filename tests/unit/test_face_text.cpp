// The texts of the digital time, countdown and date lines.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "config/settings.h"
#include "config/settings_file.h"
#include "face/date_line.h"
#include "face/digital.h"
#include "support/tm_record.h"

namespace {

// The year and month are given as in the calendar, and weekday 1 is Monday, as in tm_wday.
std::tm At(int hour, int minute, int second) { return TmRecord(1997, 9, 8, 1, hour, minute, second); }

// The time format is not built here, so a test that formats a time must call BuildTimeFormat
// first.
class FaceText : public ::testing::Test {
protected:
    void SetUp() override { ApplyDefaultSettings(); }
};

// In the 12-hour forms the hour is taken modulo 12, so noon and midnight both show 0 and 21 shows
// 9. AM or PM appears only without seconds. The 24-hour forms pad the hour to two digits, the
// 12-hour forms do not.
TEST_F(FaceText, TimeInTheFourForms) {
    struct Case {
        int f12h, fSec;
        const char* format;
        int hour, minute, second;
        const char* shows;
    };
    const Case cases[] = {
        {0, 0, "%02d:%02d", 21, 5, 7, "21:05"},
        {0, 0, "%02d:%02d", 0, 5, 7, "00:05"},
        {0, 0, "%02d:%02d", 9, 5, 7, "09:05"},
        {0, 1, "%02d:%02d:%02d", 21, 5, 7, "21:05:07"},
        {0, 1, "%02d:%02d:%02d", 9, 5, 7, "09:05:07"},
        {1, 0, "%d:%02d %s", 21, 5, 7, "9:05 PM"},
        {1, 0, "%d:%02d %s", 0, 5, 7, "0:05 AM"},
        {1, 0, "%d:%02d %s", 0, 0, 0, "0:00 AM"},
        {1, 0, "%d:%02d %s", 12, 0, 0, "0:00 PM"},
        {1, 0, "%d:%02d %s", 23, 59, 0, "11:59 PM"},
        {1, 1, "%d:%02d:%02d", 21, 5, 7, "9:05:07"},
        {1, 1, "%d:%02d:%02d", 0, 5, 7, "0:05:07"},
        {1, 1, "%d:%02d:%02d", 23, 59, 30, "11:59:30"},
    };
    for (const Case& c : cases) {
        Settings.f12h = c.f12h;
        Settings.fSecDigital = c.fSec;
        BuildTimeFormat();
        EXPECT_STREQ(szTimeFormat, c.format);
        EXPECT_EQ(FormatTime(At(c.hour, c.minute, c.second)), c.shows);
    }
}

// The third value is text for the %s form and a number for the form with seconds. It must follow
// the format that was built and not the current switches, because a number passed for %s is
// undefined behaviour.
TEST_F(FaceText, SwitchesReachTheLineOnlyThroughBuildTimeFormat) {
    Settings.f12h = 1;
    Settings.fSecDigital = 0;
    BuildTimeFormat();
    // Switched without a rebuild: the line keeps the old form and stays well formed.
    Settings.f12h = 0;
    Settings.fSecDigital = 1;
    EXPECT_EQ(FormatTime(At(21, 5, 7)), "9:05 PM");
    BuildTimeFormat();
    EXPECT_EQ(FormatTime(At(21, 5, 7)), "21:05:07");
}

// Hours do not wrap at a day: 90000 seconds are 25 hours. The largest int is 596523 hours and 847
// seconds, shown as 14:07, and a negative rest counts as 0.
TEST_F(FaceText, Countdown) {
    struct Case { int remaining; const char* shows; };
    const Case cases[] = {{300, " -0:05:00 "}, {3725, " -1:02:05 "}, {90000, " -25:00:00 "},
                          {0, " -0:00:00 "}, {59, " -0:00:59 "}, {INT_MAX, " -596523:14:07 "},
                          {-5, " -0:00:00 "}};
    for (const Case& c : cases) EXPECT_EQ(FormatCountdown(c.remaining), c.shows) << c.remaining;
}

struct DateCase {
    const char* name;
    // A place takes 0 for the year, 1 for the month, 2 for the day, 3 for the weekday and 4 for
    // nothing.
    int order1, order2, order3;
    // Separators belong to the gaps between places, not to the parts. They are written even when a
    // neighbouring place is empty.
    const char* sep12;
    const char* sep23;
    // Form 0 is two digits for year, month and day, and three letters for the weekday. Form 1 is
    // the era year, the month or day without a leading zero, and the two-letter weekday. Month
    // form 2 is the short name.
    int year, month, day, week;
    const char* shows;
};

// Copies the order, separators and forms into Settings. The era's letter and year difference are
// left as they are, and name and shows serve the comparison alone.
void ApplyDateCase(const DateCase& c) {
    Settings.nDateOrder1 = c.order1;
    Settings.nDateOrder2 = c.order2;
    Settings.nDateOrder3 = c.order3;
    std::strcpy(Settings.szDateSeparater12, c.sep12);
    std::strcpy(Settings.szDateSeparater23, c.sep23);
    Settings.nDateFormatYear = c.year;
    Settings.nDateFormatMonth = c.month;
    Settings.nDateFormatDay = c.day;
    Settings.nDateFormatWeek = c.week;
}

std::string Formatted(const std::tm& t) {
    char text[256];
    // The buffer is filled with x so that the text's end must come from FormatDate itself and not
    // from a zero that happened to lie there.
    std::memset(text, 'x', sizeof text);
    FormatDate(text, t);
    return text;
}

TEST_F(FaceText, DateLines) {
    const std::tm monday = TmRecord(1997, 9, 8, 1);
    // The era year is the two-digit year plus the stored difference: 97 - 88 = 9, written H9
    // without padding. In the row with two empty places both separators remain, so the line ends
    // in a space.
    const DateCase cases[] = {
        {"defaults", 1, 2, 3, "-", " ", 0, 1, 0, 1, "9-08 Mo"},
        {"western y/m/d", 0, 1, 2, "/", "/", 0, 0, 0, 1, "97/09/08"},
        {"era y.m.d", 0, 1, 2, ".", ".", 1, 0, 0, 1, "H9.09.08"},
        {"day month week", 2, 1, 3, " ", " ", 0, 2, 1, 0, "8 Sep Mon"},
        {"week and nothing", 3, 4, 4, "-", " ", 0, 1, 0, 1, "Mo- "},
        {"empty separators", 1, 2, 3, "", "", 0, 0, 0, 0, "0908Mon"},
    };
    for (const DateCase& c : cases) {
        ApplyDateCase(c);
        EXPECT_EQ(Formatted(monday), c.shows) << c.name;
    }
}

// The two-digit year of 2005 is 05. The era year starts from that same number, so 5 - 88 = -83 is
// shown with its sign.
TEST_F(FaceText, DateInAnotherCentury) {
    const std::tm sunday = TmRecord(2005, 1, 2, 0);
    ApplyDateCase({"", 0, 1, 2, "/", "/", 0, 0, 0, 0, ""});
    EXPECT_EQ(Formatted(sunday), "05/01/02");
    Settings.nDateFormatYear = 1;
    EXPECT_EQ(Formatted(sunday), "H-83/01/02");
}

TEST_F(FaceText, OutOfRangeValuesShowTheFirstFormOrNothing) {
    const std::tm monday = TmRecord(1997, 9, 8, 1);
    // The expected text is the outer shows. The one inside the DateCase stays empty here.
    struct Case { const char* name; DateCase settings; const char* shows; };
    const Case cases[] = {
        {"orders outside the list are nothing", {"", -1, 5, 4, "<", ">", 0, 0, 0, 0, ""}, "<>"},
        {"order 4 first is nothing", {"", 4, 2, 4, "-", "-", 0, 0, 0, 0, ""}, "-08-"},
        {"year form 2 is two digits", {"", 0, 4, 4, "", "", 2, 0, 0, 0, ""}, "97"},
        {"month form 3 is two digits", {"", 1, 4, 4, "", "", 0, 3, 0, 0, ""}, "09"},
        {"day form -1 is two digits", {"", 2, 4, 4, "", "", 0, 0, -1, 0, ""}, "08"},
        {"week form 2 is three letters", {"", 3, 4, 4, "", "", 0, 0, 0, 2, ""}, "Mon"},
    };
    for (const Case& c : cases) {
        ApplyDateCase(c.settings);
        EXPECT_EQ(Formatted(monday), c.shows) << c.name;
    }
}

TEST_F(FaceText, EraYearKeepsWithinItsField) {
    const std::tm monday = TmRecord(1997, 9, 8, 1);
    // The other two places are nothing and both separators are empty, so the line consists of the
    // era year alone.
    ApplyDateCase({"", 0, 4, 4, "", "", 1, 0, 0, 0, ""});
    struct Case { const char* initial; int diff; const char* shows; };
    // The letters come first and the number gets what is left of seven bytes. Heisei takes six, so
    // of 97 + 1000 = 1097 just the 1 remains. The last expected text is split into two literals
    // because a hex escape would otherwise take in the digit 9 after it.
    const Case cases[] = {
        {"H", -88, "H9"},
        {"Heisei", 1000, "Heisei1"},            // 7 bytes at most
        {"ABCDEFG", 5, "ABCDEFG"},              // the number no longer fits
        {"H", INT_MAX, "H214748"},              // no overflow: 97 + INT_MAX printed in 64 bits, cut
        {"H", INT_MIN, "H-21474"},
        {"\xe5\xb9\xb3\xe6\x88\x90", -88, "\xe5\xb9\xb3\xe6\x88\x90" "9"},  // two 3-byte characters and "9"
    };
    for (const Case& c : cases) {
        std::strcpy(Settings.szDateYearInitialLetter, c.initial);
        Settings.nDateYearDiff = c.diff;
        EXPECT_EQ(Formatted(monday), c.shows) << c.initial << " " << c.diff;
    }
}

TEST_F(FaceText, UnterminatedFieldsFromADamagedFileStayWithinSevenBytes) {
    const std::tm monday = TmRecord(1997, 9, 8, 1);
    ApplyDateCase({"", 1, 2, 0, "", "", 1, 0, 0, 0, ""});
    // Filling the whole array leaves no terminating null, so reading must stop by length. Seven
    // bytes are shown of each field, and seven letters leave no room for the era's number.
    std::memset(Settings.szDateSeparater12, '<', sizeof Settings.szDateSeparater12);
    std::memset(Settings.szDateSeparater23, '>', sizeof Settings.szDateSeparater23);
    std::memset(Settings.szDateYearInitialLetter, 'E', sizeof Settings.szDateYearInitialLetter);
    EXPECT_EQ(Formatted(monday), "09<<<<<<<08>>>>>>>EEEEEEE");
    // Eight bytes whose last character would be cut in half lose the whole character.
    std::memcpy(Settings.szDateYearInitialLetter, "abcde\xe5\xb9\xb3", 8);
    // With the first two places set to nothing, the separators stay and stand directly before the
    // era text.
    Settings.nDateOrder1 = 4;
    Settings.nDateOrder2 = 4;
    EXPECT_EQ(Formatted(monday), "<<<<<<<>>>>>>>abcde");
}

}  // namespace
