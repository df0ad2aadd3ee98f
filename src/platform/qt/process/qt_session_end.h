// Turns the ways a session ends into one signal: SIGTERM (what a desktop
// sends its programs at log-out), SIGHUP and SIGINT, and the session
// manager's request to save.
#pragma once

#include <QObject>

class QSocketNotifier;

class QtSessionEnd final : public QObject {
    Q_OBJECT

public:
    // Installs the signal handlers; one object per process.
    QtSessionEnd();
    ~QtSessionEnd() override;

signals:
    void ending();

private:
    void Drain();
    QSocketNotifier* notifier_ = nullptr;
};
