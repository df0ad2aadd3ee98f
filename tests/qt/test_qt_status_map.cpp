// The state as the bus carries it: every member of the a{sv} has the type
// the man page gives it, and a state read back from the map is the state
// put in, each timer and alarm in its place.
#include <gtest/gtest.h>

#include <QDBusMetaType>
#include <map>
#include <string>

#include "platform/qt/bus/qt_status_map.h"

namespace {

ClockStatus RichStatus() {
    ClockStatus status;
    for (int i = 0; i < 5; ++i)
        status.timers.push_back({i % 2 == 1, 1800000000LL + i, 60 * i + 7, 5 + i, "Timer message " + std::to_string(i)});
    for (int i = 0; i < 10; ++i) {
        AlarmStatus alarm{i % 3 == 0, i + 1, 59 - i, {}, "Alarm message \xe6\x99\x82 " + std::to_string(i)};
        for (int day = 0; day < 7; ++day) alarm.weekdays[day] = (i + day) % 2 == 0;
        status.alarms.push_back(alarm);
    }
    status.nextAlarm = NextAlarm{6, 1800086400LL};
    status.timeSignals = {true, false, true, -1};
    status.shownTimer = 3;
    return status;
}

}  // namespace

TEST(QtStatusMap, EveryMemberHasItsDocumentedType) {
    const std::map<std::string, std::string> types{
        {"timer_running", "ab"},  {"timer_end", "ax"},       {"timer_remaining", "ai"}, {"timer_minutes", "ai"},
        {"timer_message", "as"},  {"alarm_on", "ab"},        {"alarm_hour", "ai"},      {"alarm_minute", "ai"},
        {"alarm_weekdays", "ai"}, {"alarm_message", "as"},   {"next_alarm", "i"},       {"next_alarm_at", "x"},
        {"signal_hour", "b"},     {"signal_hour_repeat", "b"}, {"signal_half_hour", "b"}, {"signal_interval", "i"},
        {"shown_timer", "i"}};
    const QVariantMap map = StatusToMap(RichStatus());
    EXPECT_EQ(map.size(), static_cast<qsizetype>(types.size()));
    for (const auto& [name, signature] : types) {
        const QVariant value = map.value(QString::fromStdString(name));
        ASSERT_TRUE(value.isValid()) << name;
        EXPECT_EQ(QDBusMetaType::typeToSignature(value.metaType()), QByteArray(signature.c_str())) << name;
    }
    EXPECT_EQ(map.value(QStringLiteral("alarm_weekdays")).value<QList<int>>()[1], 0b0101010);  // bit 0 Sunday
}

TEST(QtStatusMap, AStateReadsBackAsItWasPutIn) {
    const ClockStatus status = RichStatus();
    EXPECT_EQ(StatusFromMap(StatusToMap(status)), status);
    ClockStatus none = status;
    none.nextAlarm.reset();
    EXPECT_EQ(StatusFromMap(StatusToMap(none)), none);
    // Members missing or of another type read as defaults, never as garbage.
    QVariantMap damaged = StatusToMap(status);
    damaged.remove(QStringLiteral("timer_end"));
    damaged[QStringLiteral("alarm_hour")] = QStringLiteral("seven");
    const ClockStatus read = StatusFromMap(damaged);
    ASSERT_EQ(read.timers.size(), 5u);
    EXPECT_EQ(read.timers[4].end, 0);
    EXPECT_EQ(read.timers[4].minutes, 9);
    ASSERT_EQ(read.alarms.size(), 10u);
    EXPECT_EQ(read.alarms[2].hour, 0);
    EXPECT_EQ(read.alarms[2].minute, 57);
}
