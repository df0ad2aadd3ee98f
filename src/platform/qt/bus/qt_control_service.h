// The running clock on the session bus: org.zentil.Zentil at
// /org/zentil/Zentil, interface org.zentil.Zentil. Each method hands its
// request to the program logic's ClockControl on the GUI thread, between the
// messages of whatever loop runs (a dialog's too); a refusal becomes the
// D-Bus error org.freedesktop.DBus.Error.InvalidArgs, a caller of another
// user AccessDenied. Nothing here runs a program or opens a file.
#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "platform/control/clock_control.h"

class QtControlService final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.zentil.Zentil")

public:
    QtControlService();
    ~QtControlService() override;
    // Registers the object and takes the name; false without a session bus
    // or when another process holds the name (it is not taken over).
    bool Publish(ClockControl& control);
    void AnnounceStatus(const ClockStatus& status);
    void AnnounceRing(const std::string& kind, int index);

public slots:
    void StartTimer(int timer);
    void StartTimerWithMinutes(int timer, int minutes);
    void StopTimer(int timer);
    void SetAlarm(int alarm, bool on);
    void ShowDialog(const QString& name);
    QVariantMap GetState();

signals:
    void Changed(const QVariantMap& state);
    void Rang(const QString& kind, int index);

private:
    // False, with the error sent, for a caller that is not this user.
    bool CallerAllowed();
    void Reply(const ControlReply& reply);
    ClockControl* control_ = nullptr;
};
