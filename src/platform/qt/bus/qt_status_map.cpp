/*
 * Flattens a ClockStatus into a string-keyed variant map and builds a ClockStatus back from such a
 * map. Timers and alarms travel as parallel arrays, one per field, in which the same index belongs
 * to the same timer or alarm. On the way back the length of timer_running decides how many timers
 * there are, and that of alarm_on how many alarms. The key names and element types are the
 * contract between the two functions, so a change to one needs the same change in the other.
 */
#include "platform/qt/bus/qt_status_map.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QList>
#include <QStringList>

namespace {

// A received array sits in the variant as the bus's argument until it is cast.
template <typename T>
QList<T> ListOf(const QVariant& value) {
    // A map that has not crossed the bus holds the QList itself and takes the second return. A
    // missing key is an invalid variant, which gives an empty list there.
    if (value.canConvert<QDBusArgument>()) return qdbus_cast<QList<T>>(value.value<QDBusArgument>());
    return value.value<QList<T>>();
}

// toStringList also turns a lone string into a list of one.
QStringList StringsOf(const QVariant& value) {
    if (value.canConvert<QDBusArgument>()) return qdbus_cast<QStringList>(value.value<QDBusArgument>());
    return value.toStringList();
}

template <typename T>
T At(const QList<T>& list, qsizetype i) {
    // Covers arrays shorter than the one that sets the count: for {5, 10}, i = 1 gives 10 and i =
    // 2 gives 0. Only the upper end is checked, so i must not be negative.
    return i < list.size() ? list[i] : T{};
}

}  // namespace

QVariantMap StatusToMap(const ClockStatus& status) {
    QList<bool> running, alarmOn;
    QList<qlonglong> end;
    QList<int> remaining, minutes, hour, minute, weekdays;
    QStringList timerMessage, alarmMessage;
    for (const TimerStatus& timer : status.timers) {
        running << timer.running;
        end << timer.end;
        remaining << timer.remaining;
        minutes << timer.minutes;
        timerMessage << QString::fromStdString(timer.message);
    }
    for (const AlarmStatus& alarm : status.alarms) {
        alarmOn << alarm.on;
        hour << alarm.hour;
        minute << alarm.minute;
        int days = 0;
        // Bit n stands for weekdays[n]: days 0 and 2 give 1 + 4 = 5, and all seven give 127.
        for (int day = 0; day < 7; ++day) days |= alarm.weekdays[day] ? 1 << day : 0;
        weekdays << days;
        alarmMessage << QString::fromStdString(alarm.message);
    }
    QVariantMap map;
    map[QStringLiteral("timer_running")] = QVariant::fromValue(running);
    map[QStringLiteral("timer_end")] = QVariant::fromValue(end);
    map[QStringLiteral("timer_remaining")] = QVariant::fromValue(remaining);
    map[QStringLiteral("timer_minutes")] = QVariant::fromValue(minutes);
    map[QStringLiteral("timer_message")] = timerMessage;
    map[QStringLiteral("alarm_on")] = QVariant::fromValue(alarmOn);
    map[QStringLiteral("alarm_hour")] = QVariant::fromValue(hour);
    map[QStringLiteral("alarm_minute")] = QVariant::fromValue(minute);
    map[QStringLiteral("alarm_weekdays")] = QVariant::fromValue(weekdays);
    map[QStringLiteral("alarm_message")] = alarmMessage;
    // -1 stands for no next alarm, since 0 is a number the reader accepts.
    map[QStringLiteral("next_alarm")] = status.nextAlarm ? status.nextAlarm->alarm : -1;
    map[QStringLiteral("next_alarm_at")] = static_cast<qlonglong>(status.nextAlarm ? status.nextAlarm->at : 0);
    map[QStringLiteral("signal_hour")] = status.timeSignals.hour;
    map[QStringLiteral("signal_hour_repeat")] = status.timeSignals.hourRepeat;
    map[QStringLiteral("signal_half_hour")] = status.timeSignals.halfHour;
    map[QStringLiteral("signal_interval")] = status.timeSignals.interval;
    map[QStringLiteral("shown_timer")] = status.shownTimer;
    return map;
}

ClockStatus StatusFromMap(const QVariantMap& map) {
    const auto value = [&](const char* name) { return map.value(QString::fromLatin1(name)); };
    ClockStatus status;
    const QList<bool> running = ListOf<bool>(value("timer_running"));
    const QList<qlonglong> end = ListOf<qlonglong>(value("timer_end"));
    const QList<int> remaining = ListOf<int>(value("timer_remaining"));
    const QList<int> minutes = ListOf<int>(value("timer_minutes"));
    const QStringList timerMessage = StringsOf(value("timer_message"));
    // Entries that the other arrays hold beyond this length are ignored.
    for (qsizetype i = 0; i < running.size(); ++i) {
        status.timers.push_back({running[i], At(end, i), At(remaining, i), At(minutes, i),
                                 At(timerMessage, i).toStdString()});
    }
    const QList<bool> alarmOn = ListOf<bool>(value("alarm_on"));
    const QList<int> hour = ListOf<int>(value("alarm_hour"));
    const QList<int> minute = ListOf<int>(value("alarm_minute"));
    const QList<int> weekdays = ListOf<int>(value("alarm_weekdays"));
    const QStringList alarmMessage = StringsOf(value("alarm_message"));
    for (qsizetype i = 0; i < alarmOn.size(); ++i) {
        AlarmStatus alarm{alarmOn[i], At(hour, i), At(minute, i), {}, At(alarmMessage, i).toStdString()};
        // Unpacks the bits set by StatusToMap: for 5, days 0 and 2 come out true and the rest
        // false. A missing entry reads as 0, no day at all.
        for (int day = 0; day < 7; ++day) alarm.weekdays[day] = (At(weekdays, i) >> day & 1) != 0;
        status.alarms.push_back(alarm);
    }
    const int next = value("next_alarm").toInt();
    // toInt() gives 0 for a missing member, which would pass for alarm 0, so the key's presence is
    // checked as well.
    if (next >= 0 && map.contains(QStringLiteral("next_alarm")))
        status.nextAlarm = NextAlarm{next, value("next_alarm_at").toLongLong()};
    status.timeSignals = {value("signal_hour").toBool(), value("signal_hour_repeat").toBool(),
                      value("signal_half_hour").toBool(), value("signal_interval").toInt()};
    status.shownTimer = value("shown_timer").toInt();
    return status;
}
