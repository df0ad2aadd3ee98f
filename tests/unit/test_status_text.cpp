// The clock's state in words and as JSON: the countdown's form, the lines of
// --status, the tooltip, and a JSON line that stays valid whatever bytes a
// message holds.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/json_writer.h"
#include "app/status_text.h"

namespace {

// Checks that one clock state reads correctly in each form the program gives it: lines for the
// terminal, a tooltip and a JSON object. The fixture holds a status with five timers and ten
// alarms and a fixed moment. A test fills in what is running or set and passes both to the
// formatting functions, so the real clock plays no part. CountdownText and JsonWriter are tested
// by themselves, without the fixture.
struct StatusTextTest : ::testing::Test {
    ClockStatus status;
    std::time_t now = 1805094000;  // 2027-03-15 07:00:00 UTC, a Monday

    // The expected texts hold wall-clock times such as 08:04:32, so the zone must be fixed; tzset
    // makes the C library take up the changed TZ.
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        status.timers.resize(5);
        status.alarms.resize(10);
        for (TimerStatus& timer : status.timers) timer.minutes = 5;
    }
    // Keeps end and remaining in step as seen from now. A test that then asks for a later moment
    // can tell which of the two a text was computed from.
    void Run(int timer, std::int64_t secondsLeft, std::string message = "") {
        status.timers[timer].running = true;
        status.timers[timer].end = now + secondsLeft;
        status.timers[timer].remaining = static_cast<std::int32_t>(secondsLeft);
        status.timers[timer].message = std::move(message);
    }
};

}  // namespace

