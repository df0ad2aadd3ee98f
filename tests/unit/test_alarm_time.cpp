// Second 0 of a local hour and minute on a date, in real zones: the first
// reading of a repeated time, the change itself for a skipped one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "events/alarm_time.h"
#include "support/tick_driver.h"

namespace {
// The fields are stored the way std::tm counts them, years from 1900 and months from 0: Date(2027,
// 3, 28) holds 127, 2 and 28. The value-initialised rest leaves hour, minute and tm_isdst at zero.
std::tm Date(int year, int month, int day) {
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    return date;
}

// TZ belongs to the whole process, so a zone left behind by one test would shift the local times
// of the tests that run after it.
struct AlarmTime : ::testing::Test {
    void TearDown() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
};
}  // namespace

TEST_F(AlarmTime, LocalMinuteOnADateInRealZones) {
    struct Case {
        const char* zone;
        int year, month, day, hour, minute;
        std::time_t at;  // UTC
        // True where the local clock jumps over the asked minute, so that the instant is the jump
        // itself.
        bool moved;
    };
    using D = TickDriver;
    // Berlin goes from UTC+1 to UTC+2 at 01:00 UTC on 28 March. Thus 02:30 does not exist and
    // gives 01:00 UTC as moved, while 03:00 gives the same instant unmoved, because the clock
    // really reads it.
    const Case cases[] = {
        {"Europe/Berlin", 2027, 3, 28, 1, 59, D::At(2027, 3, 28, 0, 59, 0), false},
        {"Europe/Berlin", 2027, 3, 28, 2, 30, D::At(2027, 3, 28, 1, 0, 0), true},  // skipped: the change
        {"Europe/Berlin", 2027, 3, 28, 3, 0, D::At(2027, 3, 28, 1, 0, 0), false},
        {"Europe/Berlin", 2027, 10, 31, 2, 30, D::At(2027, 10, 31, 0, 30, 0), false},  // read twice: the first
        {"Europe/Berlin", 2027, 10, 31, 3, 0, D::At(2027, 10, 31, 2, 0, 0), false},
        {"America/New_York", 2027, 3, 14, 2, 0, D::At(2027, 3, 14, 7, 0, 0), true},
        {"America/New_York", 2027, 11, 7, 1, 30, D::At(2027, 11, 7, 5, 30, 0), false},
        {"America/New_York", 2027, 11, 7, 2, 30, D::At(2027, 11, 7, 7, 30, 0), false},
        {"Asia/Kolkata", 2027, 3, 14, 7, 30, D::At(2027, 3, 14, 2, 0, 0), false},
        // A whole day skipped, from UTC-10 to UTC+14: its alarms come at the change.
        {"Pacific/Apia", 2011, 12, 30, 7, 30, D::At(2011, 12, 30, 10, 0, 0), true},
        {"UTC", 2040, 2, 29, 7, 30, D::At(2040, 2, 29, 7, 30, 0), false},
    };
    for (const Case& c : cases) {
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        const std::optional<AlarmInstant> at = LocalMinuteOn(Date(c.year, c.month, c.day), c.hour, c.minute);
        ASSERT_TRUE(at.has_value()) << c.zone;
        EXPECT_EQ(at->at, c.at) << c.zone << " " << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
        EXPECT_EQ(at->moved, c.moved) << c.zone << " " << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
    }
}

TEST_F(AlarmTime, OnlyTheFirstReadingOfARepeatedMinuteCounts) {
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    // Berlin reads 02:30 at both instants, first at UTC+2 and an hour later at UTC+1; only the
    // earlier one may count.
    for (std::time_t at : {TickDriver::At(2027, 10, 31, 0, 30, 0), TickDriver::At(2027, 10, 31, 1, 30, 0)}) {
        std::tm local{};
        ::localtime_r(&at, &local);
        EXPECT_EQ(local.tm_hour, 2);
        EXPECT_EQ(FirstReadingOfMinute(at, local), at == TickDriver::At(2027, 10, 31, 0, 30, 0)) << at;
    }
}
