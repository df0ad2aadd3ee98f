// Qt aborts (exit 134, a screenful of text) when it cannot start its
// platform: the plugin asked for is not installed, or its display server does
// not answer. While the application object is being made, this turns that
// into one line on standard error and exit code 1, as for a missing display.
// Qt's other messages of that moment are held and let through once the
// platform is up.
#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

class PlatformStartGuard final {
public:
    // platform: what Qt was asked for ("" for its default), named in the line.
    explicit PlatformStartGuard(std::string platform);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    // The line said when the platform cannot start.
    static std::string FailureLine(const std::string& platform);

private:
    struct Held {
        QtMsgType type;
        std::string category, file, function;
        int line;
        QString text;
    };
    static void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    std::string platform_;
    QtMessageHandler previous_ = nullptr;
    std::vector<Held> held_;
};