TEST(CountdownText, MinutesAndSecondsThenHours) {
    // 3872 is 3600 + 4 * 60 + 32, hence 1:04:32. The hours grow without a limit of two digits, and
    // a negative count shows as zero.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0:00"}, {1, "0:01"}, {59, "0:59"}, {60, "1:00"}, {272, "4:32"}, {3599, "59:59"},
        {3600, "1:00:00"}, {3872, "1:04:32"}, {36000 * 10, "100:00:00"}, {-5, "0:00"},
        {2147483647, "596523:14:07"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(CountdownText(seconds), text) << seconds;
}

TEST_F(StatusTextTest, NothingSetSaysSoInOneLine) {
    EXPECT_EQ(StatusLines(status, now), "No timer is running and no alarm is set.\n");
    EXPECT_EQ(TrayTipText(status, now), "Zentil");
    const std::string json = StatusJson(status, now);
    // rfind with position 0 can match only at the very start, so this compares a prefix and leaves
    // the rest of the object open.
    EXPECT_EQ(json.rfind("{\"text\":\"\",\"tooltip\":\"No timer is running and no alarm is set\",\"class\":\"idle\",", 0),
              0u)
        << json;
    EXPECT_NE(json.find("\"next_alarm\":null"), std::string::npos);
}

TEST_F(StatusTextTest, RunningTimersAndTheNextAlarmALineEach) {
    // Timer 3 is set before timer 1, yet the lines come in the order of the timer numbers.
    Run(3, 272, "Tea");
    Run(1, 3872);
    status.alarms[7] = {true, 6, 30, {false, true, true, true, true, true, false}, "Get up"};
    status.nextAlarm = NextAlarm{7, now + 86400 - 30 * 60};  // tomorrow 06:30
    EXPECT_EQ(StatusLines(status, now),
              "Timer 1: 1:04:32 left, rings at 08:04:32\n"
              "Timer 3: 4:32 left, rings at 07:04:32: \"Tea\"\n"
              "Next alarm: 06:30 on Tue 2027-03-16 (alarm 7): \"Get up\"\n");
    // Whole minutes, rounded up, so that it changes once a minute.
    EXPECT_EQ(TrayTipText(status, now),
              "Zentil\nTimer 1: 65 min left, rings at 08:04:32\nTimer 3: 5 min left, rings at 07:04:32\n"
              "Next alarm: 06:30 on Tue (alarm 7)");
    // The bar shows the timer that rings first; a client later counts on from the end.
    const std::string json = StatusJson(status, now + 2);
    // Two seconds after now, 272 has become 270, or 4:30, although the remaining field still holds
    // 272: the count comes from end.
    EXPECT_EQ(json.rfind("{\"text\":\"4:30\",", 0), 0u) << json;
    EXPECT_NE(json.find("\"class\":\"timer\""), std::string::npos);
    EXPECT_NE(json.find("{\"timer\":3,\"running\":true,\"remaining\":270,\"end\":1805094272,\"minutes\":5,"
                        "\"message\":\"Tea\"}"),
              std::string::npos)
        << json;
    // A stopped timer stays in the list, with null in place of the count and the end.
    EXPECT_NE(json.find("{\"timer\":0,\"running\":false,\"remaining\":null,\"end\":null,"), std::string::npos);
    EXPECT_NE(json.find("{\"alarm\":7,\"on\":true,\"hour\":6,\"minute\":30,\"weekdays\":[\"Mo\",\"Tu\",\"We\",\"Th\","
                        "\"Fr\"],\"message\":\"Get up\"}"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"next_alarm\":{\"alarm\":7,\"time\":\"06:30\",\"date\":\"2027-03-16\",\"at\":1805178600}"),
              std::string::npos)
        << json;
    EXPECT_TRUE(ShowsCountdown(status));
}

TEST_F(StatusTextTest, TheBarShowsTheNextAlarmsTimeWithItsDayWhenMoreThanADayAway) {
    status.nextAlarm = NextAlarm{2, now + 3600};
    EXPECT_EQ(StatusJson(status, now).rfind("{\"text\":\"08:00\",", 0), 0u);
    // Three days after Monday is Thursday; the bare 07:00 would read as today's.
    status.nextAlarm = NextAlarm{2, now + 3 * 86400};
    EXPECT_EQ(StatusJson(status, now).rfind("{\"text\":\"Thu 07:00\",", 0), 0u);
    EXPECT_NE(StatusJson(status, now).find("\"class\":\"alarm\""), std::string::npos);
    EXPECT_FALSE(ShowsCountdown(status));
}

TEST(JsonWriter, StringsAreEscapedAndAlwaysValidUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"two\nlines", "\"two\\nlines\""},
        {std::string("tab\tbell\x07" "del\x7f", 13), "\"tab\\u0009bell\\u0007del\\u007f\""},
        {"\xe6\x99\x82\xe8\xa8\x88 \xf0\x9f\x94\x94", "\"\xe6\x99\x82\xe8\xa8\x88 \xf0\x9f\x94\x94\""},  // kept
        {"\x8e\x9e\x8c\x76", "\"\\ufffd\\ufffd\\ufffdv\""},  // Shift_JIS from an old settings file
        {"\xc0\xaf", "\"\\ufffd\\ufffd\""},           // overlong
        {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},  // a surrogate
        {"cut \xe6\x99", "\"cut \\ufffd\\ufffd\""},   // a character cut short at the end
    };
    for (const auto& [text, expected] : cases) {
        JsonWriter json;
        json.String(text);
        EXPECT_EQ(json.Text(), expected) << text;
    }
}

TEST(JsonWriter, CommasAndNesting) {
    JsonWriter json;
    json.BeginObject();
    json.Member("a").BeginArray().Number(1).Bool(false).Null().BeginObject().EndObject().EndArray();
    // This number does not fit in 32 bits, so it also shows that Number keeps the wider range.
    json.Member("b").Number(-9000000000LL);
    json.EndObject();
    EXPECT_EQ(json.Text(), "{\"a\":[1,false,null,{}],\"b\":-9000000000}");
}

TEST_F(StatusTextTest, TheTooltipsMinutesRoundUpLessTheSecondStartAdds) {
    // One second is taken off before rounding up: 122 leaves 121, which is 3 min, while 121 leaves
    // exactly 120, which is 2 min. The result does not fall below 1 min, even for a timer already
    // past its end.
    const std::pair<std::int64_t, const char*> cases[] = {{181, "3 min"}, {180, "3 min"}, {122, "3 min"},
                                                          {121, "2 min"}, {62, "2 min"},  {61, "1 min"},
                                                          {1, "1 min"},   {-4, "1 min"}};
    for (const auto& [left, minutes] : cases) {
        Run(0, left);
        const std::string tip = TrayTipText(status, now);
        EXPECT_NE(tip.find(std::string("Timer 0: ") + minutes + " left"), std::string::npos) << left << ": " << tip;
    }
}
